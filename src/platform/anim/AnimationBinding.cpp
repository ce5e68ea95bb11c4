/*
 * Maps curve property names to a value kind and to the function that applies them. Two tables
 * share the work: a fixed one for what the animator applies itself and a growing one that Register
 * fills. KindOf searches both, while Find looks only in the second.
 */
#include "platform/anim/AnimationBinding.h"

#include <map>

#include "platform/services/Log.h"

namespace pc {
namespace {

struct Entry {
    AnimValueKind kind;
    // Empty while the kind is known but nobody has registered a function yet.
    AnimationBinding::Applier applier;
};

std::map<std::string, Entry>& Table() {
    // Known before anyone registers, so clips read the same whatever the start-up order.
    static std::map<std::string, Entry> table = {
        {"sprite", {AnimValueKind::String, {}}},
        {"color", {AnimValueKind::Color, {}}},
        {"alpha", {AnimValueKind::Float, {}}},
    };
    return table;
}

const std::map<std::string, AnimValueKind>& BuiltIn() {
    static const std::map<std::string, AnimValueKind> builtIn = {
        {"position.x", AnimValueKind::Float}, {"position.y", AnimValueKind::Float},
        {"position.z", AnimValueKind::Float}, {"rotation", AnimValueKind::Float},
        {"scale.x", AnimValueKind::Float},    {"scale.y", AnimValueKind::Float},
        {"scale.z", AnimValueKind::Float},    {"active", AnimValueKind::Bool},
    };
    return builtIn;
}

}  // namespace

void AnimationBinding::Register(const std::string& property, AnimValueKind kind, Applier applier) {
    if (BuiltIn().count(property)) {
        Log::Error("AnimationBinding: \"" + property + "\" is applied by the animator itself");
        return;
    }
    auto& table = Table();
    auto it = table.find(property);
    // A known name may get a new applier but not a new kind, since clips may already have been
    // read with the old one. "alpha" as Float is accepted; as Color it is refused.
    if (it != table.end() && it->second.kind != kind) {
        Log::Error("AnimationBinding: \"" + property + "\" keeps its value kind; registration refused");
        return;
    }
    table[property] = Entry{kind, std::move(applier)};
}

// Null covers both an unknown name and one without an applier. The pointer stays valid as the map
// grows, but a later Register of the same name replaces the function behind it.
const AnimationBinding::Applier* AnimationBinding::Find(const std::string& property) {
    auto& table = Table();
    auto it = table.find(property);
    if (it == table.end() || !it->second.applier) return nullptr;
    return &it->second.applier;
}

// Also answers for names without an applier; nullopt means that neither table knows the name.
std::optional<AnimValueKind> AnimationBinding::KindOf(const std::string& property) {
    if (auto it = BuiltIn().find(property); it != BuiltIn().end()) return it->second;
    if (auto it = Table().find(property); it != Table().end()) return it->second.kind;
    return std::nullopt;
}

}  // namespace pc
