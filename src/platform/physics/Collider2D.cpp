/*
 * Keeps a collider's Box2D fixtures in step with its object. Sync() is the centre: it finds the
 * carrier, works out the map from the object's space to the body's, and calls Rebuild() when body,
 * map or shape version differ from those last built, or Refilter() when only the layer does. A
 * subclass supplies the shapes through BuildShapes(). Without a carrier the fixtures sit on
 * m_OwnBody, which SyncPose() moves after the object. Nothing is attached until OnEnable()
 * registers the collider, and DropFixtures() undoes the attachment on disable or destruction.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/math/Mathf.h"
#include "platform/physics/ColliderPair.h"
#include "platform/physics/PhysicsNotices.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeList.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/services/Log.h"

namespace pc {

PC_REGISTER(Collider2D) {
    r.Property("enabled", &Component::Enabled, &Component::SetEnabled)
        .Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger)
        .Property("offset", &Collider2D::Offset, &Collider2D::SetOffset)
        .Property("friction", &Collider2D::Friction, &Collider2D::SetFriction)
        .Property("bounciness", &Collider2D::Bounciness, &Collider2D::SetBounciness);
}

std::string Collider2D::Explain(const std::string& problem) const {
    return problem + " (its " + ShapeField() + ", offset or the object's scale)";
}

// A dry run of Rebuild(): the shapes go into a throwaway list, with the carrier and map that
// Sync() would use, and no fixture or body is touched. Without an object the answer is empty too.
std::string Collider2D::ShapeProblem() const {
    if (!GetGameObject()) return {};
    ShapeList shapes;
    shapes.solid = !m_IsTrigger;
    BuildShapes(SpaceIn(FindCarrier()), shapes);
    const std::string why = shapes.Problem();
    return why.empty() ? why : Explain(why);
}

// Listed with the UI hit boxes, in creation order, for the touch dispatcher's hit tests.
Collider2D::Collider2D() { Registry<Component>::Add(Id()); }

Collider2D::~Collider2D() {
    Registry<Component>::Remove(Id());
    // Normally OnDisable already let go; this covers objects freed without their hooks.
    if (m_Registered) {
        PhysicsWorld& world = PhysicsWorld::Get();
        // The taken pairs are thrown away here, so this path delivers no exit notices, unlike
        // OnDisable().
        world.Notices().TakePairsOf(Id());
        DropFixtures(true);
        world.UnregisterCollider(*this);
        m_Registered = false;
    }
    PhysicsWorld::Get().ForgetCollider(Id());
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == m_IsTrigger) return;
    m_IsTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == m_Offset) return;
    m_Offset = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    m_Friction = std::max(0.0f, friction);
    // Set on the live fixtures without a rebuild; when there are none, Rebuild() picks up the
    // stored value later.
    for (b2Fixture* f : m_Fixtures) f->SetFriction(m_Friction);
}

void Collider2D::SetBounciness(float bounciness) {
    m_Bounciness = Mathf::Clamp01(bounciness);
    for (b2Fixture* f : m_Fixtures) f->SetRestitution(m_Bounciness);
}

const std::string& Collider2D::Tag() const {
    static const std::string none;
    return GetGameObject() ? GetGameObject()->Tag() : none;
}

bool Collider2D::CompareTag(const std::string& tag) const {
    return GetGameObject() && GetGameObject()->CompareTag(tag);
}

int Collider2D::Layer() const { return GetGameObject() ? GetGameObject()->Layer() : 0; }

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // While registered, this is the carrier recorded by the last Rebuild(), looked up by id
    // instead of through a kept pointer.
    if (m_Registered) return static_cast<Rigidbody2D*>(Object::Find(m_Rigidbody));
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    // Box2D's point test takes NaN for inside.
    if (m_Fixtures.empty() || !p.IsFinite()) return false;
    PhysicsWorld::Get().SyncTransforms();
    for (b2Fixture* f : m_Fixtures)
        if (f->TestPoint({p.x, p.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return PhysicsWorld::Get().Notices().IsTouching(Id(), other.Id());
}

void Collider2D::OnEnable() {
    m_Serial = PhysicsWorld::Get().RegisterCollider(*this);
    // Set before Sync(), which does nothing for an unregistered collider.
    m_Registered = true;
    Sync();
}

void Collider2D::OnDisable() {
    if (!m_Registered) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Let go of Box2D first: an exit handler may enable this collider again, and that must find
    // a clean collider to attach.
    std::vector<PhysicsNotices::Ended> ended = world.Notices().TakePairsOf(Id());
    DropFixtures(true);
    world.UnregisterCollider(*this);
    m_Registered = false;
    world.Notices().DeliverExits(ended);
}

void Collider2D::OnDestroy() { PhysicsWorld::Get().ForgetCollider(Id()); }

void Collider2D::ShapeChanged() {
    // Counted even while the world is locked: the version then stays ahead of m_BuiltVersion, and
    // the next Sync() outside the lock rebuilds.
    ++m_ShapeVersion;
    if (m_Registered && !PhysicsWorld::Get().IsLocked()) Sync();
}

Rigidbody2D* Collider2D::FindCarrier() const {
    // A Rigidbody2D without a b2Body is passed over, and the search goes on up the parents.
    for (const GameObject* g = GetGameObject(); g; g = g->Parent())
        if (auto* rb = g->GetComponent<Rigidbody2D>(); rb && rb->m_Body) return rb;
    return nullptr;
}

Affine2D Collider2D::SpaceIn(const Rigidbody2D* carrier) const {
    const GameObject& go = Owner();
    if (!carrier) return Affine2D::Scale(go.LossyScale());
    // Built from local values only, so a body turning in the world does not change the shapes.
    const GameObject* top = carrier->GetGameObject();
    Affine2D m;
    // Stops short of the carrier, whose position and rotation the body itself has; only its scale
    // is added after the loop. An unrotated child at local (1, 0) under a carrier of scale 2 thus
    // gets its origin at (2, 0).
    for (const GameObject* g = &go; g && g != top; g = g->Parent())
        m = m.Then(Affine2D::Local(g->LocalPosition(), g->LocalRotation(), g->LocalScale()));
    return m.Then(Affine2D::Scale(top->LossyScale()));
}

void Collider2D::Sync() {
    if (!m_Registered || !GetGameObject()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (world.IsLocked()) return;
    Rigidbody2D* carrier = FindCarrier();
    const Affine2D space = SpaceIn(carrier);
    b2Body* target = nullptr;
    if (carrier) {
        target = carrier->m_Body.get();
    } else {
        if (!m_OwnBody) {
            // Here m_Body can only be a rigidbody's. DropFixtures() also resets m_OwnBody, so it
            // has to run before the new body is made.
            if (m_Body) DropFixtures(true);
            m_OwnPose = BodyPose::Of(Owner());
            // A NaN or infinite pose starts the body at the origin; SyncPose() moves it once the
            // pose is finite.
            if (!m_OwnPose.Finite()) m_OwnPose = {};
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(m_OwnPose.x, m_OwnPose.y);
            def.angle = m_OwnPose.degrees * Mathf::Deg2Rad;
            def.userData.pointer = PackId(Id());
            m_OwnBody.reset(world.CreateBody(def));
        }
        target = m_OwnBody.get();
    }
    // Moving an object that has its own body changes none of these, as its map holds only scale;
    // moving it relative to a carrier changes the map and so rebuilds.
    if (target != m_Body || !(space == m_Space) || m_BuiltVersion != m_ShapeVersion) Rebuild(target, carrier, space);
    else if (Layer() != m_FilterLayer) Refilter();
}

void Collider2D::Rebuild(b2Body* body, Rigidbody2D* carrier, const Affine2D& space) {
    Rigidbody2D* old = static_cast<Rigidbody2D*>(Object::Find(m_Rigidbody));
    if (m_Body) {
        PhysicsWorld::WakeTouching(m_Body);
        for (b2Fixture* f : m_Fixtures) m_Body->DestroyFixture(f);
    }
    m_Fixtures.clear();
    if (old && old != carrier) {
        old->Forget(Id());
        old->UpdateMass();
    }
    // Has to follow the loop above, since m_Body may be this own body and destroying a body frees
    // its fixtures.
    if (carrier && m_OwnBody) m_OwnBody.reset();
    m_Body = body;
    m_Rigidbody = carrier ? carrier->Id() : ObjectId{};
    if (carrier && old != carrier) carrier->Remember(Id());

    ShapeList shapes;
    shapes.solid = !m_IsTrigger;
    BuildShapes(space, shapes);
    b2FixtureDef def;
    // Triggers weigh nothing, so a reach trigger does not move a body's centre of mass.
    def.density = m_IsTrigger ? 0.0f : 1.0f;
    def.friction = m_Friction;
    def.restitution = m_Bounciness;
    def.isSensor = m_IsTrigger;
    def.userData.pointer = PackId(Id());
    // CreateFixture copies the shape, so the list may go away after this call and def can be
    // reused.
    for (const b2PolygonShape& s : shapes.polygons) {
        def.shape = &s;
        m_Fixtures.push_back(body->CreateFixture(&def));
    }
    for (const b2CircleShape& s : shapes.circles) {
        def.shape = &s;
        m_Fixtures.push_back(body->CreateFixture(&def));
    }
    // Recorded even when no shape came out, so an empty collider is not rebuilt until something
    // changes.
    m_Space = space;
    m_BuiltVersion = m_ShapeVersion;
    m_FilterLayer = Layer();
    if (const std::string why = shapes.Problem(); !why.empty() && !m_WarnedEmpty) {
        // One warning per collider, however often a changing scale brings the problem back.
        m_WarnedEmpty = true;
        Log::Warning(ClassName() + " on \"" + Owner().Path() + "\" " + Explain(why) + "; " +
                     (m_Fixtures.empty() ? "it touches nothing" : "only the rest of it collides"));
    }
    if (carrier) carrier->UpdateMass();
    for (b2Fixture* f : m_Fixtures) PhysicsWorld::Get().WakeAround(f);
}

void Collider2D::DropFixtures(bool tellRigidbody) {
    if (m_Body) {
        PhysicsWorld::WakeTouching(m_Body);
        for (b2Fixture* f : m_Fixtures) m_Body->DestroyFixture(f);
    }
    m_Fixtures.clear();
    if (tellRigidbody)
        if (auto* rb = static_cast<Rigidbody2D*>(Object::Find(m_Rigidbody))) {
            rb->Forget(Id());
            rb->UpdateMass();
        }
    m_Rigidbody = {};
    m_Body = nullptr;
    m_OwnBody.reset();
    // m_ShapeVersion starts at 0 and only goes up, so -1 never matches and the next Sync() that
    // gets through rebuilds.
    m_BuiltVersion = -1;
}

void Collider2D::SyncPose() {
    if (!m_OwnBody || !GetGameObject()) return;
    const BodyPose pose = BodyPose::Of(Owner());
    // An object at a non-finite pose leaves its body at the last good one.
    if (pose == m_OwnPose || !pose.Finite()) return;
    m_OwnPose = pose;
    m_OwnBody->SetTransform({pose.x, pose.y}, pose.degrees * Mathf::Deg2Rad);
    PhysicsWorld::WakeTouching(m_OwnBody.get());
    for (b2Fixture* f : m_Fixtures) PhysicsWorld::Get().WakeAround(f);
}

void Collider2D::Refilter() {
    // Recorded so that the next Sync() sees no difference. The fixtures stay, and Box2D filters
    // their contacts again.
    m_FilterLayer = Layer();
    for (b2Fixture* f : m_Fixtures) {
        f->Refilter();
        PhysicsWorld::Get().WakeAround(f);
    }
}

}  // namespace pc
