#pragma once
#include <string>
#include <vector>

#include "platform/scene/ObjectId.h"

namespace pc {

/// Base of everything a weak handle can point at (game objects and components). Registers itself
/// in the object table for its whole life.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_Id; }

    /// The live object with this id, or nullptr once it has been destroyed.
    static Object* Find(ObjectId id);
    /// How many objects are alive (a leak check for tests and benchmarks).
    static std::size_t LiveCount();

private:
    ObjectId m_Id;
};

}  // namespace pc
