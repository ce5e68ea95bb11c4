/*
 * Implements the shared behaviour of components: registering the root class, pairing enable and
 * disable hooks, calling methods by name and converting their arguments. Routines are filed under
 * the component's id, which links starting, stopping and destruction.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/scene/HookLabel.h"
#include "platform/time/Routines.h"

namespace pc {

// Written by hand because PC_REGISTER needs a Super class; the null base here ends every walk up
// the chain.
const ClassInfo& Component::StaticClass() {
    static const ClassInfo& info = []() -> const ClassInfo& {
        ClassInfo& own = ClassRegistry::Get().Add("Component", nullptr);
        own.m_Type = &typeid(Component);
        own.m_Hooks = FrameHooks{0};  // its hooks do nothing
        return own;
    }();
    return info;
}

[[maybe_unused]] static const bool pc_registered_Component = (Component::StaticClass(), true);

// Object's destructor runs after this body, so Id() is still valid here.
Component::~Component() { Routines::Get().StopAll(Id()); }

const std::string& Component::ClassName() const { return Class().Name(); }

const std::string& Component::Name() const {
    static const std::string none = "(detached)";
    return m_GameObject ? m_GameObject->Name() : none;
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !m_Removed && m_GameObject && m_GameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    // On a detached component or inactive object only the flag changes and no hook runs.
    if (!m_GameObject || !m_GameObject->ActiveInHierarchy()) return;
    if (enabled) {
        if (!m_Awoken) {
            // Set before the hook, so a SetEnabled call made inside Awake cannot run Awake again.
            m_Awoken = true;
            Guarded(HookLabel(*this, "Awake"), [this] { Awake(); });
        }
        // Both flags are tested again because Awake may itself have disabled the component or
        // toggled it, in which case OnEnable must not run or has already run.
        if (!m_EnableCalled && m_Enabled) {
            m_EnableCalled = true;
            Guarded(HookLabel(*this, "OnEnable"), [this] { OnEnable(); });
        }
    } else if (m_EnableCalled) {
        m_EnableCalled = false;
        Guarded(HookLabel(*this, "OnDisable"), [this] { OnDisable(); });
    }
}

// False means only that no such method is registered.
bool Component::Invoke(const std::string& method, const MessageArg& arg) {
    const MethodInfo* m = Class().FindMethod(method);
    if (!m) return false;
    Guarded(HookLabel(*this, m->name.c_str()), [&] { m->call(*this, arg); });
    return true;
}

void Component::StartRoutine(Routine routine) { Routines::Get().Start(Id(), std::move(routine)); }

void Component::StopAllRoutines() { Routines::Get().StopAll(Id()); }

std::string MessageArgAsString(const MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    // Floats get six decimals, so 1.5 becomes "1.500000", while the int 3 becomes "3".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
}

float MessageArgAsFloat(const MessageArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) {
        try {
            // Reads a leading number and ignores the rest: "12px" gives 12, while "abc" throws and
            // is reported again with its text.
            return std::stof(*s);
        } catch (const std::exception&) {
            throw std::invalid_argument("message argument \"" + *s + "\" is not a number");
        }
    }
    return 0;
}

Vector3 MessageArgAsVector(const MessageArg& a) {
    if (auto* v = std::get_if<Vector3>(&a)) return *v;
    return {MessageArgAsFloat(a), 0, 0};
}

}  // namespace pc
