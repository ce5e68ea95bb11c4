#pragma once
#include <functional>
#include <string>

namespace pc {

class GameObject;

/// A prop scene's template, loaded through MgrPrefab, with a way out when it cannot be had. A
/// missing or damaged template makes nothing (MgrBundle logs why); then `onMissing` runs, after
/// an error naming the template, so the prop can give the prince control back instead of leaving
/// him standing in Action for good. A parent that is gone by then (its scene was left) misses
/// nothing: nothing is logged or run.
class RoomTemplate {
public:
    static void Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onReady,
                     std::function<void()> onMissing);
};

}  // namespace pc
