/*
 * Creates the App before any scene is loaded, then opens the scene asked for on the command line
 * or, without one, the splash. A start scene that cannot be opened is logged and the splash is
 * loaded instead, so a mistyped name still starts the game.
 */
#include "core/GameBoot.h"

#include <filesystem>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/LaunchOptions.h"
#include "core/MgrBundle.h"
#include "core/MgrLoading.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"

namespace pc {
namespace {

// Opens a scene at once: a built-in one by name, any other from its bundle file.
bool OpenNow(const std::string& name) {
    SceneManager& scenes = SceneManager::Get();
    if (scenes.IsBuiltIn(name)) return scenes.LoadSceneNow(name);
    const std::string file = ContentPaths::StreamingAssets() + "/" + name + MgrBundle::BundleExtension;
    std::error_code ec;
    // With the error code passed in, a file system error reads as "not a file" instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("--start " + name + ": there is no such scene (" + file + ")");
        return false;
    }
    std::shared_ptr<AssetBundle> bundle = AssetBundle::FromFile(file);
    if (!bundle) return false;
    bool ok = scenes.LoadSceneNow(name);
    bundle->Unload(false);
    return ok;
}

}  // namespace

void GameBoot::Start() {
    App::Instance();
    const std::string& start = LaunchOptions::Current().start;
    if (!start.empty()) {
        // Built-in names are matched exactly as typed, while bundle names are lowered first, so
        // --start Title looks for the bundle of "title".
        const std::string name = SceneManager::Get().IsBuiltIn(start) ? start : MgrLoading::Lower(start);
        if (OpenNow(name)) return;
        Log::Error("--start " + start + " could not be opened; starting from the splash");
    }
    SceneManager::Get().LoadSceneNow(names::scene::Splash);
}

}  // namespace pc
