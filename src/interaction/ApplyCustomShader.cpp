/*
 * Fills m_Bound once at start with one shader name, repeated for each sprite renderer and particle
 * system on the object.
 */
#include "interaction/ApplyCustomShader.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(ApplyCustomShader) {
    r.Field("m_Shader", &ApplyCustomShader::m_Shader).Field("m_Bound", &ApplyCustomShader::m_Bound);
}

void ApplyCustomShader::Start() {
    // Start builds the list anew, so entries already in m_Bound are not kept beside the new ones.
    m_Bound.clear();
    const std::string shader = m_Shader.empty() ? DefaultShader : m_Shader;
    for (std::size_t i = 0; i < Owner().GetComponents<SpriteRenderer>().size(); ++i) m_Bound.push_back(shader);
    for (std::size_t i = 0; i < Owner().GetComponents<ParticleSystem>().size(); ++i) m_Bound.push_back(shader);
}

}  // namespace pc
