#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class OverlayContext;
class Texture;

/// The white full-screen fade that covers scene changes, drawn by the immediate overlay pass.
/// Its alpha is the fade state (0 clear, 1 opaque); each draw moves it by direction x 3 x the
/// frame's duration, so a fade takes a third of a second. One object "Fade Scene" holds it,
/// made on first use and kept across scenes.
class FadeScene : public Component {
    PC_COMPONENT(FadeScene, Component)
public:
    static constexpr float Speed = 3;

    /// Towards opaque, from clear.
    static void FadeOut();
    /// Towards clear, from opaque (a clear overlay flashes white first).
    static void FadeIn();
    /// The overlay's alpha now; 0 before the first fade.
    static float Alpha();
    /// The single overlay, made if needed.
    static FadeScene& Instance();

    float Direction() const { return m_Direction; }
    const Color& OverlayColor() const { return m_Color; }
    /// One draw: step the alpha, then cover the screen.
    void Draw(OverlayContext& ctx);

    void Awake() override;
    void OnDestroy() override;

private:
    void Begin(float alpha, float direction);

    std::shared_ptr<Texture> m_Texture;
    Color m_Color{1, 1, 1, 0};
    float m_Direction = -1;
    /// A fade begun this frame is drawn at its start value once (see docs/core.md).
    bool m_JustStarted = false;
    int m_Drawer = 0;

    static Ref<FadeScene> s_Instance;
};

}  // namespace pc
