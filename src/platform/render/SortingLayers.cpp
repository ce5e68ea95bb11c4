/*
 * Keeps one list of names for the whole program, where a name's index is its drawing order.
 * Lookups search the current list, so a call to Set changes the answers that follow it.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "platform/services/Log.h"

namespace pc {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Background", "Default", "Foreground"};
    return names;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return List(); }

bool SortingLayers::Exists(const std::string& name) {
    const auto& l = List();
    return std::find(l.begin(), l.end(), name) != l.end();
}

int SortingLayers::Order(const std::string& name) {
    const auto& l = List();
    if (auto it = std::find(l.begin(), l.end(), name); it != l.end()) return int(it - l.begin());
    static std::set<std::string> warned;
    if (warned.insert(name).second) Log::Warning("Unknown sorting layer \"" + name + "\": drawn as \"Default\"");
    // Set keeps "Default" in the list, so this search succeeds; with the initial list an unknown
    // name gives 1.
    return int(std::find(l.begin(), l.end(), "Default") - l.begin());
}

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.push_back("Default");
    List() = std::move(names);
}

}  // namespace pc
