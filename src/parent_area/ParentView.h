#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// What the parent area's buttons share: the pop, the click sound and the view they open.
class ParentView {
public:
    /// Pops `center`, plays "button_press" and opens the resource view `path` under the UI root.
    static GameObject* Open(GameObject* center, const char* path);
    /// Moves the button to its wide-screen place when the screen is wide.
    static void PlaceForWideScreen(const Ref<GameObject>& button, Vector3 position);
};

}  // namespace pc
