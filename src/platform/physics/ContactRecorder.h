#pragma once
#include <map>

#include <box2d/box2d.h>

#include "platform/physics/ContactInfo.h"

namespace pc {

class PhysicsWorld;

/// Listens to Box2D inside the step. It only records which solid pairs began touching, with the
/// velocities before the solver acted, and filters pairs by the layer matrix and ignored pairs.
/// No game code runs here and nothing throws out of it; notices are made after the step.
class ContactRecorder : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(const PhysicsWorld& world) : m_World(world) {}

    void BeginStep();
    std::map<ColliderPair, ContactInfo> EndStep();

    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    /// The pair and geometry of a solid contact; false for sensors and fixtures without a collider.
    static bool Read(b2Contact* contact, ColliderPair& pair, ContactInfo& info);

private:
    const PhysicsWorld& m_World;
    bool m_Recording = false;
    std::map<ColliderPair, ContactInfo> m_Impacts;
};

}  // namespace pc
