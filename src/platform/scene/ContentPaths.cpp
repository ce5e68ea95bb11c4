/*
 * Keeps one content root for the whole program and strips trailing slashes, so "art//" is stored
 * as "art".
 */
#include "platform/scene/ContentPaths.h"

namespace pc {
namespace {
std::string& TheRoot() {
    static std::string root = "content";
    return root;
}
}  // namespace

void ContentPaths::SetRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    TheRoot() = std::move(root);
}

const std::string& ContentPaths::Root() { return TheRoot(); }

}  // namespace pc
