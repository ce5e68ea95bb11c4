#pragma once
#include <vector>

#include "platform/math/Vector2.h"

namespace pc {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point where two colliders touch.
struct ContactPoint2D {
    Vector2 point;   ///< world position
    Vector2 normal;  ///< unit normal pointing from the other collider towards the receiving one
};

/// What a collision notice tells the receiving object. Mind the names: `collider` is the OTHER
/// object's collider (the one that touched us) and `otherCollider` is the receiver's own. The
/// pointers are valid during the notice only.
struct Collision2D {
    Collider2D* collider = nullptr;       ///< the collider that touched us
    Collider2D* otherCollider = nullptr;  ///< our own collider in this contact
    Rigidbody2D* rigidbody = nullptr;     ///< body of `collider`; null for a collider without one
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;  ///< object of `collider`
    /// Velocity of `collider`'s body minus ours at the contact (m/s), taken before the solver
    /// separated them on enter; a ball falling at 5 m/s onto the ground sees (0, 5).
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;  ///< empty on exit

    int ContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace pc
