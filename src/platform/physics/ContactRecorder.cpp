#include "platform/physics/ContactRecorder.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace pc {

void ContactRecorder::BeginStep() {
    m_Impacts.clear();
    m_Recording = true;
}

std::map<ColliderPair, ContactInfo> ContactRecorder::EndStep() {
    m_Recording = false;
    return std::move(m_Impacts);
}

bool ContactRecorder::Read(b2Contact* contact, ColliderPair& pair, ContactInfo& info) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return false;
    const ObjectId ia = UnpackId(fa->GetUserData().pointer);
    const ObjectId ib = UnpackId(fb->GetUserData().pointer);
    if (ia.IsNull() || ib.IsNull() || ia == ib) return false;
    pair = ColliderPair::Of(ia, ib);
    const bool swapped = !(pair.a == ia);

    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    const b2Body* ba = fa->GetBody();
    const b2Body* bb = fb->GetBody();
    b2Vec2 rel(0, 0);
    for (int i = 0; i < n; ++i) {
        rel += bb->GetLinearVelocityFromWorldPoint(wm.points[i]) - ba->GetLinearVelocityFromWorldPoint(wm.points[i]);
        info.AddPoint({wm.points[i].x, wm.points[i].y});
    }
    if (n > 0) rel *= 1.0f / static_cast<float>(n);
    else rel = bb->GetLinearVelocity() - ba->GetLinearVelocity();
    b2Vec2 normal = wm.normal;
    if (swapped) {
        rel = -rel;
        normal = -normal;
    }
    info.relativeVelocity = {rel.x, rel.y};
    info.normal = {normal.x, normal.y};
    return true;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    // Box2D also ends contacts outside the step (fixtures destroyed, body types changed); those are
    // seen by comparing the touching pairs after each step instead.
    if (!m_Recording) return;
    try {
        ColliderPair pair;
        ContactInfo info;
        if (Read(contact, pair, info)) m_Impacts.try_emplace(pair, info);
    } catch (...) {
        // Out of memory inside Box2D's callback: drop the record rather than unwind through C++ frames we don't own.
    }
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers are found by our own overlap pass, for every body type; Box2D only solves solids.
    if (a->IsSensor() || b->IsSensor()) return false;
    const ObjectId ia = UnpackId(a->GetUserData().pointer);
    const ObjectId ib = UnpackId(b->GetUserData().pointer);
    const auto* ca = static_cast<const Collider2D*>(Object::Find(ia));
    const auto* cb = static_cast<const Collider2D*>(Object::Find(ib));
    if (!ca || !cb || !ca->GetGameObject() || !cb->GetGameObject()) return false;
    return m_World.LayersCollide(ca->Layer(), cb->Layer()) && !m_World.IsIgnored(ia, ib);
}

}  // namespace pc
