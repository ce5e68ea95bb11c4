#pragma once
#include "castle_map/RopeState.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Where the castle map's rope basket is. Only the map prince reads and changes it.
class Rope : public Component {
    PC_COMPONENT(Rope, Component)
public:
    RopeState m_State = RopeState::Up;
};

}  // namespace pc
