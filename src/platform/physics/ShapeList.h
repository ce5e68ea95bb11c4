#pragma once
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "platform/math/Vector2.h"

namespace pc {

/// The Box2D shapes one collider contributes, in its body's frame. Shapes Box2D cannot take are
/// refused: too small (it would replace a degenerate polygon with a 2 x 2 box, or assert on a body
/// with no inertia), not finite, or reaching beyond MaxExtent (their mass and inertia overflow a
/// float, and the body's mass update aborts).
struct ShapeList {
    /// The farthest a shape may reach from its body's origin, in world units: the castle map, our
    /// widest scene, is under 100 units across.
    static constexpr float MaxExtent = 10000;

    enum class Refusal { None, NoArea, TooLarge, NotFinite, TooFar };

    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    /// Why the first shape was refused, when one was.
    Refusal refused = Refusal::None;
    /// The shapes will weigh something (not triggers). Box2D then sums their inertia about the
    /// body's origin in float and asserts that some is left about the centre: a speck far from
    /// the origin leaves none, and is refused.
    bool solid = true;

    bool AddPolygon(const std::vector<Vector2>& points);
    bool AddCircle(Vector2 center, float radius);
    bool Empty() const { return polygons.empty() && circles.empty(); }
    /// What is wrong with the collider these shapes come from: "has no area" when nothing was
    /// made, "reaches beyond 10000 units" or "is not a finite number" when anything was refused for
    /// that; empty when it is fine.
    std::string Problem() const;

private:
    bool Refuse(Refusal why);
};

}  // namespace pc
