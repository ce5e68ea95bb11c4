/*
 * Sets a template load against a timer. Both callbacks share one outcome, and the first to run
 * settles it, so onReady and onMissing never both run for one load.
 */
#include "outdoor/TemplateLoad.h"

#include <memory>

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace pc {

namespace {

enum class Outcome { Waiting, Arrived, GivenUp };

}  // namespace

void TemplateLoad::Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onReady,
                        std::function<void()> onMissing) {
    // Held by shared pointer because the callbacks can outlive this call. A copy arriving after 2
    // s makes the timer at 3 s do nothing; one arriving after 4 s finds GivenUp and is destroyed.
    auto outcome = std::make_shared<Outcome>(Outcome::Waiting);
    App& app = App::Instance();
    app.Prefab().LoadTemplate(parent, name, [outcome, onReady](GameObject* instance) {
        if (*outcome == Outcome::GivenUp) {
            GameObject::Destroy(instance);
            return;
        }
        *outcome = Outcome::Arrived;
        if (onReady) onReady(instance);
    });
    app.Tool().DelayCall(
        [outcome, name, onMissing] {
            if (*outcome != Outcome::Waiting) return;
            *outcome = Outcome::GivenUp;
            Log::Error("template \"" + name + "\" could not be loaded; the action is given up");
            if (onMissing) onMissing();
        },
        WaitSeconds);
}

}  // namespace pc
