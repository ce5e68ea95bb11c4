#pragma once
#include <cstdint>
#include <functional>

namespace pc {

/// A weak identity: a slot in the object table and the generation that slot had when the object
/// was made. A destroyed object's slot gets a new generation, so old ids stop matching.
struct ObjectId {
    std::uint32_t slot = 0;  ///< 0 is never used, so a default id is empty
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return slot == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace pc

template <>
struct std::hash<pc::ObjectId> {
    std::size_t operator()(const pc::ObjectId& id) const noexcept {
        return (std::size_t(id.generation) << 32) ^ id.slot;
    }
};
