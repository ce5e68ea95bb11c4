#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pc {

/// Specialise for each enum that appears in documents, dumps or scripts:
///   template <> struct EnumNames<ButtonState> {
///       static constexpr std::pair<ButtonState, const char*> items[] = {{ButtonState::Appear, "Appear"}, ...};
///   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::items;
};

template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& [v, name] : EnumNames<E>::items)
        if (v == value) return name;
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view text) {
    for (const auto& [v, name] : EnumNames<E>::items)
        if (text == name) return v;
    return std::nullopt;
}

}  // namespace pc
