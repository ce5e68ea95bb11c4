#include "rooms/RoomTemplate.h"

#include <memory>

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "platform/services/Log.h"

namespace pc {

namespace {
enum class Arrival { Waiting, Arrived, GivenUp };
}  // namespace

void RoomTemplate::Load(GameObject& parent, const std::string& name, std::function<void(GameObject*)> onReady,
                        std::function<void()> onMissing) {
    auto arrival = std::make_shared<Arrival>(Arrival::Waiting);
    App& app = App::Instance();
    app.Prefab().LoadTemplate(&parent, name, [arrival, onReady](GameObject* instance) {
        if (*arrival == Arrival::GivenUp) {
            App::Instance().Prefab().DestroyLater(instance, 0);
            return;
        }
        *arrival = Arrival::Arrived;
        if (onReady) onReady(instance);
    });
    app.Tool().DelayCall(
        [arrival, name, onMissing] {
            if (*arrival != Arrival::Waiting) return;
            *arrival = Arrival::GivenUp;
            Log::Error("template \"" + name + "\" could not be loaded; its scene is skipped");
            if (onMissing) onMissing();
        },
        MissingAfter);
}

}  // namespace pc
