#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc {

/// Checks a cooked content folder: every document loads and instantiates, and every name the
/// code relies on (core/ContentNames.h) is there.
class ContentValidator {
public:
    explicit ContentValidator(std::string root) : m_Root(std::move(root)) {}

    void Run();
    const std::vector<std::string>& Problems() const { return m_Problems; }
    const std::vector<std::string>& Warnings() const { return m_Warnings; }

private:
    void CheckDocument(const std::shared_ptr<const class Document>& doc, const nlohmann::json& objects);
    void Collect(const nlohmann::json& j, const std::string& file);
    void CheckNames();

    std::string m_Root;
    std::vector<std::string> m_Problems;
    std::vector<std::string> m_Warnings;
    std::set<std::string> m_Tags, m_States, m_Parameters, m_Events, m_SceneBundles, m_Templates;
    std::set<int> m_Layers;
    std::vector<std::pair<std::string, std::string>> m_SoundRefs;     // (sound, where)
    std::vector<std::pair<std::string, std::string>> m_SpriteRefs;    // (art name, where)
    std::vector<std::pair<std::string, std::string>> m_TemplateRefs;  // (template, where): m_AnimName of props
};

}  // namespace pc
