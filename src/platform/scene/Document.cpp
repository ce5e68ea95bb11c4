/*
 * Turns JSON text into a shared, read-only Document or raises DocumentError. Load reads a file and
 * hands its text to Parse, which adds the rule that the top level is an object to what ParseJson
 * checks. ParseJson feeds the library's event parser into a builder that passes each event on to
 * the library's own tree builder and tracks the nesting.
 */
#include "platform/scene/Document.h"

#include "platform/net/LocalFile.h"
#include "platform/scene/DocumentError.h"

namespace pc {
namespace {

using json = nlohmann::json;

// Builds the tree as the library's own parser does and counts the nesting on the way. The
// library's parser callback would do the counting too, but after every value it rescans the
// parent container, which makes a long array of objects take quadratic time.
class DepthLimitedBuilder {
public:
    DepthLimitedBuilder(json& root, int maxDepth) : m_Dom(root), m_MaxDepth(maxDepth) {}

    bool TooDeep() const { return m_TooDeep; }

    bool null() { return m_Dom.null(); }
    bool boolean(bool v) { return m_Dom.boolean(v); }
    bool number_integer(json::number_integer_t v) { return m_Dom.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return m_Dom.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return m_Dom.number_float(v, s); }
    bool string(json::string_t& v) { return m_Dom.string(v); }
    bool binary(json::binary_t& v) { return m_Dom.binary(v); }
    bool start_object(std::size_t n) { return Enter() && m_Dom.start_object(n); }
    bool key(json::string_t& v) { return m_Dom.key(v); }
    bool end_object() {
        --m_Depth;
        return m_Dom.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && m_Dom.start_array(n); }
    bool end_array() {
        --m_Depth;
        return m_Dom.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        // The wrapped builder throws here, which is how syntax errors and oversized numbers reach
        // the catch in ParseJson.
        return m_Dom.parse_error(position, token, e);
    }

private:
    // Returning false makes the parser stop without an exception, so ParseJson has to ask TooDeep
    // afterwards. With MaxDepth 64, the 64th nested bracket passes and the 65th sets the flag
    // before the tree grows.
    bool Enter() {
        if (++m_Depth > m_MaxDepth) m_TooDeep = true;
        return !m_TooDeep;
    }

    nlohmann::detail::json_sax_dom_parser<json> m_Dom;
    int m_MaxDepth;
    int m_Depth = 0;
    bool m_TooDeep = false;
};

}  // namespace

nlohmann::json Document::ParseJson(std::string_view text, const std::string& label) {
    // The library's lexer takes a NUL as the end of input, so without this check the text after
    // one could be dropped unread.
    if (text.find('\0') != std::string_view::npos)
        throw DocumentError(label + ": contains a NUL byte at offset " + std::to_string(text.find('\0')));
    json j;
    DepthLimitedBuilder builder(j, MaxDepth);
    try {
        json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const json::exception& e) {
        throw DocumentError(label + ": " + e.what());
    }
    if (builder.TooDeep()) throw DocumentError(label + ": nested deeper than " + std::to_string(MaxDepth) + " levels");
    return j;
}

std::shared_ptr<const Document> Document::Parse(std::string_view text, const std::string& label) {
    json j = ParseJson(text, label);
    if (!j.is_object()) throw DocumentError(label + ": a document must be a JSON object");
    return std::make_shared<const Document>(label, std::move(j));
}

std::shared_ptr<const Document> Document::Load(const std::string& path) {
    std::string text, error;
    if (!LocalFile::Read(path, LocalFile::MaxBytes, text, error)) throw DocumentError(error);
    return Parse(text, path);
}

const nlohmann::json& Document::Section(const std::string& name) const {
    // Static, so the returned reference outlives the call. A missing section and one that is
    // explicitly null look the same to the caller.
    static const nlohmann::json none;
    auto it = m_Root.find(name);
    return it == m_Root.end() ? none : *it;
}

}  // namespace pc
