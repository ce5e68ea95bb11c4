#pragma once
#include <functional>
#include <string>

namespace pc {

class GameObject;

/// A prop scene's template, loaded through MgrPrefab, with a way out when it never arrives. A
/// template is read from a local bundle and arrives a frame or two after it is asked for; one that
/// is missing or damaged never does (MgrBundle logs why). Then `onMissing` runs, after an error
/// naming the template, so the prop can give the prince control back instead of leaving him
/// standing in Action for good. A template that turns up after that is destroyed unseen.
class RoomTemplate {
public:
    /// How long a template may take before the scene goes on without it, in game seconds.
    static constexpr float MissingAfter = 1.0f;

    static void Load(GameObject& parent, const std::string& name, std::function<void(GameObject*)> onReady,
                     std::function<void()> onMissing);
};

}  // namespace pc
