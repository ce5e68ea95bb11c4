#pragma once
#include <map>
#include <vector>

#include "platform/physics/ContactInfo.h"

namespace pc {

class Collider2D;

/// Turns the pairs found by each step into enter / stay / exit notices and delivers them to the
/// components of both objects (and of a carrying rigidbody's object). Pairs are kept by collider
/// ids, so a collider destroyed during a notice is skipped, never touched.
class PhysicsNotices {
public:
    struct Ended {
        ColliderPair pair;
        bool trigger = false;
        bool notified[2] = {false, false};
    };

    /// Compares the step's pairs with the current ones and delivers: exits, then enters, then stays.
    void Update(StepContacts now);
    /// Removes every pair of the collider (it is being disabled); deliver them with DeliverExits.
    std::vector<Ended> TakePairsOf(ObjectId collider);
    void DeliverExits(const std::vector<Ended>& ended);
    bool IsTouching(ObjectId a, ObjectId b) const;
    std::size_t PairCount() const { return m_Triggers.size() + m_Collisions.size(); }
    void Clear();

private:
    struct PairState {
        bool notified[2] = {false, false};  ///< each side has had its enter, so it may get an exit
        ContactInfo info;
    };
    enum class Hook { Enter, Stay, Exit };

    std::map<ColliderPair, PairState>& Map(bool trigger) { return trigger ? m_Triggers : m_Collisions; }
    void Enter(const ColliderPair& pair, bool trigger, const ContactInfo& info, bool mustStay);
    void DeliverSide(int side, const ColliderPair& pair, Hook hook, bool trigger, const ContactInfo* info,
                     bool mustStay);

    std::map<ColliderPair, PairState> m_Triggers;
    std::map<ColliderPair, PairState> m_Collisions;
};

}  // namespace pc
