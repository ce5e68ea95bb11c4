#include "rooms/RoomTemplate.h"

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "platform/services/Log.h"

namespace pc {

void RoomTemplate::Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onReady,
                        std::function<void()> onMissing) {
    App::Instance().Prefab().LoadTemplate(parent, name, std::move(onReady), [name, onMissing] {
        Log::Error("template \"" + name + "\" could not be loaded; its scene is skipped");
        if (onMissing) onMissing();
    });
}

}  // namespace pc
