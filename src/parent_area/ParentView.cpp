/*
 * Gives the buttons of this area one shared way to answer a tap and to move on wide screens; it
 * keeps no state.
 */
#include "parent_area/ParentView.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "core/UiRootLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"

namespace pc {

GameObject* ParentView::Open(GameObject* center, const char* path) {
    App& app = App::Instance();
    app.Tool().Pop(center, 0);
    app.Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    std::shared_ptr<Prefab> view = Resources::LoadPrefab(path);
    // The pop and the sound have already happened by now, so a view that fails to load still gives
    // feedback; callers get null.
    if (!view) return nullptr;
    return UiRootLookup::InstantiateView(*view, path);
}

void ParentView::PlaceForWideScreen(const Ref<GameObject>& button, Vector3 position) {
    Detection::RunIfWide([&] {
        if (GameObject* go = button.Get()) go->SetLocalPosition(position);
    });
}

}  // namespace pc
