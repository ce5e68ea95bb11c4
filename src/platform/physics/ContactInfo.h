#pragma once
#include <array>
#include <map>
#include <set>

#include "platform/math/Vector2.h"
#include "platform/physics/ColliderPair.h"

namespace pc {

/// How a touching pair meets, in the pair's order (from collider a towards collider b).
struct ContactInfo {
    Vector2 relativeVelocity;  ///< velocity of b's body minus a's at the contact
    Vector2 normal;            ///< from a towards b
    std::array<Vector2, 4> points{};
    int pointCount = 0;

    void AddPoint(Vector2 p) {
        if (pointCount < static_cast<int>(points.size())) points[static_cast<std::size_t>(pointCount++)] = p;
    }
};

/// What one physics step found: the touching solid pairs, the overlapping trigger pairs, and the
/// pairs whose contact began during the step (with the velocities before the solver acted).
struct StepContacts {
    std::map<ColliderPair, ContactInfo> collisions;
    std::map<ColliderPair, ContactInfo> impacts;
    std::set<ColliderPair> triggers;
};

}  // namespace pc
