#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/anim/AnimValue.h"

namespace pc {

class GameObject;

/// Curve properties that other engine parts apply for the animator, such as a sprite renderer's
/// "sprite", "color" and "alpha". The animator itself applies the transform channels
/// ("position.x", "rotation", "scale.y", ...) and "active".
///
///   AnimationBinding::Register("sprite", AnimValueKind::String, [](GameObject& go, const AnimValue& v) {...});
class AnimationBinding {
public:
    using Applier = std::function<void(GameObject& target, const AnimValue& value)>;

    /// Registers (or replaces) the applier of a property. "sprite", "color" and "alpha" must keep
    /// their kinds (String, Color, Float); a mismatch is logged and refused.
    static void Register(const std::string& property, AnimValueKind kind, Applier applier);
    /// The applier, or null when none is registered (yet).
    static const Applier* Find(const std::string& property);
    /// The kind of a property a clip may key, or nothing for an unknown property.
    static std::optional<AnimValueKind> KindOf(const std::string& property);
};

}  // namespace pc
