#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Puts the object's particle effect in the drawing layer of its sprite: at start the particle
/// system takes the sorting layer and order of the sprite renderer on the same object.
class ParticleDepth : public Component {
    PC_COMPONENT(ParticleDepth, Component)
public:
    void Start() override;
};

}  // namespace pc
