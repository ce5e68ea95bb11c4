/*
 * Keeps a two-tile background going around a walking prince. Start resolves the prince's component
 * and asks the derived scene for its tile width and sound loop; after that each Update first wraps
 * the layers and then drifts them. Both steps work on the tiles in m_BG and read the prince
 * through the references filled at start.
 */
#include "outdoor/ScrollingController.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "interaction/Prince.h"
#include "platform/time/Time.h"
#include "rooms/RoomController.h"

namespace pc {

namespace {

// The background record as one document object: {"m_BgNear1": "/path", ...}.
struct BGField {
    const char* name;
    Ref<GameObject> BG::*member;
};
// Reading and writing both walk this table, so a tile added to BG needs a row here to be loaded
// and saved.
constexpr BGField kBGFields[] = {
    {"m_BgNear1", &BG::m_BgNear1}, {"m_BgNear2", &BG::m_BgNear2}, {"m_BgMid1", &BG::m_BgMid1},
    {"m_BgMid2", &BG::m_BgMid2},   {"m_BgFar1", &BG::m_BgFar1},   {"m_BgFar2", &BG::m_BgFar2},
};

void Drift(const Ref<GameObject>& tile, Vector3 delta) {
    if (GameObject* go = tile.Get()) go->Translate(delta);
}

}  // namespace

PC_REGISTER(ScrollingController) {
    r.Custom(
         "m_BG",
         [](ScrollingController& c, const nlohmann::json& j, ReadContext& ctx) {
             if (!j.is_object())
                 throw FieldError("expected an object of six tile paths, got " + std::string(j.type_name()));
             // A key that is absent leaves its tile reference as it was, so a partial record is
             // accepted.
             for (const BGField& f : kBGFields)
                 if (j.contains(f.name)) FieldCodec<Ref<GameObject>>::Read(j[f.name], c.m_BG.*f.member, ctx);
         },
         [](const ScrollingController& c) {
             nlohmann::json out = nlohmann::json::object();
             for (const BGField& f : kBGFields) out[f.name] = FieldCodec<Ref<GameObject>>::Write(c.m_BG.*f.member);
             return out;
         })
        .Field("m_Prince", &ScrollingController::m_Prince)
        .Field("m_PrinceTra", &ScrollingController::m_PrinceTra)
        .Field("m_PrinceCtrl", &ScrollingController::m_PrinceCtrl)
        .Field("m_TileWidth", &ScrollingController::m_TileWidth);
}

void ScrollingController::Start() {
    // Without m_Prince the two derived references keep whatever their own fields were loaded with.
    if (GameObject* prince = m_Prince.Get()) {
        m_PrinceTra = prince;
        m_PrinceCtrl = prince->GetComponent<Prince>();
    }
    // This overwrites a loaded m_TileWidth: the derived scene's value is the one WrapLayers uses.
    m_TileWidth = TileWidth();
    App::Instance().Audio().PlaySound(BackgroundLoop(), true, 1, 1);
}

void ScrollingController::Update() {
    WrapLayers();
    if (Prince* prince = m_PrinceCtrl.Get()) MoveLayers(prince->m_Speed, Time::DeltaTime());
}

void ScrollingController::WrapLayers() {
    GameObject* prince = m_PrinceTra.Get();
    Prince* ctrl = m_PrinceCtrl.Get();
    if (!prince || !ctrl) return;
    // The comparison is exact, so a direction other than Right counts as facing left.
    const bool facingRight = ctrl->GetDirection() == Vector3::Right();
    const float px = prince->Position().x;
    const std::pair<const Ref<GameObject>*, const Ref<GameObject>*> layers[] = {
        {&m_BG.m_BgNear1, &m_BG.m_BgNear2}, {&m_BG.m_BgMid1, &m_BG.m_BgMid2}, {&m_BG.m_BgFar1, &m_BG.m_BgFar2}};
    for (const auto& [tile1, tile2] : layers) {
        GameObject* a = tile1->Get();
        GameObject* b = tile2->Get();
        // A layer wraps only as a pair. With one tile gone the other stays where it is, and the
        // remaining layers still wrap.
        if (a && b) RoomController::RecyclePages(*a, *b, px, facingRight, m_TileWidth);
    }
}

void ScrollingController::MoveLayers(Vector3 speed, float dt) {
    // At speed 5 and a frame of 0.02 s the middle tiles move 5 * 0.02 * 0.2 = 0.02 units and the
    // far ones 0.05. Both tiles of a layer get the same step, which keeps their spacing.
    const Vector3 mid = speed * (dt * MidDrift);
    const Vector3 far = speed * (dt * FarDrift);
    Drift(m_BG.m_BgMid1, mid);
    Drift(m_BG.m_BgMid2, mid);
    Drift(m_BG.m_BgFar1, far);
    Drift(m_BG.m_BgFar2, far);
}

}  // namespace pc
