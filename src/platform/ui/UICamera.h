#pragma once
#include <map>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"

namespace pc {

class Camera;
class GameObject;

/// The touch dispatcher. Each frame, after Input and Gestures, every finger that went down is
/// cast first against the UI (colliders of objects under a UI root, seen by the UI camera, in
/// order of panel depth then widget depth, and inside their panels' clipping) and, when no UI
/// object is hit, against the world (colliders of other objects seen by the main camera, whose
/// object has a receiver of these messages; the topmost by sprite sorting, then nearest z).
/// The object hit receives, by name:
///   "OnPress"  int 1 when the finger goes down, int 0 when it comes up (or is cancelled);
///   "OnDrag"   Vector3 delta in screen pixels (x right, y up) for each move once the finger
///              has travelled DragThreshold, and a scroll view above it scrolls;
///   "OnClick"  no argument, when the finger comes up over the same object without having
///              travelled ClickThreshold.
/// A component takes the press as `void OnPress(int pressed)` registered with Method, or through
/// UIEventListener. UI colliders are UICollider boxes and 2D colliders.
class UICamera {
public:
    static UICamera& Get();

    /// Travel in pixels at 768 screen lines (scaled to the screen).
    static constexpr float DragThreshold = 5;
    static constexpr float ClickThreshold = 40;

    /// The UI object hit at a screen point, or null.
    GameObject* RaycastUI(Vector2 screen) const;
    /// The world object (with a receiver) hit at a screen point through the main camera, or null.
    GameObject* RaycastWorld(Vector2 screen) const;
    /// UI first, then the world.
    GameObject* Raycast(Vector2 screen) const;
    /// Whether a UI object is under the point.
    static bool IsOverUI(Vector2 screen) { return Get().RaycastUI(screen) != nullptr; }
    /// The object under the pointer (the mouse, or the last finger) now, UI first, or null.
    GameObject* HoveredObject() const;
    /// The object a finger pressed, while it is down.
    GameObject* PressedObject(int fingerId) const;
    /// The enabled camera of the object tagged "UICamera", or null.
    static Camera* UICameraComponent();
    /// Where an object's position shows on the screen: through its UI root's projection when it
    /// is under one, else through the main camera. False when neither applies (no main camera).
    static bool ScreenPointOf(const GameObject& go, Vector2& out);

    /// The Phase::Input system.
    void Process();
    void Reset();

private:
    UICamera();
    struct Touch {
        Ref<GameObject> pressed;
        Vector2 start;
        bool dragging = false;
        bool clickable = true;
    };
    std::map<int, Touch> m_Touches;
};

}  // namespace pc
