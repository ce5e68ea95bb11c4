#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// An animation event without an argument plays the sound set on the object (`_AudioName`).
class AnimAudio : public Component {
    PC_COMPONENT(AnimAudio, Component)
public:
    void AE_PlayAudio();

    std::string m_AudioName;  ///< document field "_AudioName"
};

}  // namespace pc
