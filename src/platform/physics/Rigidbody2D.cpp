/*
 * Keeps a game object and its Box2D body in step with each other. Settings live in fields, so they
 * can be changed without a body; CreateBody applies them and the setters pass changes on to a live
 * body. Around each world step, BeginStep takes over moves made in code and turns pending move
 * targets into velocities, then EndStep restores the velocities and writes the result to the
 * object. m_Pose is the object pose both sides last agreed on, which is how a move made in code is
 * recognised. ShowBetweenSteps and ShowAtStep bracket drawing and have to be paired.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "platform/math/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderPair.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace pc {
namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Box2D replaces a dynamic body's mass of zero or less with 1 kg, so the lower limit stays above
// zero.
constexpr float kMinMass = 0.0001f;

/// Box2D has no defence against NaN or infinity; refuse them here with a note naming the object.
void Refuse(const Rigidbody2D& rb, const char* what) {
    Log::Warning(std::string("Rigidbody2D on \"") + rb.Name() + "\": " + what + " is not a finite number; ignored");
}

}  // namespace

PC_REGISTER(Rigidbody2D) {
    r.Property("bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType)
        .Property("velocity", &Rigidbody2D::Velocity, &Rigidbody2D::SetVelocity)
        .Property("angularVelocity", &Rigidbody2D::AngularVelocity, &Rigidbody2D::SetAngularVelocity)
        .Property("mass", &Rigidbody2D::Mass, &Rigidbody2D::SetMass)
        .Property("gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale)
        .Property("drag", &Rigidbody2D::Drag, &Rigidbody2D::SetDrag)
        .Property("angularDrag", &Rigidbody2D::AngularDrag, &Rigidbody2D::SetAngularDrag)
        .Property("centerOfMass", &Rigidbody2D::CenterOfMass, &Rigidbody2D::SetCenterOfMass)
        .Property("simulated", &Rigidbody2D::Simulated, &Rigidbody2D::SetSimulated)
        .Property("freezeRotation", &Rigidbody2D::FreezeRotation, &Rigidbody2D::SetFreezeRotation);
}

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

void Rigidbody2D::OnEnable() {
    // Box2D cannot create bodies while the world is stepping, which is the case when a contact
    // callback enables this component.
    if (PhysicsWorld::Get().IsLocked()) {
        PhysicsWorld::Get().DeferBodyCreation(Id());
        return;
    }
    CreateBody();
}

void Rigidbody2D::OnDisable() { DestroyBody(); }

void Rigidbody2D::CreateBody() {
    // An existing body is kept, so a second call changes nothing.
    if (m_Body || !GetGameObject()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    m_Pose = BodyPose::Of(Owner());
    if (!m_Pose.Finite()) m_Pose = {};  // the next step's sync moves it once the object has a real place
    b2BodyDef def;
    def.type = ToB2(m_BodyType);
    def.position.Set(m_Pose.x, m_Pose.y);
    def.angle = m_Pose.degrees * Mathf::Deg2Rad;
    def.linearVelocity.Set(m_Velocity.x, m_Velocity.y);
    def.angularVelocity = m_AngularVelocity * Mathf::Deg2Rad;
    def.gravityScale = m_GravityScale;
    def.linearDamping = m_Drag;
    def.angularDamping = m_AngularDrag;
    def.fixedRotation = m_FreezeRotation;
    def.enabled = m_Simulated;
    def.userData.pointer = PackId(Id());
    m_Body.reset(world.CreateBody(def));
    world.RegisterBody(*this);
    // Colliders already on this object or below move onto the new body.
    for (Collider2D* c : Owner().GetComponentsInChildren<Collider2D>())
        if (c->m_Registered) c->Sync();
    // Comes after the colliders have synced, because centre and inertia are computed from the
    // fixtures now on the body.
    UpdateMass();
}

void Rigidbody2D::DestroyBody() {
    if (!m_Body) return;
    // Keep the motion, so a body switched off and on again carries on.
    m_Velocity = Velocity();
    m_AngularVelocity = AngularVelocity();
    // The colliders stay registered and find a new carrier (or a static body) at the next sync.
    const std::vector<ObjectId> attached = std::exchange(m_Attached, {});
    // Works on a list already taken out of m_Attached, so a Forget call during the loop cannot
    // invalidate the iteration.
    for (ObjectId id : attached)
        if (auto* c = static_cast<Collider2D*>(Object::Find(id))) c->DropFixtures(false);
    // Needs the live body, so it has to run before m_Body is reset.
    PhysicsWorld::WakeTouching(m_Body.get());
    PhysicsWorld::Get().UnregisterBody(*this);
    m_Body.reset();
    // Pending moves and the last step's motion end with the body. m_Shown is left alone, so
    // ShowAtStep can still put the object back if the body goes away during drawing.
    m_MoveTarget.reset();
    m_MoveAngle.reset();
    m_Moving = false;
    m_LastStep.reset();
}

void Rigidbody2D::Remember(ObjectId collider) {
    if (std::find(m_Attached.begin(), m_Attached.end(), collider) == m_Attached.end()) m_Attached.push_back(collider);
}

void Rigidbody2D::Forget(ObjectId collider) { std::erase(m_Attached, collider); }

std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
    std::vector<Collider2D*> out;
    // Ids are looked up on each call, and one whose collider no longer exists is left out.
    for (ObjectId id : m_Attached)
        if (auto* c = static_cast<Collider2D*>(Object::Find(id))) out.push_back(c);
    return out;
}

void Rigidbody2D::UpdateMass() {
    if (!m_Body) return;
    // Static and kinematic bodies have no mass in Box2D; the reset clears what a formerly dynamic
    // body had.
    if (m_Body->GetType() != b2_dynamicBody) {
        m_Body->ResetMassData();
        return;
    }
    // Box2D derives mass from shape areas; the game sets masses directly, so rescale, keeping the
    // shapes' distribution for the inertia. The sum is ours, in double: Box2D's own (ResetMassData)
    // aborts on an assertion when, in float, a shape leaves no inertia about the centre.
    double shapesMass = 0, cx = 0, cy = 0, inertia = 0;
    for (b2Fixture* f = m_Body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() == 0) continue;
        b2MassData md;
        f->GetMassData(&md);
        shapesMass += md.mass;
        cx += double(md.mass) * md.center.x;
        cy += double(md.mass) * md.center.y;
        // Box2D gives each fixture's inertia about the body's origin, not about the shape's own
        // centre, so the values can be added directly.
        inertia += md.I;
    }
    double inertiaAtCentre = 0;
    if (shapesMass > 0) {
        cx /= shapesMass;
        cy /= shapesMass;
        // Parallel axis theorem. Two fixtures of 2 kg at x = -1 and x = 3, with inertia 3 and 19
        // about the origin, have their centre at x = 1 and 22 - 4 * 1 = 18 about it. For m_Mass =
        // 1 the scale is 0.25, which gives 4.5 about the centre and 4.5 + 1 * 1 = 5.5 about the
        // origin.
        inertiaAtCentre = inertia - shapesMass * (cx * cx + cy * cy);
    }
    const double scale = shapesMass > 0 ? m_Mass / shapesMass : 1.0;
    b2MassData d;
    d.mass = m_Mass;
    // A centre set by hand moves only the balance point: the inertia worked out about the shapes'
    // centre is used unchanged about the chosen one.
    d.center = m_CenterOfMassSet ? b2Vec2(m_CenterOfMass.x, m_CenterOfMass.y) : b2Vec2(float(cx), float(cy));
    const double atCentre = std::max(0.0, inertiaAtCentre * scale);
    const double aboutOrigin =
        atCentre + double(m_Mass) * (double(d.center.x) * d.center.x + double(d.center.y) * d.center.y);
    // Box2D takes the inertia about the body's origin and subtracts mass x centre^2 in float,
    // asserting that something is left; where too little would be, the body does not turn.
    d.I = float(aboutOrigin);
    // For a 1 kg body with inertia 0.2 about a centre 1000 units from the origin, the limit is
    // about 10, so it gets 0 and does not turn. A body without shapes ends here with 0 too.
    // Writing the test as a negated "greater than" makes NaN take this branch as well.
    if (!std::isfinite(d.I) || !(atCentre > 1e-5 * aboutOrigin)) d.I = 0;
    m_Body->SetMassData(&d);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_BodyType) return;
    m_BodyType = type;
    if (!m_Body) return;
    m_Body->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the shapes, so the chosen mass has to be put
    // back afterwards.
    UpdateMass();
    if (type != RigidbodyType2D::Static) m_Body->SetAwake(true);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::Velocity() const {
    // While a body exists its own velocity counts, since every step may change it; the field is
    // what the next body starts with.
    if (!m_Body) return m_Velocity;
    const b2Vec2 v = m_Body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!v.IsFinite()) {
        Refuse(*this, "velocity");
        return;
    }
    m_Velocity = v;
    if (m_Body) m_Body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const {
    return m_Body ? m_Body->GetAngularVelocity() * Mathf::Rad2Deg : m_AngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Refuse(*this, "angularVelocity");
        return;
    }
    m_AngularVelocity = degreesPerSecond;
    if (m_Body) m_Body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
    if (std::isnan(mass) || std::isinf(mass)) {
        Refuse(*this, "mass");
        return;
    }
    // Small, zero and negative masses are raised, not refused: -5 becomes 0.0001.
    if (!(mass >= kMinMass)) {
        Log::Warning("Rigidbody2D on \"" + Name() + "\": mass " + std::to_string(mass) + " raised to 0.0001");
        mass = kMinMass;
    }
    m_Mass = mass;
    UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Refuse(*this, "gravityScale");
        return;
    }
    m_GravityScale = scale;
    if (m_Body) {
        m_Body->SetGravityScale(scale);
        // Box2D does not move sleeping bodies, so a resting body would otherwise not react to its
        // new gravity.
        m_Body->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    // The argument order matters: 0 < NaN is false, so max returns its first argument and NaN
    // becomes 0. Swapped, NaN would reach Box2D.
    m_Drag = std::max(0.0f, drag);
    if (m_Body) m_Body->SetLinearDamping(m_Drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_AngularDrag = std::max(0.0f, drag);
    if (m_Body) m_Body->SetAngularDamping(m_AngularDrag);
}

Vector2 Rigidbody2D::CenterOfMass() const {
    // Box2D keeps a zero centre for static and kinematic bodies, so for those the stored choice is
    // reported instead.
    if (m_Body && m_Body->GetType() == b2_dynamicBody) {
        const b2Vec2 c = m_Body->GetLocalCenter();
        return {c.x, c.y};
    }
    return m_CenterOfMassSet ? m_CenterOfMass : Vector2{};
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    if (!local.IsFinite()) {
        Refuse(*this, "centerOfMass");
        return;
    }
    m_CenterOfMass = local;
    // A separate flag lets (0, 0) be a deliberate centre, distinct from "use the shapes' centre".
    m_CenterOfMassSet = true;
    UpdateMass();
}

void Rigidbody2D::ResetCenterOfMass() {
    m_CenterOfMassSet = false;
    UpdateMass();
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (!m_Body) return Position();
    const b2Vec2 c = m_Body->GetWorldCenter();
    return {c.x, c.y};
}

float Rigidbody2D::Inertia() const {
    if (!m_Body) return 0;
    const b2Vec2 c = m_Body->GetLocalCenter();
    // GetInertia is about the body's origin, so the share caused by the centre's distance is taken
    // off: 5.5 - 1 * 1 = 4.5 for a 1 kg body centred one unit away.
    return m_Body->GetInertia() - m_Body->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_Simulated = simulated;
    if (m_Body) m_Body->SetEnabled(simulated);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_FreezeRotation = freeze;
    if (!m_Body) return;
    m_Body->SetFixedRotation(freeze);
    // Changing the fixed-rotation flag makes Box2D recompute the mass from the shapes, so the
    // chosen mass is set again.
    UpdateMass();
}

Vector2 Rigidbody2D::Position() const {
    if (m_Body) return {m_Body->GetPosition().x, m_Body->GetPosition().y};
    return GetGameObject() ? Vector2(Owner().Position()) : Vector2{};
}

float Rigidbody2D::Rotation() const {
    if (m_Body) return m_Body->GetAngle() * Mathf::Rad2Deg;
    return GetGameObject() ? Owner().Rotation() : 0.0f;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!force.IsFinite()) {
        Refuse(*this, "force");
        return;
    }
    if (!m_Body || !m_Body->IsEnabled() || m_Body->GetType() != b2_dynamicBody) return;
    // An impulse changes the velocity at once: 6 N s on 2 kg adds 3 units per second. A force of 6
    // N acts through the next step instead and adds 0.06 over 0.02 s. The last argument wakes a
    // sleeping body.
    if (mode == ForceMode2D::Impulse) m_Body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else m_Body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 p, ForceMode2D mode) {
    if (!force.IsFinite() || !p.IsFinite()) {
        Refuse(*this, "force or its point");
        return;
    }
    if (!m_Body || !m_Body->IsEnabled() || m_Body->GetType() != b2_dynamicBody) return;
    // The object may have been moved in code since the last step; push the body where it stands.
    SyncPose();
    // The spin depends on the arm from the centre of mass to p: 10 N upwards, 0.5 units to the
    // right of the centre, is a torque of 5. AddForce has no arm and therefore needs no pose sync.
    if (mode == ForceMode2D::Impulse) m_Body->ApplyLinearImpulse({force.x, force.y}, {p.x, p.y}, true);
    else m_Body->ApplyForce({force.x, force.y}, {p.x, p.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) {
        Refuse(*this, "torque");
        return;
    }
    if (!m_Body || !m_Body->IsEnabled() || m_Body->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) m_Body->ApplyAngularImpulse(torque, true);
    else m_Body->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!position.IsFinite()) {
        Refuse(*this, "MovePosition target");
        return;
    }
    // Only stored here, so Position() does not change yet. BeginStep consumes the target, and the
    // last call before the step wins.
    m_MoveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Refuse(*this, "MoveRotation angle");
        return;
    }
    m_MoveAngle = degrees;
}

bool Rigidbody2D::IsAwake() const { return m_Body && m_Body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (m_Body) m_Body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (m_Body) m_Body->SetAwake(false);
}

void Rigidbody2D::SyncPose() {
    if (!m_Body || !GetGameObject()) return;
    const BodyPose pose = BodyPose::Of(Owner());
    // EndStep refreshes m_Pose after its own writes, so a difference here means the object was
    // moved from elsewhere. A pose that is not finite leaves m_Pose as it was, and the check is
    // made again next time.
    if (pose == m_Pose || !pose.Finite()) return;
    m_Pose = pose;
    m_Body->SetTransform({pose.x, pose.y}, pose.degrees * Mathf::Deg2Rad);
    if (m_Body->GetType() != b2_staticBody) m_Body->SetAwake(true);
    // Box2D refreshes contacts during the world step, so right after the teleport the body still
    // lists its old neighbours. Those that rested on it wake up and can fall.
    PhysicsWorld::WakeTouching(m_Body.get());
}

void Rigidbody2D::BeginStep(float dt) {
    if (!m_Body) return;
    // Comes first so that a move's velocity is measured from where the object really stands.
    SyncPose();
    m_Moving = false;
    // With dt of 0 there is no velocity that reaches the target, so the targets wait for a later
    // step.
    if ((m_MoveTarget || m_MoveAngle) && dt > 0) {
        if (m_Body->GetType() == b2_staticBody) {
            const b2Vec2 p = m_MoveTarget ? b2Vec2(m_MoveTarget->x, m_MoveTarget->y) : m_Body->GetPosition();
            const float a = m_MoveAngle ? *m_MoveAngle * Mathf::Deg2Rad : m_Body->GetAngle();
            m_Body->SetTransform(p, a);
            m_MoveTarget.reset();
            m_MoveAngle.reset();
        } else {
            const b2Vec2 v = m_Body->GetLinearVelocity();
            m_SavedVelocity = {v.x, v.y};
            m_SavedAngular = m_Body->GetAngularVelocity();
            if (m_MoveTarget) {
                const b2Vec2 d = b2Vec2(m_MoveTarget->x, m_MoveTarget->y) - m_Body->GetPosition();
                // Going from x = 1 to x = 2 in a 0.02 s step takes 50 units per second.
                m_Body->SetLinearVelocity((1.0f / dt) * d);
            }
            // The plain difference of the angles is used: from 10 to 350 degrees the body turns
            // 340 degrees counter-clockwise, not 20 back.
            if (m_MoveAngle) m_Body->SetAngularVelocity((*m_MoveAngle * Mathf::Deg2Rad - m_Body->GetAngle()) / dt);
            m_Body->SetAwake(true);
            m_Moving = true;
        }
    }
    // Recorded after SyncPose, so EndStep measures the step's own motion and not a teleport made
    // in code.
    m_PrePosition = {m_Body->GetPosition().x, m_Body->GetPosition().y};
    m_PreAngle = m_Body->GetAngle();
}

void Rigidbody2D::EndStep() {
    // Cleared before any return, so a body that stayed put is not drawn with the motion of an
    // earlier step.
    m_LastStep.reset();
    if (!m_Body || !GetGameObject()) return;
    if (m_Moving) {
        // A move lasts one step: put the earlier motion back, and land a kinematic body exactly.
        if (m_Body->GetType() == b2_kinematicBody) {
            // Box2D by default moves a body at most 2 units per step, so a kinematic move of 5
            // units covers the remaining 3 here. Dynamic bodies stay where contacts stopped them.
            const b2Vec2 p = m_MoveTarget ? b2Vec2(m_MoveTarget->x, m_MoveTarget->y) : m_Body->GetPosition();
            const float a = m_MoveAngle ? *m_MoveAngle * Mathf::Deg2Rad : m_Body->GetAngle();
            m_Body->SetTransform(p, a);
        }
        // Each velocity is restored only if its own target was set, so after a MovePosition alone
        // any spin gained in the step remains.
        if (m_MoveTarget) m_Body->SetLinearVelocity({m_SavedVelocity.x, m_SavedVelocity.y});
        if (m_MoveAngle) m_Body->SetAngularVelocity(m_SavedAngular);
        m_MoveTarget.reset();
        m_MoveAngle.reset();
        m_Moving = false;
    }
    const b2Vec2 p = m_Body->GetPosition();
    const float a = m_Body->GetAngle();
    // A body the step left alone compares exactly equal. Skipping the write spares its object the
    // rounding of a trip through radians and parent transforms.
    if (p.x == m_PrePosition.x && p.y == m_PrePosition.y && a == m_PreAngle) return;
    GameObject& go = Owner();
    go.SetPosition({p.x, p.y, go.Position().z});
    if (a != m_PreAngle) go.SetRotation(a * Mathf::Rad2Deg);
    // Read back from the object instead of built from p and a, because rounding on the way would
    // make the next SyncPose see a move that code never made.
    m_Pose = BodyPose::Of(go);
    m_LastStep = StepMotion{m_PrePosition, m_PreAngle, {p.x, p.y}, a, m_Pose};
}

void Rigidbody2D::ShowBetweenSteps(float fraction) {
    // A second call before ShowAtStep must not get past this, or the drawn place would be saved as
    // the object's real one.
    if (!m_LastStep || m_Shown || !GetGameObject()) return;
    GameObject& go = Owner();
    // Moved by code since the step (a teleport, a parent carried elsewhere): drawn where it is.
    if (!(BodyPose::Of(go) == m_LastStep->landed)) {
        m_LastStep.reset();
        return;
    }
    // Local values can be written back unchanged whatever the parents' places are at that moment,
    // so the object returns exactly and still matches the landed pose in the next frame.
    m_Shown = LocalPlace{go.LocalPosition(), go.LocalRotation()};
    const StepMotion& m = *m_LastStep;
    // From x = 2 to x = 3 with fraction 0.25 the object is drawn at 2.25. Body and m_Pose are not
    // touched.
    const Vector2 at = m.from + (m.to - m.from) * fraction;
    go.SetPosition({at.x, at.y, go.Position().z});
    if (m.toAngle != m.fromAngle) go.SetRotation((m.fromAngle + (m.toAngle - m.fromAngle) * fraction) * Mathf::Rad2Deg);
}

void Rigidbody2D::ShowAtStep() {
    // Has to run before the next SyncPose, which would otherwise take the drawn place for a move
    // made in code and teleport the body there. Without a preceding ShowBetweenSteps it does
    // nothing.
    if (!m_Shown) return;
    if (GetGameObject()) {
        Owner().SetLocalPosition(m_Shown->position);
        Owner().SetLocalRotation(m_Shown->rotation);
    }
    m_Shown.reset();
}

}  // namespace pc
