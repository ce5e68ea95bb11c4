#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pc {

/// A parsed, checked content document (a scene or template bundle, a resource, a script).
/// Parsing refuses NUL bytes and nesting deeper than MaxDepth, and reports every JSON failure
/// (including numbers too large to hold) as a DocumentError naming the file.
class Document {
public:
    static constexpr int MaxDepth = 64;

    /// Raises DocumentError.
    static std::shared_ptr<const Document> Parse(std::string_view text, const std::string& label);
    /// Raises DocumentError (also when the file cannot be read).
    static std::shared_ptr<const Document> Load(const std::string& path);
    /// The same checks for any JSON text (feeds, scripts); raises DocumentError.
    static nlohmann::json ParseJson(std::string_view text, const std::string& label);

    const std::string& Label() const { return m_Label; }
    const nlohmann::json& Root() const { return m_Root; }
    /// A top-level section, or null.
    const nlohmann::json& Section(const std::string& name) const;

    Document(std::string label, nlohmann::json root) : m_Label(std::move(label)), m_Root(std::move(root)) {}

private:
    std::string m_Label;
    nlohmann::json m_Root;
};

}  // namespace pc
