#pragma once
#include "outdoor/ScrollingController.h"

namespace pc {

/// The archery meadow's scene controller: the scrolling controller with tiles 49 units wide and
/// the forest birds in the background.
class MS_ARC : public ScrollingController {
    PC_COMPONENT(MS_ARC, ScrollingController)
public:
    static constexpr float Width = 49;
    float TileWidth() const override { return Width; }
    const char* BackgroundLoop() const override;
};

}  // namespace pc
