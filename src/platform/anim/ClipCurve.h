#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimValue.h"

namespace pc {

/// Which property a curve drives. Bound properties go through AnimationBinding.
enum class ClipProperty { PositionX, PositionY, PositionZ, Rotation, ScaleX, ScaleY, ScaleZ, Active, Bound };

struct ClipKey {
    float time = 0;
    AnimValue value;
};

/// One keyed property of one object below the animator ("" is the animator's own object).
/// Numbers and colours are interpolated linearly unless the curve steps; names and flags step.
class ClipCurve {
public:
    /// Reads {"path", "property", "keys": [[t, v], ...] | "frames": [name, ...], "interpolation"}.
    /// Raises FieldError naming `where`.
    static ClipCurve FromJson(const nlohmann::json& j, float frameRate, const std::string& where);

    const std::string& Path() const { return m_Path; }
    const std::string& Property() const { return m_Property; }
    ClipProperty Target() const { return m_Target; }
    AnimValueKind Kind() const { return m_Kind; }
    bool Steps() const { return m_Step; }
    const std::vector<ClipKey>& Keys() const { return m_Keys; }
    /// How long the curve lasts: its last key, or for "frames" one frame past the last.
    float Span() const { return m_Span; }
    /// The value at t seconds; before the first key the first value, after the last the last.
    AnimValue Evaluate(float t) const;

private:
    std::string m_Path;
    std::string m_Property;
    ClipProperty m_Target = ClipProperty::Bound;
    AnimValueKind m_Kind = AnimValueKind::Float;
    bool m_Step = false;
    std::vector<ClipKey> m_Keys;
    float m_Span = 0;
};

}  // namespace pc
