/*
 * Compares each step's pairs with those kept from the step before and calls the matching enter,
 * stay and exit handlers. Update sorts the pairs into lists, replaces the kept maps and only then
 * runs game code, so a handler sees the new state and may change it. A pair is delivered to side 0
 * (a) and then side 1 (b), with ids looked up afresh. For a kept pair, a side's notified flag is
 * set as its enter goes out and decides whether it gets an exit, be it from Update or after
 * TakePairsOf.
 */
#include "platform/physics/PhysicsNotices.h"

#include <optional>
#include <string>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/scene/HookLabel.h"

namespace pc {
namespace {

Collider2D* FindCollider(ObjectId id) { return static_cast<Collider2D*>(Object::Find(id)); }

Vector2 BodyVelocity(const Collider2D& c) {
    const Rigidbody2D* rb = c.AttachedRigidbody();
    return rb ? rb->Velocity() : Vector2{};
}

// Describes the contact as self sees it. Exits pass a null info: no contacts, and the velocity
// comes from the bodies as they are now.
Collision2D MakeCollision(Collider2D& self, Collider2D& other, int side, const ContactInfo* info) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.AttachedRigidbody();
    c.otherRigidbody = self.AttachedRigidbody();
    c.gameObject = other.GetGameObject();
    if (info) {
        // The info is in pair order (a to b); side 0 is a.
        const float flip = side == 0 ? 1.0f : -1.0f;
        // Take a ball a falling at 5 m/s onto a resting ground b: the info holds b minus a, (0,
        // 5), and the normal (0, -1). Side 0 gets (0, 5) and the normal (0, 1); side 1 gets (0,
        // -5) and (0, -1).
        c.relativeVelocity = info->relativeVelocity * flip;
        const Vector2 normal = info->normal * -flip;
        for (int i = 0; i < info->pointCount; ++i)
            c.contacts.push_back({info->points[static_cast<std::size_t>(i)], normal});
    } else {
        c.relativeVelocity = BodyVelocity(other) - BodyVelocity(self);
    }
    return c;
}

// The components of an object whose class handles the notice.
void CollectComponents(const GameObject& go, FrameHooks::Bit hook, std::vector<ObjectId>& out) {
    for (const auto& c : go.Components())
        if (c->Overrides(hook)) out.push_back(c->Id());
}

// Both tables follow the order of Hook, as do the name tables in DeliverSide; hook must be 0 to 2.
FrameHooks::Bit HookBit(bool trigger, int hook) {
    static constexpr FrameHooks::Bit kTrigger[] = {FrameHooks::TriggerEnter, FrameHooks::TriggerStay,
                                                   FrameHooks::TriggerExit};
    static constexpr FrameHooks::Bit kCollision[] = {FrameHooks::CollisionEnter, FrameHooks::CollisionStay,
                                                     FrameHooks::CollisionExit};
    return (trigger ? kTrigger : kCollision)[hook];
}

}  // namespace

void PhysicsNotices::Update(StepContacts now) {
    struct Pending {
        ColliderPair pair;
        bool trigger;
        ContactInfo info;
    };
    std::vector<Ended> exits;
    std::vector<Pending> enters, stays, flashes;

    // A pair that was kept but is not in this step has ended. Its flags are copied out because the
    // maps are replaced before the exits are delivered.
    for (const auto& [pair, st] : m_Triggers)
        if (!now.triggers.count(pair)) exits.push_back({pair, true, {st.notified[0], st.notified[1]}});
    for (const auto& [pair, st] : m_Collisions)
        if (!now.collisions.count(pair)) exits.push_back({pair, false, {st.notified[0], st.notified[1]}});

    std::map<ColliderPair, PairState> triggers, collisions;
    for (const ColliderPair& pair : now.triggers) {
        auto it = m_Triggers.find(pair);
        const bool known = it != m_Triggers.end();
        triggers.emplace(pair, known ? it->second : PairState{});
        (known ? stays : enters).push_back({pair, true, {}});
    }
    for (const auto& [pair, info] : now.collisions) {
        auto it = m_Collisions.find(pair);
        const bool known = it != m_Collisions.end();
        // A known pair keeps its notified flags, a new one starts with both false; without the
        // carry-over it would lose its exit.
        PairState st = known ? it->second : PairState{};
        st.info = info;
        collisions.emplace(pair, st);
        if (known) {
            stays.push_back({pair, false, info});
        } else {
            auto impact = now.impacts.find(pair);
            // The scan ran after the solver had changed the velocities, so an enter prefers the
            // recorded impact: a ball landing at 5 m/s reports 5 even if it now rests.
            enters.push_back({pair, false, impact != now.impacts.end() ? impact->second : info});
        }
    }
    // A contact that began and ended within the one step still counts as a touch.
    for (const auto& [pair, info] : now.impacts)
        if (!now.collisions.count(pair) && !m_Collisions.count(pair)) flashes.push_back({pair, false, info});

    m_Triggers = std::move(triggers);
    m_Collisions = std::move(collisions);

    DeliverExits(exits);
    for (const Pending& e : enters) Enter(e.pair, e.trigger, e.info, true);
    for (const Pending& s : stays)
        for (int side = 0; side < 2; ++side) DeliverSide(side, s.pair, Hook::Stay, s.trigger, &s.info, true);
    // These pairs are in neither map, so mustStay is false and no flags are kept: both sides get
    // their enter, then both get an exit.
    for (const Pending& f : flashes) {
        Enter(f.pair, false, f.info, false);
        for (int side = 0; side < 2; ++side) DeliverSide(side, f.pair, Hook::Exit, false, nullptr, false);
    }
}

void PhysicsNotices::Enter(const ColliderPair& pair, bool trigger, const ContactInfo& info, bool mustStay) {
    for (int side = 0; side < 2; ++side) {
        if (mustStay) {
            // Looked up again for each side: the first side's handlers may have ended the pair.
            auto it = Map(trigger).find(pair);
            if (it == Map(trigger).end()) return;
            // Set before the handlers run. If side 0's handler has the pair taken by TakePairsOf,
            // the flags come out as {true, false}: side 0 gets its exit, and side 1, which had no
            // enter, gets neither.
            it->second.notified[side] = true;
        }
        DeliverSide(side, pair, Hook::Enter, trigger, &info, mustStay);
    }
}

std::vector<PhysicsNotices::Ended> PhysicsNotices::TakePairsOf(ObjectId collider) {
    std::vector<Ended> out;
    for (bool trigger : {true, false}) {
        auto& map = Map(trigger);
        for (auto it = map.begin(); it != map.end();) {
            if (it->first.Has(collider)) {
                // Copied before the erase destroys the entry. With the pair gone from the map,
                // handlers run by DeliverExits no longer see it as touching.
                out.push_back({it->first, trigger, {it->second.notified[0], it->second.notified[1]}});
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }
    return out;
}

void PhysicsNotices::DeliverExits(const std::vector<Ended>& ended) {
    for (const Ended& e : ended)
        for (int side = 0; side < 2; ++side)
            if (e.notified[side]) DeliverSide(side, e.pair, Hook::Exit, e.trigger, nullptr, false);
}

bool PhysicsNotices::IsTouching(ObjectId a, ObjectId b) const {
    ColliderPair pair = ColliderPair::Of(a, b);
    return m_Triggers.count(pair) > 0 || m_Collisions.count(pair) > 0;
}

// Drops the pairs without telling anyone: no exit follows.
void PhysicsNotices::Clear() {
    m_Triggers.clear();
    m_Collisions.clear();
}

void PhysicsNotices::DeliverSide(int side, const ColliderPair& pair, Hook hook, bool trigger, const ContactInfo* info,
                                 bool mustStay) {
    const ObjectId selfId = side == 0 ? pair.a : pair.b;
    const ObjectId otherId = side == 0 ? pair.b : pair.a;
    Collider2D* self = FindCollider(selfId);
    if (!self || !self->GetGameObject()) return;

    // Ids first: handlers may add, remove or destroy components and objects while we walk.
    std::vector<ObjectId> receivers;
    GameObject* own = self->GetGameObject();
    const FrameHooks::Bit bit = HookBit(trigger, static_cast<int>(hook));
    CollectComponents(*own, bit, receivers);
    // A collider on another object than its body also reports to the object carrying the body.
    // When both are the same object this is skipped, or each component would be called twice.
    if (Rigidbody2D* rb = self->AttachedRigidbody(); rb && rb->GetGameObject() && rb->GetGameObject() != own)
        CollectComponents(*rb->GetGameObject(), bit, receivers);
    if (receivers.empty()) return;

    static const char* const kTrigger[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    static const char* const kCollision[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
    const char* hookName = (trigger ? kTrigger : kCollision)[static_cast<int>(hook)];

    // One collision for every receiver of this side, made again only if a handler changed the
    // colliders it describes.
    std::optional<Collision2D> collision;
    const Collider2D* madeFor[2] = {nullptr, nullptr};
    for (ObjectId id : receivers) {
        self = FindCollider(selfId);
        Collider2D* other = FindCollider(otherId);
        if (!self || !other) return;
        // An earlier receiver may have ended the pair, and enter or stay must not follow its exit.
        // Exits pass mustStay false, as their pair has already left the map.
        if (mustStay && !Map(trigger).count(pair)) return;
        auto* c = static_cast<Component*>(Object::Find(id));
        // A missing receiver is passed over and the rest go on; a missing collider above ends the
        // whole side.
        if (!c || c->IsBeingRemoved()) continue;
        GameObject* go = c->GetGameObject();
        if (!go || !go->ActiveInHierarchy() || go->IsDestroying()) continue;
        const HookLabel where(*c, hookName);
        if (trigger) {
            Guarded(where, [&] {
                switch (hook) {
                    case Hook::Enter: c->OnTriggerEnter2D(*other); break;
                    case Hook::Stay: c->OnTriggerStay2D(*other); break;
                    case Hook::Exit: c->OnTriggerExit2D(*other); break;
                }
            });
        } else {
            if (!collision || madeFor[0] != self || madeFor[1] != other) {
                collision = MakeCollision(*self, *other, side, info);
                madeFor[0] = self;
                madeFor[1] = other;
            }
            Guarded(where, [&] {
                switch (hook) {
                    case Hook::Enter: c->OnCollisionEnter2D(*collision); break;
                    case Hook::Stay: c->OnCollisionStay2D(*collision); break;
                    case Hook::Exit: c->OnCollisionExit2D(*collision); break;
                }
            });
        }
    }
}

}  // namespace pc
