/*
 * Locates the UI root and places views under it. The root is searched for on each call and not
 * cached, so a scene change leaves no stale pointer here.
 */
#include "core/UiRootLookup.h"

#include <functional>
#include <string>

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace pc {

GameObject* UiRootLookup::Find() {
    const ClassInfo* cls = ClassRegistry::Get().Find("UIRoot");
    if (!cls) return nullptr;
    GameObject* found = nullptr;
    std::function<void(GameObject&)> walk = [&](GameObject& go) {
        // An inactive object hides its whole subtree from the search. Once a root is found, the
        // remaining calls return at once, so the first match in depth-first order wins.
        if (found || !go.ActiveSelf()) return;
        if (go.GetComponent(*cls)) {
            found = &go;
            return;
        }
        for (const auto& child : go.Children()) walk(*child);
    };
    World::Get().ForEachRoot([&](GameObject& root) { walk(root); });
    return found;
}

GameObject* UiRootLookup::InstantiateView(const Prefab& view, const char* what) {
    GameObject* root = Find();
    if (!root) Log::Error(std::string(what) + ": the scene has no UI root; the view goes to the scene root");
    GameObject* go = view.Instantiate(root);
    if (!go) return nullptr;
    // Replaces the position, rotation and scale stored in the template, also when the view ended
    // up at the scene root.
    go->SetLocalPosition(Vector3::Zero());
    go->SetLocalRotation(0);
    go->SetLocalScale(Vector3::One());
    return go;
}

}  // namespace pc
