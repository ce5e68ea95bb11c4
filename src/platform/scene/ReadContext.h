#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc {

class GameObject;
class Document;

/// A field value that does not fit its field. The document loader adds the file, object path and
/// field name.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

/// What a field reader needs beyond the value: references are resolved once the whole document
/// has been made, so they are queued here.
class ReadContext {
public:
    using Resolver = std::function<GameObject*(const std::string& path)>;

    explicit ReadContext(Resolver resolver = {}) : m_Resolver(std::move(resolver)) {}

    /// Queues a step; a FieldError from it is reported with the place that was current here.
    void Defer(std::function<void()> step) { m_Deferred.push_back({m_Where, std::move(step)}); }
    void SetWhere(std::string where) { m_Where = std::move(where); }
    const std::string& Where() const { return m_Where; }
    /// Resolves a document path; raises FieldError when it names nothing.
    GameObject* Resolve(const std::string& path) const;
    /// Runs the queued reference steps (raising FieldError on the first bad one).
    void RunDeferred();
    bool HasResolver() const { return static_cast<bool>(m_Resolver); }
    /// The document being read (animation controllers and clips live in it), or null.
    const std::shared_ptr<const Document>& Source() const { return m_Source; }
    void SetSource(std::shared_ptr<const Document> doc) { m_Source = std::move(doc); }

private:
    Resolver m_Resolver;
    std::shared_ptr<const Document> m_Source;
    struct Step {
        std::string where;
        std::function<void()> run;
    };
    std::string m_Where;
    std::vector<Step> m_Deferred;
};

}  // namespace pc
