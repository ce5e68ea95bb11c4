#pragma once
#include <string>

#include "platform/scene/ObjectId.h"

namespace pc {

class ClassInfo;
class Component;

/// Names a component's hook in an error report, "Class.Hook on \"object\"", for Guarded. Holds
/// only the class, the hook's name (text that outlives the call) and the component's id, so the
/// text is made only when there is an error; a hook that destroyed its own object reports it as
/// "(destroyed)".
class HookLabel {
public:
    HookLabel(const Component& component, const char* hook);
    std::string operator()() const;

private:
    const ClassInfo* m_Class;
    const char* m_Hook;
    ObjectId m_Component;
};

}  // namespace pc
