#include "platform/scene/Document.h"

#include <fstream>
#include <sstream>

#include "platform/scene/DocumentError.h"

namespace pc {

nlohmann::json Document::ParseJson(std::string_view text, const std::string& label) {
    if (text.find('\0') != std::string_view::npos)
        throw DocumentError(label + ": contains a NUL byte at offset " + std::to_string(text.find('\0')));
    int depth = 0;
    bool tooDeep = false;
    nlohmann::json::parser_callback_t limit = [&](int d, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) {
            if (d >= MaxDepth) tooDeep = true;
            depth = std::max(depth, d);
        }
        return !tooDeep;
    };
    try {
        nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), limit);
        if (tooDeep) throw DocumentError(label + ": nested deeper than " + std::to_string(MaxDepth) + " levels");
        return j;
    } catch (const DocumentError&) {
        throw;
    } catch (const nlohmann::json::exception& e) {
        if (tooDeep) throw DocumentError(label + ": nested deeper than " + std::to_string(MaxDepth) + " levels");
        throw DocumentError(label + ": " + e.what());
    }
}

std::shared_ptr<const Document> Document::Parse(std::string_view text, const std::string& label) {
    nlohmann::json j = ParseJson(text, label);
    if (!j.is_object()) throw DocumentError(label + ": a document must be a JSON object");
    return std::make_shared<const Document>(label, std::move(j));
}

std::shared_ptr<const Document> Document::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DocumentError(path + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

const nlohmann::json& Document::Section(const std::string& name) const {
    static const nlohmann::json none;
    auto it = m_Root.find(name);
    return it == m_Root.end() ? none : *it;
}

}  // namespace pc
