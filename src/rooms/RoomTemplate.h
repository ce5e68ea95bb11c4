#pragma once
#include <functional>
#include <string>

namespace pc {

class GameObject;

/// Loads a prop's animation template for a room scene that must not hang when the template is
/// missing or damaged: MgrPrefab's loader never calls back then, which would leave the prince in
/// Action and the prop waiting for good.
class RoomTemplate {
public:
    /// A bundle file arrives a frame or two after it is asked for; a template that has not come
    /// in this many seconds of game time is taken as missing.
    static constexpr float GiveUpSeconds = 2;

    /// MgrPrefab::LoadTemplate(parent, name, onReady); when the template has not come after
    /// GiveUpSeconds, logs an error naming it and runs onMissing instead. A copy that arrives
    /// after that is destroyed unseen. A parent that is gone by then (its scene was left) is no
    /// missing template: nothing is logged or run.
    static void Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onReady,
                     std::function<void()> onMissing);
};

}  // namespace pc
