#pragma once
#include <optional>
#include <string>

namespace pc {

/// Layer numbers and their names (documents may use either).
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Shake = 8;
    static constexpr int Count = 32;

    static std::optional<int> FromName(const std::string& name);
    static std::string Name(int layer);
};

}  // namespace pc
