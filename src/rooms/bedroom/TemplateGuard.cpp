/*
 * Races a template load against a timer, so that just one of `ready` and `missing` gets to run.
 */
#include "rooms/bedroom/TemplateGuard.h"

#include <memory>

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "platform/services/Log.h"

namespace pc {

void TemplateGuard::Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> ready,
                         std::function<void()> missing) {
    // 0 waiting, 1 arrived, 2 given up: whichever comes first wins.
    auto outcome = std::make_shared<int>(0);
    App& app = App::Instance();
    app.Prefab().LoadTemplate(parent, name, [outcome, ready](GameObject* instance) {
        // With a wait of 3 seconds, an instance arriving at 2 sets 1 and the timer then does
        // nothing. One arriving at 5 finds 2 and is destroyed without reaching `ready`.
        if (*outcome == 2) {
            App::Instance().Prefab().DestroyLater(instance, 0);
            return;
        }
        *outcome = 1;
        if (ready) ready(instance);
    });
    app.Tool().DelayCall(
        [outcome, name, missing] {
            if (*outcome != 0) return;
            *outcome = 2;
            Log::Error("Bedroom: template \"" + name + "\" did not arrive; the scene ends here");
            if (missing) missing();
        },
        WaitSeconds);
}

}  // namespace pc
