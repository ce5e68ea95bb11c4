#pragma once
#include "castle_map/ButtonType.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/TweenScale.h"

namespace pc {

class Collider2D;
class SEL_Prince;
class TapAnswer;

/// A door button of the castle map: the stairs, the rope basket, a room or a field. Hidden until
/// the prince walks into its trigger area; then it fades in and pulses. A tap sends him on the
/// matching sequence and, for the rooms, loads the room 1.5 s later. While he is on a sequence
/// every visible door hides. While the button is hidden, a tap on the door's sign gets a small
/// answer (a TapAnswer on the button, revealing it for a moment) and starts nothing.
class SEL_Button : public Component {
    PC_COMPONENT(SEL_Button, Component)
public:
    static constexpr float FadeSeconds = 0.15f;
    /// A pressed button stays this long before it fades.
    static constexpr float PressedSeconds = 0.5f;
    static constexpr float RoomLoadDelay = 1.5f;
    /// Drawn behind the shown button (child "Ready"), so that it reads apart from the painted sign.
    static constexpr const char* ReadyGlowSprite = "map/btn_ready";

    ButtonType m_ButtonType = ButtonType::Stairs;
    /// The button object: its picture, its collider and its pulse.
    Ref<GameObject> m_Button;
    /// The object whose trigger area reveals the button.
    Ref<GameObject> m_Trigger;
    Ref<TweenScale> m_PulseTween;
    Ref<SEL_Prince> m_Prince;
    bool m_Pressed = false;

    /// The scene a press of this kind loads itself ("" for the stairs, ropes and fields).
    static const char* RoomSceneOf(ButtonType type);

    void Start() override;
    void Update() override;

    /// Fades the button in and starts its pulse (the prince walked into the trigger).
    void ShowButton();
    /// Switches the button off and fades it out (the prince left, or a sequence began).
    void HideButton();
    /// The press notice of the button; only a press counts, and only while the prince may move.
    void OnButtonPress(bool pressed);

private:
    Collider2D* ButtonCollider() const;
    void MakeSign(GameObject& button);
    void MakeReadyGlow(GameObject& button);
    void FadeGlow(float alpha);
    void RunPrinceOperation(SEL_Prince& prince) const;

    // The pulse as the content set it: the press bounce borrows the same scale tween and leaves
    // it a one-off, so it is put back before each showing.
    struct PulseSettings {
        bool known = false;
        Vector3 from, to;
        float duration = 1;
        TweenStyle style = TweenStyle::PingPong;
        TweenMethod method = TweenMethod::Linear;
        AnimationCurve curve = AnimationCurve::Linear();
        bool ignoreTimeScale = true;
    };
    PulseSettings m_Pulse;
    Ref<TapAnswer> m_Sign;
    Ref<GameObject> m_Glow;
};

}  // namespace pc
