#pragma once
#include "rooms/RoomController.h"

namespace pc {

/// The bedroom's scene controller: the shared room controller with the bedroom's page width.
class MS_BED : public RoomController {
    PC_COMPONENT(MS_BED, RoomController)
public:
    static constexpr float Width = 59.07f;
    float PageWidth() const override { return Width; }
};

}  // namespace pc
