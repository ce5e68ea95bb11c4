#pragma once
#include <string>

#include "core/BackType.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// The back key (Escape, the phone's back button) of a scene: leave the game, go to another
/// scene, or ask first with the quit confirmation. Tested every frame while the key is held; the
/// loader's single-flight rule and the one-view rule make a long press act once.
class QuitApp : public Component {
    PC_COMPONENT(QuitApp, Component)
public:
    void Update() override;

    BackType m_BackType = BackType::Title;  ///< document name "_BackType"
    std::string m_LevelName = "title";      ///< document name "LevelName"
};

}  // namespace pc
