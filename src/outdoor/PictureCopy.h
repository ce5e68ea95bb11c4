#pragma once

namespace pc {

class GameObject;

/// Copies of the small picture-only objects a scene keeps as templates (a flying arrow, a tunnel
/// piece): a new object with the same name, tag, layer, scale and a sprite renderer like the
/// source's, placed at the source's world position and rotation.
class PictureCopy {
public:
    /// The copy, active, as a root of the active scene; null for a null source.
    static GameObject* Make(const GameObject* source);
};

}  // namespace pc
