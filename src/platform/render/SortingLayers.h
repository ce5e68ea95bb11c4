#pragma once
#include <string>
#include <vector>

namespace pc {

/// The sorting layers in drawing order (first drawn first). "Default" is always one of them.
class SortingLayers {
public:
    /// Position of the layer in the list; an unknown name sorts as "Default" (warned once).
    static int Order(const std::string& name);
    static bool Exists(const std::string& name);
    /// Replaces the list; "Default" is added at the end when missing.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
};

}  // namespace pc
