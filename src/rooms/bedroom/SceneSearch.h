#pragma once
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace pc {

/// Every component of type T under the active scene's roots (active objects only), in scene order.
template <typename T>
std::vector<T*> SceneComponents() {
    std::vector<T*> found;
    World::Get().ForEachRoot([&](GameObject& root) {
        for (T* c : root.GetComponentsInChildren<T>()) found.push_back(c);
    });
    return found;
}

}  // namespace pc
