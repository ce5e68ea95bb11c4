#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// The quit confirmation ("Confirm/ConfirmView"). While it is open the game's time stands still;
/// "no" closes it, "yes" goes to `_BackLevelName`.
class ConfirmView : public Component {
    PC_COMPONENT(ConfirmView, Component)
public:
    void Start() override;
    void OnDestroy() override;

    // The message in each language; only Chinese and English are switched on.
    Ref<GameObject> m_Chinese, m_English, m_Japanese, m_Korean, m_ChineseTr, m_Russian, m_Spanish, m_French, m_German,
        m_Danish;
    Ref<GameObject> m_CloseButton;          ///< "closeButton": no
    Ref<GameObject> m_TrueButton;           ///< "trueButton": yes
    std::string m_BackLevelName = "title";  ///< "_BackLevelName"

private:
    void Close(bool leave);
    bool m_Closed = false;
};

}  // namespace pc
