#pragma once

namespace pc {

class SpriteRenderer;

/// Once a frame (after LateUpdate) every sprite renderer is tested against every camera: bounds
/// overlapping a camera's view whose culling mask holds the object's layer. When the answer
/// changes, every component of the renderer's object hears OnBecameVisible or OnBecameInvisible.
/// A renderer that is disabled, deactivated or without a picture counts as unseen.
class VisibilityNotices {
public:
    static void Run();
    /// Whether any camera sees the renderer now.
    static bool SeenByAnyCamera(const SpriteRenderer& renderer);
};

}  // namespace pc
