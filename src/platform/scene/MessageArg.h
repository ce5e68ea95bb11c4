#pragma once
#include <string>
#include <variant>

#include "platform/math/Vector3.h"
#include "platform/scene/ObjectId.h"

namespace pc {

/// The optional argument of a by-name call: animation events pass a string (or a number),
/// value tweens pass the current float or vector, some callers pass an object.
using MessageArg = std::variant<std::monostate, std::string, float, int, Vector3, ObjectId>;

}  // namespace pc
