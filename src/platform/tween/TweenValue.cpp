/*
 * Gives back the one value a tween parameter holds as the type its reader asks for, with an empty
 * optional when the held type does not fit.
 */
#include "platform/tween/TweenValue.h"

#include "platform/scene/GameObject.h"

namespace pc {

TweenValue::TweenValue(GameObject* v) : m_Value(v ? v->Id() : ObjectId{}) {}

std::optional<float> TweenValue::Number() const {
    if (auto* f = std::get_if<float>(&m_Value)) return *f;
    // An int widens to float, so 3 reads as 3.0, but a flag is no number: true gives nullopt here.
    if (auto* i = std::get_if<int>(&m_Value)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<bool> TweenValue::Flag() const {
    if (auto* b = std::get_if<bool>(&m_Value)) return *b;
    return std::nullopt;
}

std::optional<Vector3> TweenValue::Vector() const {
    if (auto* v = std::get_if<Vector3>(&m_Value)) return *v;
    return std::nullopt;
}

std::optional<ObjectId> TweenValue::Object() const {
    if (auto* id = std::get_if<ObjectId>(&m_Value)) return *id;
    return std::nullopt;
}

MessageArg TweenValue::AsMessageArg() const {
    return std::visit(
        [](const auto& v) -> MessageArg {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return v ? 1 : 0;
            else return v;
        },
        m_Value);
}

const char* TweenValue::TypeName() const {
    // The order must match the alternatives of m_Value, because index() picks the name; a type
    // added or moved there needs the same change here.
    static const char* names[] = {"a flag", "an integer", "a number", "a string", "a vector", "an object"};
    return names[m_Value.index()];
}

}  // namespace pc
