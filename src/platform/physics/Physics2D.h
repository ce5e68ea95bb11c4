#pragma once
#include <limits>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

namespace pc {

class Collider2D;

/// World queries and settings of 2D physics. Queries see objects where they stand now (moved in
/// code or not) and include triggers unless SetQueriesHitTriggers(false).
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    /// Every layer but "Ignore Raycast" (2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    /// The collider containing point: the one with the lowest z, solid before trigger, then the
    /// earliest enabled. Null when none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    /// Every collider containing point, in the order above.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    /// The first collider along the ray. A ray that starts inside a collider hits it at distance 0;
    /// a zero direction is therefore a point query.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);

    /// Ignoring a pair ends its contacts at the next step; undoing it lets them begin again.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static void SyncTransforms();
};

}  // namespace pc
