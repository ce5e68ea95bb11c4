/*
 * Maps layer numbers to names by searching one small table. A number without an entry is still
 * printable: Name(3) gives "3", though FromName("3") gives nullopt.
 */
#include "platform/scene/Layers.h"

#include <array>
#include <utility>

namespace pc {
namespace {
constexpr std::array<std::pair<int, const char*>, 6> kNames{
    {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}, {8, "Shake"}}};
}

std::optional<int> Layers::FromName(const std::string& name) {
    for (const auto& [n, text] : kNames)
        if (name == text) return n;
    return std::nullopt;
}

std::string Layers::Name(int layer) {
    for (const auto& [n, text] : kNames)
        if (n == layer) return text;
    return std::to_string(layer);
}

}  // namespace pc
