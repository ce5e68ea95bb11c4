#pragma once
#include <functional>
#include <string>

#include "interaction/ActionType.h"
#include "interaction/ButtonState.h"
#include "platform/input/CallbackList.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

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
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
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

    int m_SceneListener = 0;
    int m_DoorStay = 0;
    int m_DoorExit = 0;
};

}  // namespace pc
