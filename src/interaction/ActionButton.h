#pragma once
#include <functional>
#include <string>

#include "interaction/ActionType.h"
#include "interaction/ButtonState.h"
#include "platform/input/CallbackList.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class BoxCollider2D;
class Collider2D;
class Prince;
class TweenScale;

/// A hot-spot: the pulsing icon on a child of a prop through which the child starts one of the
/// prince's actions. It fades in while the prince, in Control, has it within his reach (his
/// "Action Range" trigger overlaps its trigger) and no other hot-spot shows; a tap walks him to
/// the prop, and on arrival the prop hears "ActionBegin" and then OnAction reaches the prince.
/// The prop calls Reset when its action is over. An Exit hot-spot sits on a door: the door's own
/// trigger meets the prince's body (tag "Prince"), and a tap takes him back to the castle map.
///
/// The object carries the picture (alpha 0 in the document: it fades in), a TweenScale for the
/// pulse, a trigger BoxCollider2D (also what the touch dispatcher hits; tag it "Prop") and this.
/// Only the picture pulses: the trigger keeps the world size it has with the picture at full
/// size, whatever the pulse, a bounce or the prop's own scale does later, so whether the hot-spot
/// shows depends on where the prince stands alone.
class ActionButton : public Component {
    PC_COMPONENT(ActionButton, Component)
public:
    using ActionEvent = CallbackList<ActionType, GameObject*>;

    static constexpr float FadeSeconds = 0.3f;
    static constexpr float PressedFadeDelay = 0.2f;
    static constexpr float PulseLow = 0.6f;
    static constexpr float PulseLegSeconds = 1.0f;
    /// A Shoot hot-spot may show again this long after its tap.
    static constexpr float ShootRearm = 4.0f;

    /// Raised when an action begins: (action, the prop). Subscribe with Add, leave with Remove.
    /// Emptied on every scene load while a hot-spot is enabled.
    static ActionEvent& OnAction();
    /// Hot-spots in Appear (0 or 1).
    static int InitNum;

    /// Name of the analytics event an Exit hot-spot logs (document name "_LevelName").
    std::string m_LevelName;
    ActionType m_ActionType = ActionType::Shoot;
    ButtonState m_ButtonState = ButtonState::Disappear;
    Ref<Prince> m_Prince;
    Ref<TweenScale> m_PulseTween;

    /// Back to Disappear at once (no fade, InitNum untouched): props call it when their action is
    /// over, so the hot-spot can show again once the prince is back in Control nearby.
    void Reset();
    /// The touch dispatcher's press (1 down, 0 up).
    void OnPress(int pressed);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    /// A tap on this hot-spot while it does not show: the child sees nothing there, so it goes to
    /// what lies under it (a TapAnswer) instead.
    void OnHiddenPress();
    void SetState(ButtonState next);
    void StayNotice();
    void ExitNotice();
    Prince* FindPrince();
    /// Walks the prince to target; on arrival `arrive` runs.
    void WalkThen(Vector3 target, std::function<void()> arrive);
    /// The arrival at a prop: "ActionBegin" to the prop, then OnAction.
    std::function<void()> BeginAction() const;
    void PressBedroom();
    void PressCloth();
    void PressExit();
    /// Walks the prince to the prop and calls `arrive` there; a bedroom prince in another outfit
    /// first changes back to the one he came in.
    void WalkInEntryOutfit(std::function<void()> arrive);

    /// Sets the trigger's size so that its world size stays the one it had at start with the
    /// picture at full size (called after the tweens of each frame, before the next physics step).
    void HoldReach();

    Ref<BoxCollider2D> m_Reach;
    Vector2 m_ReachSize;   ///< the trigger's size in the document
    Vector2 m_ReachScale;  ///< the world scale that size is meant at
    int m_SceneListener = 0;
    int m_DoorStay = 0;
    int m_DoorExit = 0;
};

}  // namespace pc
