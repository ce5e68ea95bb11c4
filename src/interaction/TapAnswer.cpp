/*
 * Lets an object answer a tap with a sound and a bounce. Start builds a child trigger with a
 * TapArea. A tap then comes in by one of two ways, the TapArea's OnPress or the static AnswerAt
 * search, and both end in Answer, which alone decides whether the object may respond now. The time
 * of the last answer is the state that keeps answers apart.
 */
#include "interaction/TapAnswer.h"

#include <climits>
#include <cmath>
#include <tuple>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "interaction/Prince.h"
#include "interaction/TapArea.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenAlpha.h"

namespace pc {

PC_REGISTER(TapAnswer) {
    r.Field("m_Sound", &TapAnswer::m_Sound).Field("m_Reveal", &TapAnswer::m_Reveal).Field("m_Size", &TapAnswer::m_Size);
}

void TapAnswer::Start() {
    Vector2 size = m_Size;
    // A size counts only when both axes are positive: an m_Size of {2, 0} is dropped whole and the
    // picture's size taken, not just its height.
    if (size.x <= 0 || size.y <= 0)
        if (const auto* picture = GetComponent<SpriteRenderer>()) size = picture->LocalSize();
    if (size.x <= 0 || size.y <= 0)
        if (const auto* box = GetComponent<BoxCollider2D>()) size = box->Size();
    if (size.x <= 0 || size.y <= 0) {
        Log::Warning("TapAnswer on \"" + Owner().Path() + "\": no picture, box or m_Size; taps cannot reach it");
        return;
    }
    // Untagged: a finger held on an animal walks the prince there as before.
    GameObject* tap = GameObject::Create("Tap", GetGameObject());
    tap->SetLocalPosition({0, 0, 0});
    auto* box = tap->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    m_Area = tap->AddComponent<TapArea>();
}

bool TapAnswer::Answer() {
    GameObject& go = Owner();
    if (!Enabled() || !go.ActiveInHierarchy()) return false;
    const SpriteRenderer* picture = GetComponent<SpriteRenderer>();
    // With m_Reveal an alpha of 0 is the normal resting look, so the transparency test applies
    // only to ordinary pictures.
    if (picture && (!picture->IsActiveAndEnabled() || (!m_Reveal && picture->Alpha() <= 0.01f))) return false;
    // While the prince acts, the props play their scene: a bounce would get in its way.
    if (const Prince* prince = GameObject::FindObjectOfType<Prince>(); prince && prince->m_State == PrinceState::Action)
        return false;
    const double now = Time::GameTime();
    // The time is stamped only for a tap that is answered, so refused taps do not prolong the
    // wait: after an answer at 10.0 s, a tap at 10.4 s is refused and one at 10.5 s is answered.
    if (now - m_LastAnswer < AnswerSeconds) return false;
    m_LastAnswer = now;

    App& app = App::Instance();
    app.Audio().PlayOneShot(m_Sound.empty() ? std::string(names::sound::SoftTap) : m_Sound, Volume, 1);
    app.Tool().Pop(&go, 0);
    if (m_Reveal) {
        TweenAlpha::Begin(&go, RevealSeconds, 1);
        Ref<TapAnswer> self(this);
        // The fade-out starts after 0.5 - 0.1 = 0.4 s and takes 0.1 s, so it ends as the next
        // answer becomes possible. The object may be gone by then, hence the Ref instead of a
        // plain pointer.
        app.Tool().DelayCall(
            [self] {
                // Not when its owner has shown the picture for real meanwhile (and switched this off).
                TapAnswer* answer = self.Get();
                if (answer && answer->Enabled()) TweenAlpha::Begin(answer->GetGameObject(), RevealSeconds, 0);
            },
            AnswerSeconds - RevealSeconds);
    }
    return true;
}

bool TapAnswer::AnswerAt(Vector2 screen) {
    const Camera* main = Camera::Main();
    if (!main) return false;
    const Vector3 p = main->ScreenToWorldPoint({screen.x, screen.y, 0});
    TapAnswer* best = nullptr;
    std::tuple<int, int> bestOrder{INT_MIN, INT_MIN};
    World::Get().ForEachActiveComponent([&](Component& c) {
        auto* area = dynamic_cast<TapArea*>(&c);
        if (!area) return;
        const auto* box = area->GetComponent<BoxCollider2D>();
        TapAnswer* answer = area->Owner();
        if (!answer || !box || !box->IsActiveAndEnabled() || !box->OverlapPoint({p.x, p.y})) return;
        // The topmost picture, as the child sees them.
        const SpriteRenderer* picture = answer->GetComponent<SpriteRenderer>();
        // Tuples compare the sorting layer first and the order within it second. An answer without
        // a picture ranks lowest on both.
        std::tuple<int, int> order{picture ? SortingLayers::Order(picture->SortingLayerName()) : INT_MIN,
                                   picture ? picture->SortingOrder() : INT_MIN};
        // The test for no best yet lets a pictureless answer win when it is alone, since its order
        // equals the starting value and is not greater. On a tie the first one visited stays.
        if (!best || order > bestOrder) {
            best = answer;
            bestOrder = order;
        }
    });
    // Only the topmost answer is asked. When it refuses, for instance because it has just bounced,
    // nothing beneath it answers instead.
    return best && best->Answer();
}

}  // namespace pc
