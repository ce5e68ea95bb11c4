#pragma once
#include <string>
#include <vector>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Re-binds the materials of an object loaded from a bundle to the device's shaders of the same
/// names. Our renderer draws every sprite and particle with one built-in way of blending and has
/// no materials, so there is nothing to re-bind: at start it records, for each renderer of the
/// object (sprite renderers, then particle systems), the shader name it stands for, so dumps show
/// what the content asked for.
class ApplyCustomShader : public Component {
    PC_COMPONENT(ApplyCustomShader, Component)
public:
    static constexpr const char* DefaultShader = "Sprites/Default";

    /// The shader the object's materials name (set on the scene object).
    std::string m_Shader = DefaultShader;
    /// One entry per renderer of the object, filled at start.
    std::vector<std::string> m_Bound;

    void Start() override;
};

}  // namespace pc
