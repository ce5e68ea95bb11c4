#pragma once
#include <functional>
#include <string>

namespace pc {

class GameObject;

/// Template loading for the outdoor props, with a way back when the template never comes: the
/// template loader calls nothing when a bundle is missing or damaged, which would leave the
/// prince hidden in Action and the hot-spot pressed for good.
class TemplateLoad {
public:
    /// How long a template may take before it counts as missing.
    static constexpr float WaitSeconds = 3.0f;

    /// Loads `name` under `parent` and passes it to `onReady`. When it has not arrived after
    /// WaitSeconds, logs an error naming the template and runs `onMissing` instead (a copy that
    /// turns up later still is destroyed).
    static void Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onReady,
                     std::function<void()> onMissing);
};

}  // namespace pc
