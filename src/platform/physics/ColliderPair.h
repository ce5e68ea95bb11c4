#pragma once
#include <cstdint>
#include <tuple>

#include "platform/scene/ObjectId.h"

namespace pc {

/// Two colliders, lower id first, so a pair has one key whichever side reports it.
struct ColliderPair {
    ObjectId a;
    ObjectId b;

    static bool Less(ObjectId x, ObjectId y) { return std::tie(x.slot, x.generation) < std::tie(y.slot, y.generation); }
    static ColliderPair Of(ObjectId x, ObjectId y) { return Less(y, x) ? ColliderPair{y, x} : ColliderPair{x, y}; }
    bool Has(ObjectId id) const { return a == id || b == id; }
    ObjectId OtherThan(ObjectId id) const { return a == id ? b : a; }
    bool operator<(const ColliderPair& o) const {
        return std::tie(a.slot, a.generation, b.slot, b.generation) <
               std::tie(o.a.slot, o.a.generation, o.b.slot, o.b.generation);
    }
    bool operator==(const ColliderPair&) const = default;
};

static_assert(sizeof(std::uintptr_t) >= 8, "object ids are packed into Box2D user data");

/// Box2D user data carries object ids, never pointers: a stale id simply finds nothing.
inline std::uintptr_t PackId(ObjectId id) { return (std::uintptr_t(id.slot) << 32) | id.generation; }
inline ObjectId UnpackId(std::uintptr_t v) {
    return ObjectId{static_cast<std::uint32_t>(v >> 32), static_cast<std::uint32_t>(v & 0xffffffffu)};
}

}  // namespace pc
