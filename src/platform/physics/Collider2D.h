#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/BodyHandle.h"
#include "platform/physics/BodyPose.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

class b2Body;
class b2Fixture;

namespace pc {

class Rigidbody2D;
struct ShapeList;

/// Base of the 2D colliders. A collider puts its shapes on the nearest Rigidbody2D of its object or
/// its parents; without one it gets a static body of its own that follows the object. The object's
/// scale (mirroring included) applies to the shapes. Disabling the collider or deactivating its
/// object ends its contacts with exit notices at once.
class Collider2D : public Component {
    PC_COMPONENT(Collider2D, Component)
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape in the object's local space.
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset);
    float Friction() const { return m_Friction; }
    void SetFriction(float friction);
    float Bounciness() const { return m_Bounciness; }
    void SetBounciness(float bounciness);

    /// Tag and layer of the collider's object.
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;
    int Layer() const;
    /// The body carrying this collider; null when it has a static body of its own.
    Rigidbody2D* AttachedRigidbody() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    /// True while a trigger or collision pair with other is current.
    bool IsTouching(const Collider2D& other) const;
    /// False while disabled, inactive, or too small to make a shape.
    bool HasShapes() const { return !m_Fixtures.empty(); }
    /// Why the shapes as they stand now cannot all go to Box2D, naming the field ("has no area
    /// (its size, offset or the object's scale)"), or empty. The content checker asks this of every
    /// collider it builds.
    std::string ShapeProblem() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Adds this collider's shapes; toBody maps the object's local points into the body's frame.
    virtual void BuildShapes(const Affine2D& toBody, ShapeList& out) const = 0;
    /// The field that gives the shape its size, for the warning about a shape Box2D cannot take.
    virtual const char* ShapeField() const = 0;
    /// Subclasses call this when a shape parameter changes; the shapes are rebuilt at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Physics2D;
    friend class Rigidbody2D;

    /// Puts the shapes on the right body and rebuilds them when scale, offsets or parameters changed.
    void Sync();
    /// Moves the collider's own static body to where the object is now.
    void SyncPose();
    void DropFixtures(bool tellRigidbody);
    Rigidbody2D* FindCarrier() const;
    Affine2D SpaceIn(const Rigidbody2D* carrier) const;
    void Rebuild(b2Body* body, Rigidbody2D* carrier, const Affine2D& space);
    void Refilter();
    std::string Explain(const std::string& problem) const;

    bool m_IsTrigger = false;
    Vector2 m_Offset;
    float m_Friction = 0.4f;
    float m_Bounciness = 0;

    bool m_Registered = false;
    std::uint64_t m_Serial = 0;          ///< registration order, for stable query results
    b2Body* m_Body = nullptr;            ///< the body carrying the fixtures (own or a rigidbody's)
    BodyHandle m_OwnBody;                ///< static body of its own when no rigidbody carries it
    ObjectId m_Rigidbody;                ///< carrier, when a rigidbody
    std::vector<b2Fixture*> m_Fixtures;  ///< owned by the body; dropped before the body goes
    Affine2D m_Space;
    int m_ShapeVersion = 0;
    int m_BuiltVersion = -1;
    int m_FilterLayer = 0;
    BodyPose m_OwnPose;
    bool m_WarnedEmpty = false;
};

}  // namespace pc
