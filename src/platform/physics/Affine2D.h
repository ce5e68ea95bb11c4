#pragma once
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pc {

/// A 2D affine map p -> origin + ax * p.x + ay * p.y: how a collider's local points land in the
/// frame of the body that carries it (scale, mirroring and child offsets included).
struct Affine2D {
    Vector2 origin;
    Vector2 ax{1, 0};
    Vector2 ay{0, 1};

    Vector2 Map(Vector2 p) const { return origin + ax * p.x + ay * p.y; }
    float Determinant() const { return ax.x * ay.y - ax.y * ay.x; }
    /// Largest stretch of a unit length (what a circle's radius is scaled by).
    float MaxStretch() const { return std::fmax(ax.Magnitude(), ay.Magnitude()); }

    static Affine2D Scale(Vector3 s) { return {{}, {s.x, 0}, {0, s.y}}; }
    /// The local placement of an object in its parent: translate, rotate (degrees), scale.
    static Affine2D Local(Vector3 position, float degrees, Vector3 scale) {
        float r = degrees * Mathf::Deg2Rad;
        float c = std::cos(r), s = std::sin(r);
        return {{position.x, position.y}, {c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}};
    }
    /// The map that applies this one first and then outer.
    Affine2D Then(const Affine2D& outer) const {
        return {outer.Map(origin), outer.ax * ax.x + outer.ay * ax.y, outer.ax * ay.x + outer.ay * ay.y};
    }
    bool operator==(const Affine2D&) const = default;
};

}  // namespace pc
