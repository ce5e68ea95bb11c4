#pragma once
#include "outdoor/ScrollingController.h"

namespace pc {

/// The afternoon forest's scene controller: the scrolling controller with tiles 53 units wide and
/// the forest's afternoon loop. Objects on layer 8 (the arrow, the animals' feet) never meet each
/// other.
class MS_HUN : public ScrollingController {
    PC_COMPONENT(MS_HUN, ScrollingController)
public:
    static constexpr float Width = 53;
    /// The layer whose objects pass through one another.
    static constexpr int QuietLayer = 8;

    float TileWidth() const override { return Width; }
    const char* BackgroundLoop() const override;
    void Start() override;
};

}  // namespace pc
