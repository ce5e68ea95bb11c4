#include "rooms/RoomTemplate.h"

#include <memory>
#include <utility>

#include "core/App.h"
#include "core/MgrBundle.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/Log.h"

namespace pc {

void RoomTemplate::Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onReady,
                        std::function<void()> onMissing) {
    enum class Stage { Waiting, Arrived, GaveUp };
    auto stage = std::make_shared<Stage>(Stage::Waiting);
    App& app = App::Instance();
    app.Prefab().LoadTemplate(parent, name, [stage, onReady = std::move(onReady)](GameObject* instance) {
        if (*stage == Stage::GaveUp) {
            App::Instance().Prefab().DestroyLater(instance, 0);
            return;
        }
        *stage = Stage::Arrived;
        if (onReady) onReady(instance);
    });
    Ref<GameObject> parentRef(parent);
    const bool hasParent = parent != nullptr;
    app.Tool().DelayCall(
        [stage, name, parentRef, hasParent, onMissing = std::move(onMissing)] {
            if (*stage != Stage::Waiting) return;
            *stage = Stage::GaveUp;
            // The prop went with its scene before the template came: nothing is missing.
            if (hasParent && !parentRef) return;
            Log::Error("template \"" + name + "\" (" + name + MgrBundle::BundleExtension +
                       ") could not be loaded; the prop gives up and the prince carries on");
            if (onMissing) onMissing();
        },
        GiveUpSeconds);
}

}  // namespace pc
