/*
 * Owns the ClassInfo objects by name, each in its own heap allocation, so references and base
 * pointers to them stay valid as more classes are added.
 */
#include "platform/scene/ClassRegistry.h"

#include <stdexcept>

namespace pc {

ClassRegistry& ClassRegistry::Get() {
    // Built on first use, so static initialisers in other source files can register whatever their
    // order.
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::Add(const std::string& name, const ClassInfo* base) {
    auto& slot = m_Classes[name];
    if (slot) throw std::logic_error("component class registered twice: " + name);
    slot = std::make_unique<ClassInfo>(name, base);
    return *slot;
}

const ClassInfo* ClassRegistry::Find(const std::string& name) const {
    auto it = m_Classes.find(name);
    return it == m_Classes.end() ? nullptr : it->second.get();
}

void ClassRegistry::AddStatic(const std::string& name, std::function<nlohmann::json()> read) {
    // Unlike Add, a repeated name replaces the earlier reader.
    m_Statics[name] = std::move(read);
}

}  // namespace pc
