#pragma once
#include <functional>
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Prince;

/// What every armoury item the prince tries on shares (DunPai, FuTou, Jian, Shoes2, Shoes3,
/// Head): the prop is the parent of one hot-spot; on arrival its template (m_AnimName, lower
/// case) shows the prince wearing the item while his own picture is hidden, and m_AnimTime later
/// the item is left where the template put it down. The hot-spot comes back at once, or, for
/// items left elsewhere, once they have left the view.
class ARM_TryOn : public Component {
    PC_COMPONENT(ARM_TryOn, Component)
public:
    /// Pictures put back in place fade in over this long.
    static constexpr float FadeInSeconds = 0.3f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    virtual void ActionBegin();

    // Set on the scene object.
    std::string m_AnimName;
    float m_AnimTime = 0;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<Prince> m_ScenePrince;

protected:
    /// Loads the template; when it is ready hides the item in place and the prince, and after
    /// m_AnimTime leaves the item behind and ends the prince's part.
    void TryOn();

    /// Hides the pictures of the item in place (the template shows it now).
    virtual void HideItem() = 0;
    /// Shows the pictures of the item as the try-on leaves it.
    virtual void LeaveItem() = 0;
    /// Gives the prince back at the end of the try-on.
    virtual void EndPrince();
    /// Whether the hot-spot is re-armed as soon as the try-on ends (else when the item left
    /// elsewhere has gone out of view, through Rearm).
    virtual bool RearmAtOnce() const { return false; }
    /// Puts the item back in place and hides what was left elsewhere.
    virtual void PutBack() {}

    /// Re-arms the hot-spot and puts the item back (the left item has gone out of view).
    void Rearm();
    /// From now on, each time the object becomes invisible, LeftItemInvisible hears of it.
    void WatchVisibility(const Ref<GameObject>& watched);
    /// A watched item left elsewhere went out of view: re-arms. Hiding it ourselves (it is
    /// inactive then) is not leaving the view.
    virtual void LeftItemInvisible(GameObject& watched);
    /// The template never came: the item stays, the prince gets control back and the hot-spot
    /// can be used again.
    void GiveUp();

    static void SetActive(const Ref<GameObject>& go, bool active);
    /// Shows the picture from alpha 0, fading to 1 over FadeInSeconds.
    static void FadeIn(const Ref<GameObject>& go);
};

}  // namespace pc
