#include "core/GameBoot.h"

#include "core/LaunchOptions.h"
#include "platform/scene/SceneManager.h"

namespace pc {

void GameBoot::Start() {
    const LaunchOptions& o = LaunchOptions::Current();
    SceneManager::Get().LoadSceneNow(o.start.empty() ? "Splash" : o.start);
}

}  // namespace pc
