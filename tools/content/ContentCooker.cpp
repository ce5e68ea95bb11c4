/*
 * Merges and checks authored JSON, then writes the result for the game to load. A scene starts as
 * an empty bundle that MergeFragment fills one file at a time, taking shared fragments before the
 * fragment's own content; templates and resources each come from one source. Unknown top-level
 * keys and clashing names raise DocumentError instead of being dropped or overwritten. The Cook
 * methods only build JSON in memory, and Write is the separate step that puts it on disk.
 */
#include "ContentCooker.h"

#include <filesystem>
#include <fstream>

#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"

namespace pc {
namespace {

// Sections keyed by name, where a clash is an error. "objects" is left out because it is a list
// that is simply appended to.
const char* kSections[] = {"clips", "controllers", "assets"};

// Turns a misspelt key into an error; otherwise its content would silently go missing from the
// cooked file.
void CheckKeys(const nlohmann::json& j, const std::string& file, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) throw DocumentError(file + ": unknown top-level key \"" + it.key() + "\"");
    }
}

/// The shared fragments a fragment names, as files: SharedFolder/NAME.json beside its scene's folder.
std::vector<std::string> Includes(const nlohmann::json& j, const std::string& file) {
    std::vector<std::string> out;
    if (!j.contains("include")) return out;
    const nlohmann::json& v = j["include"];
    // Wraps a single name in a list, so "hud" and ["hud"] take the same path.
    const nlohmann::json names = v.is_array() ? v : nlohmann::json::array({v});
    // Two steps up from the file: scenes/town/main.json looks in scenes/_shared.
    const std::filesystem::path shared =
        std::filesystem::path(file).parent_path().parent_path() / ContentCooker::SharedFolder;
    for (const auto& entry : names) {
        // A name, not a path: shared fragments all live in the one folder.
        const std::string name = entry.is_string() ? entry.get<std::string>() : "";
        // An entry that is not a string has become "" and fails here too. The leading dot rules
        // out "..", which contains no slash.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
            throw DocumentError(file + ": \"include\" takes the name of a shared fragment (or a list of names), got " +
                                entry.dump());
        const std::filesystem::path path = shared / (name + ".json");
        // With an error code, a path that cannot be examined counts as not there and gets the
        // message below instead of a filesystem exception.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            throw DocumentError(file + ": includes \"" + name + "\", but there is no " + path.string());
        out.push_back(path.string());
    }
    return out;
}

// Copies one named section into the bundle. A name already present throws, whichever fragment
// brought it, so the order of fragments never decides which definition wins.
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

// An empty `includedBy` marks a fragment passed to CookScene; otherwise it names the file that
// included this one. Since a shared fragment may not include another, the recursion stops after
// one level and cannot run in a circle. If two fragments of a scene include the same shared file,
// its objects are added twice, and a clip in it raises the duplicate error.
void MergeFragment(nlohmann::json& out, const std::string& file, const std::string& includedBy) {
    auto doc = Document::Load(file);
    const auto& j = doc->Root();
    CheckKeys(j, file, {"objects", "clips", "controllers", "assets", "include"});
    if (j.contains("include")) {
        if (!includedBy.empty())
            throw DocumentError(file + " (included by " + includedBy + "): a shared fragment cannot include another");
        for (const std::string& shared : Includes(j, file)) MergeFragment(out, shared, file);
    }
    if (j.contains("objects")) {
        if (!j["objects"].is_array()) throw DocumentError(file + ": \"objects\" must be an array");
        for (const auto& o : j["objects"]) out["objects"].push_back(o);
    }
    for (const char* s : kSections) MergeSection(out, j, s, file);
}

}  // namespace

nlohmann::json ContentCooker::CookScene(const std::string& scene, const std::vector<std::string>& fragments) {
    nlohmann::json out = {{"format", 1}, {"scene", scene}, {"objects", nlohmann::json::array()}};
    // Makes all three sections present in the bundle even when no fragment fills them.
    for (const char* s : kSections) out[s] = nlohmann::json::object();
    for (const auto& file : fragments) MergeFragment(out, file, "");
    return out;
}

nlohmann::json ContentCooker::CookTemplate(const std::string& name, const std::string& source) {
    auto doc = Document::Load(source);
    const auto& j = doc->Root();
    CheckKeys(j, source, {"object", "clips", "controllers"});
    if (!j.contains("object") || !j["object"].is_object())
        throw DocumentError(source + ": a template needs an \"object\"");
    // The inner braces form an object with one entry, so the name "lamp" gives "assets": {"lamp":
    // {...}}. Clips and controllers default to empty objects.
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
    // Returns a copy, which outlives `doc`. Unlike a template, a resource gets no defaults for
    // sections it lacks.
    return j;
}

void ContentCooker::Write(const nlohmann::json& doc, const std::string& out) {
    std::filesystem::path p(out);
    std::filesystem::create_directories(p.parent_path());
    // The temporary file sits in the same folder as the target, so the rename stays within one
    // file system and a reader never sees a half-written file.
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
