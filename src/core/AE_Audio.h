#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Lets animation clips play sounds: each event carries the sound name as its string.
class AE_Audio : public Component {
    PC_COMPONENT(AE_Audio, Component)
public:
    void AE_PlayAudio(const std::string& audioName);
    void AE_MultPlayAudio(const std::string& audioName);
    void AE_StopAudio(const std::string& audioName);
    void AE_PlayLoopAudio(const std::string& audioName);
    /// Names separated by spaces; one of them, picked at random, plays as a throw-away sound.
    void AE_PlayRandomAudio(const std::string& audioNames);
};

}  // namespace pc
