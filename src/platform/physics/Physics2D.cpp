/*
 * Answers point and ray queries against the Box2D world and passes settings on to PhysicsWorld.
 * Box2D reports candidate fixtures to a callback object, and Accept maps each to its live collider
 * or drops it by layer and trigger setting. Raycast asks OverlapPoint first; that call also brings
 * bodies up to date with moved objects, so the ray needs no sync of its own.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderPair.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace pc {
namespace {

// Stands in for longer or infinite distances. An infinite reach would put the ray's end at
// infinity, or at NaN on an axis where the direction is 0.
constexpr float kLongestRay = 1e5f;

// The range check comes first because shifting by a negative count or by 32 and more is undefined.
// With DefaultRaycastLayers bit 2 is clear, so layer 2 gives 0 and layer 3 gives 1.
bool InMask(const Collider2D& c, int layerMask) {
    const int layer = c.Layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

/// Accepts a fixture for a query: it belongs to a live collider in the mask, and is solid unless
/// queries hit triggers.
Collider2D* Accept(b2Fixture* f, int layerMask) {
    auto* c = static_cast<Collider2D*>(Object::Find(UnpackId(f->GetUserData().pointer)));
    if (!c || !c->GetGameObject()) return nullptr;
    if (f->IsSensor() && !PhysicsWorld::Get().QueriesHitTriggers()) return nullptr;
    return InMask(*c, layerMask) ? c : nullptr;
}

class PointQuery : public b2QueryCallback {
public:
    PointQuery(Vector2 p, int mask) : m_Point(p.x, p.y), m_Mask(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        try {
            // Box2D offers fixtures by their enlarged bounding boxes, so the exact shape test
            // decides.
            if (!f->TestPoint(m_Point)) return true;
            Collider2D* c = Accept(f, m_Mask);
            if (c && std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
            return true;
        } catch (...) {
            return false;
        }
    }
    std::vector<Collider2D*> hits;

private:
    b2Vec2 m_Point;
    int m_Mask;
};

class RayQuery : public b2RayCastCallback {
public:
    explicit RayQuery(int mask) : m_Mask(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = Accept(f, m_Mask);
        if (!c) return -1;  // look through it
        // Reports come in no fixed order. Returning the fraction clips the ray there: after a hit
        // at 0.6 only nearer fixtures matter, and one at 0.3 replaces it.
        if (!hit || fraction < hitFraction) {
            hit = c;
            hitPoint = point;
            hitNormal = normal;
            hitFraction = fraction;
        }
        return fraction;
    }
    Collider2D* hit = nullptr;
    b2Vec2 hitPoint{0, 0};
    b2Vec2 hitNormal{0, 0};
    float hitFraction = 1;

private:
    int m_Mask;
};

}  // namespace

Vector2 Physics2D::Gravity() { return PhysicsWorld::Get().Gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    // Box2D's point test takes NaN for inside: a point that is not finite is nowhere.
    if (!point.IsFinite()) return {};
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncTransforms();
    PointQuery q(point, layerMask);
    b2AABB box;
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    world.B2().QueryAABB(&q, box);
    // The serial makes the order independent of Box2D's tree. Given a trigger and a solid at z 0
    // and a trigger at z -1, the z -1 trigger comes first, then the solid, then the other trigger.
    std::stable_sort(q.hits.begin(), q.hits.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->Owner().Position().z, zb = b->Owner().Position().z;
        if (za != zb) return za < zb;
        if (a->IsTrigger() != b->IsTrigger()) return !a->IsTrigger();
        return a->m_Serial < b->m_Serial;
    });
    return q.hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D out;
    if (!origin.IsFinite() || !direction.IsFinite() || std::isnan(distance)) return out;
    const float length = direction.Magnitude();
    const Vector2 dir = length > 0 ? direction / length : Vector2{};
    // Box2D's ray test misses a shape that contains the origin, hence the point query. It runs
    // before the length checks so that a zero direction or distance still finds what is here.
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
        out.collider = inside;
        out.point = origin;
        out.normal = -dir;
        return out;
    }
    if (!(length > 0) || !(distance > 0)) return out;
    const float reach = std::min(distance, kLongestRay);
    RayQuery q(layerMask);
    const b2Vec2 p1(origin.x, origin.y);
    const b2Vec2 p2(origin.x + dir.x * reach, origin.y + dir.y * reach);
    PhysicsWorld::Get().B2().RayCast(&q, p1, p2);
    if (!q.hit) return out;
    out.collider = q.hit;
    out.point = {q.hitPoint.x, q.hitPoint.y};
    out.normal = {q.hitNormal.x, q.hitNormal.y};
    out.distance = q.hitFraction * reach;
    // The fraction is of the distance asked for, not of the capped reach: with 200000 asked, a hit
    // halfway along the 100000 reach is at 50000 and gives 0.25. An infinite distance gives 0.
    out.fraction = std::isfinite(distance) ? out.distance / distance : 0.0f;
    return out;
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b) {
        Log::Error("Physics2D.IgnoreCollision: both colliders are needed");
        return;
    }
    PhysicsWorld::Get().IgnoreCollision(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    return a && b && PhysicsWorld::Get().IsCollisionIgnored(*a, *b);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

bool Physics2D::QueriesHitTriggers() { return PhysicsWorld::Get().QueriesHitTriggers(); }

void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace pc
