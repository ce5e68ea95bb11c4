#pragma once
#include "rooms/RoomController.h"

namespace pc {

/// The armoury's scene controller: the shared room controller with the armoury's page width.
class MS_ARM : public RoomController {
    PC_COMPONENT(MS_ARM, RoomController)
public:
    static constexpr float Width = 59.6f;
    float PageWidth() const override { return Width; }
};

}  // namespace pc
