/*
 * Adds a fixed facing to three of the prince's actions and looks up the archery scene's prince for
 * callers that hold no reference to him.
 */
#include "outdoor/archery/ARC_Prince.h"

#include "core/App.h"
#include "outdoor/archery/MS_ARC.h"

namespace pc {

PC_REGISTER(ARC_Prince) {}

Prince* ARC_Prince::OfScene() {
    App* app = App::Current();
    if (!app) return nullptr;
    auto* scene = app->SceneAs<MS_ARC>();
    if (!scene) return nullptr;
    GameObject* prince = scene->m_Prince.Get();
    return prince ? prince->GetComponent<Prince>() : nullptr;
}

void ARC_Prince::ActionBegin(ActionType action, GameObject* target) {
    // The base class goes first, so the direction set below is the one that stands.
    Prince::ActionBegin(action, target);
    switch (action) {
        case ActionType::LianJian:
        case ActionType::SheJIan:
        case ActionType::Horse: SetDirection(Vector3::Right()); break;
        default: break;
    }
}

}  // namespace pc
