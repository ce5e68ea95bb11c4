#pragma once
#include <cmath>

#include "platform/scene/GameObject.h"

namespace pc {

/// Where an object stands in the world, as a body sees it: x, y and rotation about z (degrees).
/// Kept per body to notice when code moved the object since the last step.
struct BodyPose {
    float x = 0;
    float y = 0;
    float degrees = 0;

    static BodyPose Of(const GameObject& go) {
        Vector3 p = go.Position();
        return {p.x, p.y, go.Rotation()};
    }
    bool Finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(degrees); }
    bool operator==(const BodyPose&) const = default;
};

}  // namespace pc
