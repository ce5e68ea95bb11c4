#pragma once

namespace pc {

/// Lets animation clips key the pictures drawn by this module: "sprite" (an art name; on a UI
/// sprite "atlas/name" or a picture of its atlas), "color" and "alpha", applied to the object's
/// sprite renderer, else its widget (alpha also to a panel). Installed when the library loads.
class AnimationAppliers {
public:
    static void Install();
};

}  // namespace pc
