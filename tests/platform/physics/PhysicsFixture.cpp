/*
 * Implements the recording probe and the object builder shared by the physics tests. Notices reach
 * the probe, which logs them as text and then runs an optional callback, while the fixture builds
 * the objects and drives frames until enough physics steps have passed.
 */
#include "PhysicsFixture.h"

#include <box2d/box2d.h>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/World.h"

namespace pc {

PC_REGISTER(Probe) {}

// Matches from the start of a line, so "CollisionExit" counts exits from every object and
// "CollisionStay:Ground" just those stays whose object name begins with Ground.
int Probe::Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& line : m_Log)
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

// Searches the whole line, so an object whose name contains "Stay" would vanish from the result
// too.
Lines Probe::Changes() const {
    Lines out;
    for (const auto& line : m_Log)
        if (line.find("Stay") == std::string::npos) out.push_back(line);
    return out;
}

void Probe::Note(const std::string& what, Collider2D& other) {
    m_Log.push_back(what + ":" + other.Owner().Name());
    if (m_Then) m_Then(what, other);
}

void Probe::NoteCollision(const std::string& what, const Collision2D& c) {
    m_Log.push_back(what + ":" + c.gameObject->Name());
    // Stored before the callback runs, so the callback can read this hit as m_Collisions.back().
    m_Collisions.push_back({what, c});
    if (m_Then) m_Then(what, *c.collider);
}

void PhysicsTest::SetUp() {
    EngineFixture::SetUp();
    PhysicsWorld::Get();  // made by the first test; the engine's reset clears it for the others
}

void PhysicsTest::TearDown() {
    World::Get().ForEachRoot([](GameObject& root) {
        for (Probe* p : root.GetComponentsInChildren<Probe>(true)) p->m_Then = nullptr;
    });
    EngineFixture::TearDown();
    EXPECT_EQ(PhysicsWorld::Get().B2().GetBodyCount(), 0) << "every body goes with its component";
}

GameObject* PhysicsTest::Make(const Desc& s) {
    GameObject* go = GameObject::Create(s.name, s.parent);
    go->SetPosition(s.position);
    go->SetTag(s.tag);
    if (s.body != BodyKind::None) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(s.body == BodyKind::Dynamic     ? RigidbodyType2D::Dynamic
                        : s.body == BodyKind::Kinematic ? RigidbodyType2D::Kinematic
                                                        : RigidbodyType2D::Static);
    }
    Collider2D* c;
    // A radius above zero selects the circle, and the box size is then ignored.
    if (s.radius > 0) {
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(s.radius);
        c = circle;
    } else {
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(s.box);
        c = box;
    }
    c->SetIsTrigger(s.trigger);
    go->AddComponent<Probe>();
    return go;
}

// A frame may run no step at all, hence counting steps rather than frames. The guard ends the loop
// if physics stands still: for n = 1 it gives up after 20 frames, without reporting a failure.
void PhysicsTest::Steps(int n) {
    const long long target = PhysicsWorld::Get().StepCount() + n;
    for (int guard = 0; guard < 10 * n + 10 && PhysicsWorld::Get().StepCount() < target; ++guard) Frames(1);
}

}  // namespace pc
