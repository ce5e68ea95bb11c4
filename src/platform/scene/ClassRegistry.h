#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/scene/ClassInfo.h"

namespace pc {

/// All component classes by name. Classes enter it from static initialisers (PC_REGISTER).
class ClassRegistry {
public:
    static ClassRegistry& Get();

    ClassInfo& Add(const std::string& name, const ClassInfo* base);
    const ClassInfo* Find(const std::string& name) const;
    const std::map<std::string, std::unique_ptr<ClassInfo>>& All() const { return m_Classes; }

    /// Static values shown in dumps and read by the runner ("ActionButton.InitNum").
    void AddStatic(const std::string& name, std::function<nlohmann::json()> read);
    const std::map<std::string, std::function<nlohmann::json()>>& Statics() const { return m_Statics; }

private:
    std::map<std::string, std::unique_ptr<ClassInfo>> m_Classes;
    std::map<std::string, std::function<nlohmann::json()>> m_Statics;
};

}  // namespace pc
