#pragma once
#include <optional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/BodyHandle.h"
#include "platform/physics/BodyPose.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/RigidbodyType2D.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class Collider2D;

/// A Box2D body under a game object. Dynamic bodies write their motion back to the object after
/// each step; moving the object in code teleports the body before the next step. The body exists
/// while the component is enabled on an active object; values set before that are kept and applied.
class Rigidbody2D : public Component {
    PC_COMPONENT(Rigidbody2D, Component)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return m_BodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return m_BodyType == RigidbodyType2D::Kinematic; }
    /// true: Kinematic, false: Dynamic.
    void SetIsKinematic(bool kinematic);

    /// Linear velocity, world units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Kilograms, set directly (not derived from collider sizes); default 1, minimum 0.0001.
    float Mass() const { return m_Mass; }
    void SetMass(float mass);
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    /// Linear and angular damping (defaults 0 and 0.05).
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    /// Centre of mass in the body's frame (the object's position and rotation, without its scale);
    /// the shapes' centre until set.
    Vector2 CenterOfMass() const;
    void SetCenterOfMass(Vector2 local);
    /// Goes back to the centre computed from the shapes.
    void ResetCenterOfMass();
    Vector2 WorldCenterOfMass() const;
    /// Rotational inertia about the centre of mass (kg m^2).
    float Inertia() const;
    /// false: the body takes no part in the simulation, contacts or queries.
    bool Simulated() const { return m_Simulated; }
    void SetSimulated(bool simulated);
    bool FreezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// World position and rotation (degrees) of the body.
    Vector2 Position() const;
    float Rotation() const;

    /// Force at the centre of mass. Ignored unless the body is dynamic and simulated.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Force at a world point (it also turns the body).
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// Torque in newton metres (impulse: N m s).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to position during the next step, with the velocity that takes it there.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();
    bool HasBody() const { return m_Body != nullptr; }
    std::vector<Collider2D*> AttachedColliders() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void CreateBody();
    void DestroyBody();
    void UpdateMass();
    void SyncPose();
    void BeginStep(float dt);
    void EndStep();
    /// Drawing between steps: puts the object where the body stood `fraction` of the way from
    /// before the last step to after it (unless code moved it since), and back again after.
    void ShowBetweenSteps(float fraction);
    void ShowAtStep();
    void Remember(ObjectId collider);
    void Forget(ObjectId collider);

    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
    Vector2 m_Velocity;
    float m_AngularVelocity = 0;  ///< degrees per second
    float m_Mass = 1;
    float m_GravityScale = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    Vector2 m_CenterOfMass;
    bool m_CenterOfMassSet = false;
    bool m_Simulated = true;
    bool m_FreezeRotation = false;

    BodyHandle m_Body;
    std::vector<ObjectId> m_Attached;  ///< colliders whose fixtures are on m_Body
    BodyPose m_Pose;                   ///< object pose when the body last matched it
    std::optional<Vector2> m_MoveTarget;
    std::optional<float> m_MoveAngle;  ///< degrees
    bool m_Moving = false;
    Vector2 m_SavedVelocity;
    float m_SavedAngular = 0;  ///< radians per second
    Vector2 m_PrePosition;
    float m_PreAngle = 0;
    /// How the last step moved the body (radians); none when it stayed where it was.
    struct StepMotion {
        Vector2 from;
        float fromAngle = 0;
        Vector2 to;
        float toAngle = 0;
        BodyPose landed;  ///< the object's pose right after the step
    };
    std::optional<StepMotion> m_LastStep;
    /// The object's own local place while it is drawn between steps.
    struct LocalPlace {
        Vector3 position;
        float rotation = 0;
    };
    std::optional<LocalPlace> m_Shown;
};

}  // namespace pc
