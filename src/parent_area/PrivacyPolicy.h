#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace pc {

class GameObject;

/// The privacy view: the policy to read, a close button, a backdrop that closes it as well, and
/// a link to the published policy (behind the parental gate where the edition asks for one).
class PrivacyPolicy : public Component {
    PC_COMPONENT(PrivacyPolicy, Component)
public:
    void Start() override;
    void Close();
    void OnLinkPress(bool pressed);

    Ref<GameObject> m_CloseButton;  ///< "_CloseButton"
    Ref<GameObject> m_Mask;         ///< "_Mask": the backdrop
    Ref<GameObject> m_UrlButton;    ///< "_UrlButton": may be absent
    std::string m_Url;              ///< "_Url": the published policy page
    /// Closing listens a moment after the view opens, so that the second tap of a double tap on
    /// the button that opened it does not close it again at once.
    bool m_CanClose = false;

private:
    Routine ReadyToClose();
};

}  // namespace pc
