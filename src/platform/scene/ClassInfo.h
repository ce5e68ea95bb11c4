#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/FrameHooks.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/ReadContext.h"

namespace pc {

class Component;

/// One registered field (or engine state property) of a component class.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, ReadContext&)> read;  ///< empty: read-only
    std::function<nlohmann::json(const Component&)> write;
};

/// One method that may be called by name (hot-spot messages, animation events, tween callbacks).
struct MethodInfo {
    std::string name;
    std::function<void(Component&, const MessageArg&)> call;
};

/// What the engine knows of a component class: its name, base, factory, fields and by-name methods.
/// Filled once by the class's registration function; serves loading, dumping and messages.
class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* base) : m_Name(std::move(name)), m_Base(base) {}

    const std::string& Name() const { return m_Name; }
    const ClassInfo* Base() const { return m_Base; }
    bool IsA(const ClassInfo& other) const;

    std::unique_ptr<Component> Create() const;
    bool CanCreate() const { return static_cast<bool>(m_Factory); }

    /// Field by name, searching the bases too.
    const FieldInfo* FindField(const std::string& name) const;
    const MethodInfo* FindMethod(const std::string& name) const;
    /// Every field of this class and its bases, bases first.
    std::vector<const FieldInfo*> AllFields() const;
    const std::vector<FieldInfo>& OwnFields() const { return m_Fields; }
    /// The frame hooks a component of this dynamic type overrides. A class that did not register
    /// itself (a subclass without PC_COMPONENT shows its base's ClassInfo) gets every hook.
    FrameHooks HooksFor(const std::type_info& dynamicType) const {
        return m_Type && *m_Type == dynamicType ? m_Hooks : FrameHooks{};
    }

    // Filled by ClassBuilder.
    std::function<std::unique_ptr<Component>()> m_Factory;
    std::vector<FieldInfo> m_Fields;
    std::vector<MethodInfo> m_Methods;
    const std::type_info* m_Type = nullptr;  ///< the class that registered this info
    FrameHooks m_Hooks;

private:
    std::string m_Name;
    const ClassInfo* m_Base;
};

}  // namespace pc
