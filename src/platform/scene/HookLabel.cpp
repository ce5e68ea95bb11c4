/*
 * The class name comes from a stored pointer and can be printed after the component is gone; the
 * quoted name needs a fresh lookup by id.
 */
#include "platform/scene/HookLabel.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"

namespace pc {

HookLabel::HookLabel(const Component& component, const char* hook)
    : m_Class(&component.Class()), m_Hook(hook), m_Component(component.Id()) {}

std::string HookLabel::operator()() const {
    const auto* c = static_cast<const Component*>(Object::Find(m_Component));
    return m_Class->Name() + "." + m_Hook + " on \"" + (c ? c->Name() : std::string("(destroyed)")) + "\"";
}

}  // namespace pc
