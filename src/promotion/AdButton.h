#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace pc {

class GameObject;
class UITweener;

/// The promotion button: fetches the wall feed, shows the picture of one promoted app (tried
/// once) and slides in; a tap opens the promotion wall and slides the button out. Without a
/// network it removes itself and sends nothing. The wall restarts LoadButton when it closes.
class AdButton : public Component {
    PC_COMPONENT(AdButton, Component)
public:
    void Start() override;
    Routine LoadButton();
    /// Fetches the feed again (the wall calls this when it closes).
    void RestartFeed();
    void OnClick();

    Ref<GameObject> m_Button;  ///< "_Button": the tappable picture (UI texture, click listener)
    Ref<GameObject> m_Ad;      ///< "_Ad": moved inward on wide screens
    Ref<UITweener> m_Tween;    ///< "_Tween": slides in forward, out in reverse
    int m_ChosenApp = 0;

private:
    void Arm();
};

}  // namespace pc
