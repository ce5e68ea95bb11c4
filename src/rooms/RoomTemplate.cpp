#include "rooms/RoomTemplate.h"

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/Log.h"

namespace pc {

void RoomTemplate::Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onReady,
                        std::function<void()> onMissing) {
    Ref<GameObject> owner(parent);
    App::Instance().Prefab().LoadTemplate(parent, name, std::move(onReady), [owner, name, onMissing] {
        // A prop that left with its scene before its template came misses nothing.
        if (owner.WasSet() && !owner.Get()) return;
        Log::Error("template \"" + name + "\" could not be loaded; its scene is skipped");
        if (onMissing) onMissing();
    });
}

}  // namespace pc
