#pragma once
#include <string>

namespace pc {

/// Where the cooked content lives: <root>/streaming (bundles), <root>/resources (packaged
/// resources), <root>/art (pictures), <root>/build (the scenes built into the application).
class ContentPaths {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    static std::string StreamingAssets() { return Root() + "/streaming"; }
    static std::string Resources() { return Root() + "/resources"; }
    static std::string Art() { return Root() + "/art"; }
    static std::string BuiltScenes() { return Root() + "/build"; }
};

}  // namespace pc
