#include "ContentCooker.h"

#include <filesystem>
#include <fstream>

#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"

namespace pc {
namespace {

const char* kSections[] = {"clips", "controllers", "assets"};

void CheckKeys(const nlohmann::json& j, const std::string& file, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) throw DocumentError(file + ": unknown top-level key \"" + it.key() + "\"");
    }
}

void MergeSection(nlohmann::json& into, const nlohmann::json& from, const char* section, const std::string& file) {
    if (!from.contains(section)) return;
    const auto& s = from[section];
    if (!s.is_object()) throw DocumentError(file + ": \"" + section + "\" must be an object");
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (into[section].contains(it.key()))
            throw DocumentError(file + ": " + section + " \"" + it.key() + "\" is defined twice in this scene");
        into[section][it.key()] = *it;
    }
}

}  // namespace

nlohmann::json ContentCooker::CookScene(const std::string& scene, const std::vector<std::string>& fragments) {
    nlohmann::json out = {{"format", 1}, {"scene", scene}, {"objects", nlohmann::json::array()}};
    for (const char* s : kSections) out[s] = nlohmann::json::object();
    for (const auto& file : fragments) {
        auto doc = Document::Load(file);
        const auto& j = doc->Root();
        CheckKeys(j, file, {"objects", "clips", "controllers", "assets"});
        if (j.contains("objects")) {
            if (!j["objects"].is_array()) throw DocumentError(file + ": \"objects\" must be an array");
            for (const auto& o : j["objects"]) out["objects"].push_back(o);
        }
        for (const char* s : kSections) MergeSection(out, j, s, file);
    }
    return out;
}

nlohmann::json ContentCooker::CookTemplate(const std::string& name, const std::string& source) {
    auto doc = Document::Load(source);
    const auto& j = doc->Root();
    CheckKeys(j, source, {"object", "clips", "controllers"});
    if (!j.contains("object") || !j["object"].is_object())
        throw DocumentError(source + ": a template needs an \"object\"");
    nlohmann::json out = {{"format", 1}, {"assets", {{name, j["object"]}}}};
    out["clips"] = j.value("clips", nlohmann::json::object());
    out["controllers"] = j.value("controllers", nlohmann::json::object());
    return out;
}

nlohmann::json ContentCooker::CookResource(const std::string& source) {
    auto doc = Document::Load(source);
    const auto& j = doc->Root();
    CheckKeys(j, source, {"object", "clips", "controllers"});
    if (!j.contains("object") || !j["object"].is_object())
        throw DocumentError(source + ": a resource needs an \"object\"");
    return j;
}

void ContentCooker::Write(const nlohmann::json& doc, const std::string& out) {
    std::filesystem::path p(out);
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) throw DocumentError(out + ": cannot be written");
        f << doc.dump(1) << '\n';
        if (!f) throw DocumentError(out + ": cannot be written");
    }
    std::filesystem::rename(tmp, p);
}

}  // namespace pc
