#pragma once
#include <string>
#include <variant>

#include "platform/math/Color.h"

namespace pc {

/// What a clip curve holds at one moment: a number (transform channels, alpha), a flag (active),
/// a name (a sprite) or a colour.
using AnimValue = std::variant<float, bool, std::string, Color>;

/// The kind of keys a curve property takes; checked when a clip is read.
enum class AnimValueKind { Float, Bool, String, Color };

}  // namespace pc
