#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// The loading marker on a promotion picture: turns its object round and round until the
/// picture arrives and the marker is removed with the placeholder.
class LoadingRing : public Component {
    PC_COMPONENT(LoadingRing, Component)
public:
    float m_DegreesPerSecond = -300;  ///< clockwise when negative

    void Update() override;
};

}  // namespace pc
