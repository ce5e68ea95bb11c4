#pragma once
#include "rooms/RoomController.h"

namespace pc {

/// The kitchen's scene controller: the shared room controller with the kitchen's page width. Its
/// falling food (layer "Shake") never meets other food, so a dropped ham does not pile up on the
/// onions still hanging below it.
class MS_KIT : public RoomController {
    PC_COMPONENT(MS_KIT, RoomController)
public:
    static constexpr float Width = 73.63f;
    float PageWidth() const override { return Width; }

    void Start() override;
};

}  // namespace pc
