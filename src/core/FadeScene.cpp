/*
 * Keeps one overlay object across scenes and paints it over the whole screen in the overlay pass.
 * FadeOut and FadeIn only set a start alpha and a direction; the drawer that Awake registers does
 * the stepping, so a fade advances only while frames are drawn.
 */
#include "core/FadeScene.h"

#include <algorithm>

#include "platform/render/Overlay.h"
#include "platform/render/Texture.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc {

Ref<FadeScene> FadeScene::s_Instance;

PC_REGISTER(FadeScene) {
    r.Custom("alpha", nullptr, [](const FadeScene& f) {
         return nlohmann::json(f.OverlayColor().a);
     }).Custom("direction", nullptr, [](const FadeScene& f) { return nlohmann::json(f.Direction()); });
    ClassRegistry::Get().AddStatic("FadeScene.alpha", [] { return nlohmann::json(FadeScene::Alpha()); });
}

FadeScene& FadeScene::Instance() {
    if (FadeScene* f = s_Instance.Get()) return *f;
    GameObject* go = GameObject::Create("Fade Scene");
    GameObject::DontDestroyOnLoad(go);
    FadeScene* fade = go->AddComponent<FadeScene>();
    s_Instance = fade;
    return *fade;
}

void FadeScene::Awake() {
    m_Texture = Texture::White();
    Ref<FadeScene> self(this);
    m_Drawer = Overlay::AddDrawer(
        [self](OverlayContext& ctx) {
            // The drawer holds a Ref and looks it up on each call, so it draws nothing once the
            // component is gone.
            if (FadeScene* f = self.Get()) f->Draw(ctx);
        },
        this);
}

void FadeScene::OnDestroy() {
    Overlay::RemoveDrawer(m_Drawer);
    // Only the current instance clears the shared Ref; destroying another one leaves it alone.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void FadeScene::FadeOut() { Instance().Begin(0, 1); }

void FadeScene::FadeIn() { Instance().Begin(1, -1); }

float FadeScene::Alpha() {
    FadeScene* f = s_Instance.Get();
    return f ? f->m_Color.a : 0.0f;
}

void FadeScene::Begin(float alpha, float direction) {
    m_Color.a = alpha;
    m_Direction = direction;
    m_JustStarted = true;
}

void FadeScene::Draw(OverlayContext& ctx) {
    // The first draw shows the start value unstepped. With frames of 0.1 s, FadeOut then goes 0,
    // 0.3, 0.6, 0.9, and the clamp holds it at 1.
    if (m_JustStarted) m_JustStarted = false;
    else m_Color.a = std::clamp(m_Color.a + m_Direction * Speed * Time::DeltaTime(), 0.0f, 1.0f);
    ctx.DrawTexture(Rect(0, 0, static_cast<float>(ctx.ScreenWidth()), static_cast<float>(ctx.ScreenHeight())),
                    m_Texture, m_Color);
}

}  // namespace pc
