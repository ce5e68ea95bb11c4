/*
 * Owns the Box2D world and drives it once per fixed step: colliders and bodies are synced in,
 * Box2D runs with the recorder listening, the bodies finish their step, and the touching and
 * overlapping pairs are gathered and handed to PhysicsNotices. Handlers run in that last call,
 * when Box2D is no longer locked. Colliders and bodies are listed by id and looked up at each use,
 * so one that is gone is skipped. The layer masks and ignored pairs are consulted by both Box2D's
 * filter and the trigger scan, which holds solids and triggers to the same rules.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PhysicsNotices.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The cast is unchecked: id must have been stored for an object of type T.
template <class T>
T* Find(ObjectId id) {
    return static_cast<T*>(Object::Find(id));
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

/// Finds trigger pairs for one fixture of a moving body: Box2D makes no contact between
/// kinematic and static bodies, so overlaps are tested here for every body type.
class TriggerQuery : public b2QueryCallback {
public:
    TriggerQuery(const PhysicsWorld& world, std::set<ColliderPair>& out) : m_World(world), m_Out(out) {}
    void Set(b2Fixture* fixture, const Collider2D* collider) {
        m_Fixture = fixture;
        m_Collider = collider;
        m_Id = collider->Id();
    }
    bool ReportFixture(b2Fixture* other) override {
        try {
            if (other->GetBody() == m_Fixture->GetBody()) return true;
            if (!m_Fixture->IsSensor() && !other->IsSensor()) return true;
            const ObjectId otherId = UnpackId(other->GetUserData().pointer);
            if (otherId.IsNull() || otherId == m_Id) return true;
            const ColliderPair pair = ColliderPair::Of(m_Id, otherId);
            // When both bodies move, the pair turns up from each side; the second time skips the
            // overlap test.
            if (m_Out.count(pair)) return true;
            const auto* oc = Find<const Collider2D>(otherId);
            if (!oc || !oc->GetGameObject()) return true;
            if (!m_World.LayersCollide(m_Collider->Layer(), oc->Layer()) || m_World.IsIgnored(m_Id, otherId))
                return true;
            // The query matches enlarged bounding boxes, so only this test shows whether the
            // shapes really overlap.
            if (b2TestOverlap(m_Fixture->GetShape(), 0, other->GetShape(), 0, m_Fixture->GetBody()->GetTransform(),
                              other->GetBody()->GetTransform()))
                m_Out.insert(pair);
            return true;
        } catch (...) {
            return false;  // never unwind through Box2D
        }
    }

private:
    const PhysicsWorld& m_World;
    std::set<ColliderPair>& m_Out;
    b2Fixture* m_Fixture = nullptr;
    const Collider2D* m_Collider = nullptr;
    ObjectId m_Id;
};

class WakeQuery : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* f) override {
        if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

void BodyDeleter::operator()(b2Body* body) const noexcept { PhysicsWorld::Get().DestroyBody(body); }

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components freed late must still find the b2World their bodies live in.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld()
    : m_World(std::make_unique<b2World>(b2Vec2(DefaultGravity.x, DefaultGravity.y))),
      m_Recorder(std::make_unique<ContactRecorder>(*this)),
      m_Notices(std::make_unique<PhysicsNotices>()) {
    // Box2D keeps these as raw pointers and does not own them, so m_Recorder must live as long as
    // the world uses it.
    m_World->SetContactListener(m_Recorder.get());
    m_World->SetContactFilter(m_Recorder.get());
    m_LayerMasks.fill(0xffffffffu);
    Engine::Get().AddSystem(Phase::Physics, "physics", [this] { Step(Time::FixedDeltaTime()); });
    Engine::Get().AddSystem(Phase::Render, "bodies between steps",
                            [this] { ShowBetweenSteps(Time::FixedStepFraction()); });
    Engine::Get().AddSystem(Phase::Render, "bodies back to their steps", [this] { ShowAtSteps(); });
    Engine::Get().AddTestReset([this] { ResetForTests(); });
}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::Gravity() const {
    b2Vec2 g = m_World->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    m_World->SetGravity({gravity.x, gravity.y});
    // Box2D applies no gravity to a sleeping body, so one at rest would ignore the change until
    // something woke it.
    for (b2Body* b = m_World->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

bool PhysicsWorld::IsLocked() const { return m_World->IsLocked(); }

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return;
    const ColliderPair pair = ColliderPair::Of(a.Id(), b.Id());
    if (ignore) m_Ignored.insert(pair);
    else m_Ignored.erase(pair);
    // Has the new rule applied to contacts that already exist, not just to later ones.
    a.Refilter();
    b.Refilter();
}

bool PhysicsWorld::IsCollisionIgnored(const Collider2D& a, const Collider2D& b) const {
    return IsIgnored(a.Id(), b.Id());
}

bool PhysicsWorld::IsIgnored(ObjectId a, ObjectId b) const {
    return !m_Ignored.empty() && m_Ignored.count(ColliderPair::Of(a, b)) > 0;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    if (ignore) {
        // Both rows are written so that LayersCollide can read just one. Ignoring 3 and 5 clears
        // bit 5 of row 3 and bit 3 of row 5; when a equals b, both lines clear the same bit.
        m_LayerMasks[a] &= ~(1u << b);
        m_LayerMasks[b] &= ~(1u << a);
    } else {
        m_LayerMasks[a] |= 1u << b;
        m_LayerMasks[b] |= 1u << a;
    }
    RefilterAll();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    // An invalid layer collides with everything; the check also keeps the index and the shift in
    // range.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    return (m_LayerMasks[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

void PhysicsWorld::RefilterAll() {
    for (ObjectId id : m_Colliders)
        if (auto* c = Find<Collider2D>(id)) c->Refilter();
}

// The serial grows with each registration, so OverlapPointAll can use it to break ties in favour
// of the collider registered first.
std::uint64_t PhysicsWorld::RegisterCollider(Collider2D& c) {
    m_Colliders.push_back(c.Id());
    return m_NextSerial++;
}

void PhysicsWorld::UnregisterCollider(Collider2D& c) { std::erase(m_Colliders, c.Id()); }

// Separate from UnregisterCollider, which leaves the ignored pairs in place for a collider that
// registers again.
void PhysicsWorld::ForgetCollider(ObjectId c) {
    std::erase_if(m_Ignored, [c](const ColliderPair& p) { return p.Has(c); });
}

void PhysicsWorld::RegisterBody(Rigidbody2D& rb) { m_Bodies.push_back(rb.Id()); }

void PhysicsWorld::UnregisterBody(Rigidbody2D& rb) { std::erase(m_Bodies, rb.Id()); }

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) { return m_World->CreateBody(&def); }

// Takes null. Box2D does not allow a body to be destroyed while the world is locked in a step.
void PhysicsWorld::DestroyBody(b2Body* body) noexcept {
    if (body) m_World->DestroyBody(body);
}

void PhysicsWorld::WakeTouching(b2Body* body) {
    if (!body) return;
    // Box2D makes a contact once the enlarged boxes overlap, so near neighbours are woken too.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
        if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
}

void PhysicsWorld::WakeAround(b2Fixture* fixture) {
    // A disabled body has no boxes in the broad phase, so GetAABB(0) would have nothing to read.
    if (!fixture || !fixture->GetBody()->IsEnabled()) return;
    WakeQuery q;
    m_World->QueryAABB(&q, fixture->GetAABB(0));
}

void PhysicsWorld::SyncTransforms() {
    if (IsLocked()) return;
    const std::vector<ObjectId> colliders = m_Colliders;
    for (ObjectId id : colliders)
        if (auto* c = Find<Collider2D>(id)) {
            // Colliders that have a body only get their pose here; Step runs the full Sync for all
            // of them.
            if (!c->m_Body) c->Sync();
            c->SyncPose();
        }
    const std::vector<ObjectId> bodies = m_Bodies;
    for (ObjectId id : bodies)
        if (auto* rb = Find<Rigidbody2D>(id)) rb->SyncPose();
}

void PhysicsWorld::Step(float dt) {
    ++m_StepCount;
    // Snapshots: syncing never runs game code, but a collider may attach to or leave a body.
    const std::vector<ObjectId> colliders = m_Colliders;
    for (ObjectId id : colliders)
        if (auto* c = Find<Collider2D>(id)) {
            c->Sync();
            c->SyncPose();
        }
    const std::vector<ObjectId> bodies = m_Bodies;
    for (ObjectId id : bodies)
        if (auto* rb = Find<Rigidbody2D>(id)) rb->BeginStep(dt);

    m_Recorder->BeginStep();
    m_World->Step(dt, kVelocityIterations, kPositionIterations);
    StepContacts now;
    now.impacts = m_Recorder->EndStep();

    for (ObjectId id : bodies)
        if (auto* rb = Find<Rigidbody2D>(id)) rb->EndStep();

    // The list is emptied before the loop, so an id deferred again meanwhile would wait for the
    // next step instead of changing the list being walked.
    const std::vector<ObjectId> deferred = std::exchange(m_Deferred, {});
    for (ObjectId id : deferred)
        if (auto* rb = Find<Rigidbody2D>(id); rb && rb->IsActiveAndEnabled() && !rb->HasBody()) rb->CreateBody();

    ScanCollisions(now.collisions);
    ScanTriggers(now.triggers);
    m_Notices->Update(std::move(now));
}

void PhysicsWorld::ShowBetweenSteps(float fraction) {
    // Parents before children (creation order), and back again the other way.
    for (ObjectId id : m_Bodies)
        if (auto* rb = Find<Rigidbody2D>(id)) rb->ShowBetweenSteps(fraction);
}

void PhysicsWorld::ShowAtSteps() {
    for (auto it = m_Bodies.rbegin(); it != m_Bodies.rend(); ++it)
        if (auto* rb = Find<Rigidbody2D>(*it)) rb->ShowAtStep();
}

void PhysicsWorld::ScanCollisions(std::map<ColliderPair, ContactInfo>& out) {
    for (b2Contact* c = m_World->GetContactList(); c; c = c->GetNext()) {
        // The list also holds pairs whose boxes overlap but whose shapes do not touch.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        ColliderPair pair;
        ContactInfo info;
        if (!ContactRecorder::Read(c, pair, info)) continue;
        // Several contacts can join the same two colliders. The first sets velocity and normal,
        // the others add points up to ContactInfo's four: 2 and 2 give 4, and a third contact adds
        // none.
        auto [it, inserted] = out.try_emplace(pair, info);
        if (!inserted)
            for (int i = 0; i < info.pointCount; ++i) it->second.AddPoint(info.points[static_cast<std::size_t>(i)]);
    }
}

void PhysicsWorld::ScanTriggers(std::set<ColliderPair>& out) {
    TriggerQuery query(*this, out);
    for (ObjectId id : m_Bodies) {
        auto* rb = Find<Rigidbody2D>(id);
        b2Body* body = rb ? rb->m_Body.get() : nullptr;
        // Sleeping bodies are scanned as well: a pair left out here would be taken by Update as
        // ended. A disabled body has no boxes to query.
        if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const auto* c = Find<const Collider2D>(UnpackId(f->GetUserData().pointer));
            if (!c || !c->GetGameObject()) continue;
            query.Set(f, c);
            m_World->QueryAABB(&query, f->GetAABB(0));
        }
    }
}

// Kept pairs are dropped without exit notices. Registered colliders and bodies and the serial
// counter are left as they are.
void PhysicsWorld::ResetForTests() {
    m_Notices->Clear();
    m_Ignored.clear();
    m_Deferred.clear();
    m_LayerMasks.fill(0xffffffffu);
    m_QueriesHitTriggers = true;
    m_World->SetGravity({DefaultGravity.x, DefaultGravity.y});
    m_StepCount = 0;
}

}  // namespace pc
