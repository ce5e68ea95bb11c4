/*
 * Keeps the process-wide table behind weak ids. The constructor takes the most recently freed slot
 * or appends one, and the destructor empties its slot and raises the generation before offering it
 * for reuse. So after the object at slot 1, generation 1 is destroyed, the next one gets slot 1,
 * generation 2, and Find with the old id gives null.
 */
#include "platform/scene/Object.h"

namespace pc {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

// Built on first use, so an object constructed during static initialisation finds the table ready.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

Object::Object() {
    Table& t = TheTable();
    std::uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[slot].object = this;
    m_Id = ObjectId{slot, t.slots[slot].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = TheTable();
    Slot& s = t.slots[m_Id.slot];
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(m_Id.slot);
    --t.live;
}

Object* Object::Find(ObjectId id) {
    if (id.IsNull()) return nullptr;
    Table& t = TheTable();
    if (id.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return TheTable().live; }

}  // namespace pc
