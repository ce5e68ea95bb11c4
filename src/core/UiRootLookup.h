#pragma once

namespace pc {

class GameObject;
class Prefab;

/// Finds the current scene's UI root (the object with the UI toolkit's root component).
class UiRootLookup {
public:
    /// The first active object with a "UIRoot" component, or null.
    static GameObject* Find();
    /// Makes a copy of the view template as a child of the UI root, at local position zero, no
    /// rotation and unit scale. Without a UI root the copy goes to the scene root and an error
    /// naming `what` is logged. Null when the template cannot be built (logged).
    static GameObject* InstantiateView(const Prefab& view, const char* what);
};

}  // namespace pc
