#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/ColliderPair.h"
#include "platform/physics/ContactInfo.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2BodyDef;

namespace pc {

class Collider2D;
class ContactRecorder;
class PhysicsNotices;
class Rigidbody2D;

/// Owns the b2World and runs one step inside every fixed step of the frame (after FixedUpdate):
/// colliders and bodies catch up with objects moved in code, the world steps (8 velocity and 3
/// position iterations), moving bodies write back to their objects, then trigger and collision
/// notices are delivered; bodies are drawn between their last two steps. Call Get() once at
/// start-up so the step is installed.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    static constexpr Vector2 DefaultGravity{0, -9.81f};
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);
    bool IsCollisionIgnored(const Collider2D& a, const Collider2D& b) const;
    /// Layers 0..31; affects solid contacts and triggers alike.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool LayersCollide(int layerA, int layerB) const;
    bool IsIgnored(ObjectId a, ObjectId b) const;
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }

    /// Brings bodies to where their objects stand now; queries call it first.
    void SyncTransforms();
    /// One step of dt seconds (the frame loop runs it in each fixed step).
    void Step(float dt);
    long long StepCount() const { return m_StepCount; }
    /// For drawing (the render phase runs these around the renderer): every body that moved in
    /// the last step is shown `fraction` of the way from where it stood before the step to where
    /// the step left it, so motion stays even however the display's frames fall between the
    /// 50 Hz steps; a body moved by code since the step is shown where it is. ShowAtSteps puts
    /// each object back exactly where the step (or the code) left it.
    void ShowBetweenSteps(float fraction);
    void ShowAtSteps();
    /// Back to the defaults: gravity, layer matrix, ignored pairs, queries hitting triggers.
    void ResetForTests();

    // For the physics components and queries.
    b2World& B2() { return *m_World; }
    bool IsLocked() const;
    PhysicsNotices& Notices() { return *m_Notices; }
    std::uint64_t RegisterCollider(Collider2D& c);
    void UnregisterCollider(Collider2D& c);
    /// Drops what the world keeps about a collider that is going away (its ignored pairs).
    void ForgetCollider(ObjectId c);
    void RegisterBody(Rigidbody2D& rb);
    void UnregisterBody(Rigidbody2D& rb);
    /// A body asked for while Box2D is locked is made right after the step.
    void DeferBodyCreation(ObjectId rb) { m_Deferred.push_back(rb); }
    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body) noexcept;
    /// Wakes the bodies touching body (a support moved or vanished under them).
    static void WakeTouching(b2Body* body);
    /// Wakes the bodies whose shapes overlap the fixture's box (a new or re-filtered shape).
    void WakeAround(b2Fixture* fixture);

private:
    PhysicsWorld();
    ~PhysicsWorld();
    void ScanCollisions(std::map<ColliderPair, ContactInfo>& out);
    void ScanTriggers(std::set<ColliderPair>& out);
    void RefilterAll();

    std::unique_ptr<b2World> m_World;
    std::unique_ptr<ContactRecorder> m_Recorder;
    std::unique_ptr<PhysicsNotices> m_Notices;
    std::vector<ObjectId> m_Colliders;  ///< registration order
    std::vector<ObjectId> m_Bodies;     ///< rigidbodies with a body, creation order
    std::vector<ObjectId> m_Deferred;
    std::set<ColliderPair> m_Ignored;
    std::array<std::uint32_t, 32> m_LayerMasks{};
    bool m_QueriesHitTriggers = true;
    std::uint64_t m_NextSerial = 1;
    long long m_StepCount = 0;
};

}  // namespace pc
