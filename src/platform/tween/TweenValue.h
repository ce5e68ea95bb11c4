#pragma once
#include <optional>
#include <string>
#include <variant>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/Ref.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/LoopType.h"

namespace pc {

class GameObject;

/// One value of a named tween parameter: a flag, a number, a name, a vector or an object.
/// Each source type has its own constructor, so a string literal never turns into a flag.
class TweenValue {
public:
    TweenValue(bool v) : m_Value(v) {}                                 // NOLINT
    TweenValue(int v) : m_Value(v) {}                                  // NOLINT
    TweenValue(float v) : m_Value(v) {}                                // NOLINT
    TweenValue(double v) : m_Value(static_cast<float>(v)) {}           // NOLINT
    TweenValue(const char* v) : m_Value(std::string(v ? v : "")) {}    // NOLINT
    TweenValue(std::string v) : m_Value(std::move(v)) {}               // NOLINT
    TweenValue(Vector2 v) : m_Value(Vector3(v)) {}                     // NOLINT
    TweenValue(Vector3 v) : m_Value(v) {}                              // NOLINT
    TweenValue(EaseType v) : m_Value(std::string(EnumToString(v))) {}  // NOLINT
    TweenValue(LoopType v) : m_Value(std::string(EnumToString(v))) {}  // NOLINT
    TweenValue(GameObject* v);                                         // NOLINT
    TweenValue(const Ref<GameObject>& v) : m_Value(v.Id()) {}          // NOLINT

    std::optional<float> Number() const;
    std::optional<bool> Flag() const;
    const std::string* Text() const { return std::get_if<std::string>(&m_Value); }
    std::optional<Vector3> Vector() const;
    /// The object's id (possibly of an object that is gone by now).
    std::optional<ObjectId> Object() const;
    /// As the argument of a by-name call (a flag becomes 0 or 1).
    MessageArg AsMessageArg() const;
    const char* TypeName() const;

private:
    std::variant<bool, int, float, std::string, Vector3, ObjectId> m_Value;
};

}  // namespace pc
