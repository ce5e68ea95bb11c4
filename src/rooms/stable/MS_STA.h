#pragma once
#include "rooms/RoomController.h"

namespace pc {

/// The stable's scene controller: the shared room controller with the stable's page width.
class MS_STA : public RoomController {
    PC_COMPONENT(MS_STA, RoomController)
public:
    static constexpr float Width = 46.45f;
    float PageWidth() const override { return Width; }
};

}  // namespace pc
