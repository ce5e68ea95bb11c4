/*
 * Turns a resource path into a shared prefab or sound clip, logging and returning null when the
 * path is refused. Both loaders pass the path through IsSafePath before anything else uses it,
 * since it then becomes part of a file name. Prefabs go through a process-wide map keyed by the
 * path as given; a miss reads and checks the JSON file and stores the result. Failures are not
 * stored, so a later call for the same path tries the disk again.
 */
#include "platform/scene/Resources.h"

#include <filesystem>
#include <map>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/Prefab.h"
#include "platform/services/Log.h"

namespace pc {
namespace {

// The constructor registers a callback that captures this, so an instance must stay at one address
// for as long as AssetCaches may call it.
struct PrefabCache {
    std::map<std::string, std::shared_ptr<Prefab>> entries;
    PrefabCache() {
        AssetCaches::Register("resource templates", [this](bool) {
            std::size_t dropped = 0;
            for (auto it = entries.begin(); it != entries.end();) {
                // A count of 1 means the map holds the last reference, so no caller would notice
                // the entry going. Templates still in use stay, and later loads keep sharing them.
                if (it->second.use_count() == 1) {
                    it = entries.erase(it);
                    ++dropped;
                } else {
                    ++it;
                }
            }
            return dropped;
        });
    }
};

PrefabCache& Cache() {
    // Allocated once and not deleted, which keeps the registered trim callback's pointer valid
    // even during exit.
    static PrefabCache* cache = new PrefabCache();
    return *cache;
}

std::string TemplateName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool Resources::IsSafePath(const std::string& path, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return fail("the path is empty");
    if (path.front() == '/' || path.front() == '\\') return fail("the path must be relative to the resources folder");
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\')
            return fail("the path holds a control character or a backslash");
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second pass starts at 2,
    // equal to the size, finds an empty part and refuses the path.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return fail("the path has an empty, \".\" or \"..\" part");
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::shared_ptr<Prefab> Resources::LoadPrefab(const std::string& path) {
    std::string why;
    if (!IsSafePath(path, &why)) {
        Log::Error("Resources: cannot load \"" + path + "\": " + why);
        return nullptr;
    }
    PrefabCache& cache = Cache();
    if (auto it = cache.entries.find(path); it != cache.entries.end()) return it->second;

    std::string file = ContentPaths::Resources() + "/" + path + ".json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Resources: no resource \"" + path + "\" (" + file + ")");
        return nullptr;
    }
    std::shared_ptr<const Document> doc;
    try {
        doc = Document::Load(file);
    } catch (const DocumentError& e) {
        Log::Error(std::string("Resources: ") + e.what());
        return nullptr;
    }
    const nlohmann::json& object = doc->Section("object");
    if (!object.is_object()) {
        Log::Error("Resources: " + file + ": a resource needs an \"object\"");
        return nullptr;
    }
    // The prefab is given a pointer to JSON obtained from doc, so doc is handed over along with
    // it.
    auto prefab = std::make_shared<Prefab>(doc, &object, TemplateName(path));
    cache.entries[path] = prefab;
    return prefab;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path) {
    std::string why;
    if (!IsSafePath(path, &why)) {
        Log::Error("Resources: cannot load the sound \"" + path + "\": " + why);
        return nullptr;
    }
    return AudioSystem::Get().LoadClip(path);
}

// Prefabs that callers still hold survive this, but the next load of the same path reads the file
// again and yields a different Prefab object.
void Resources::ClearCache() { Cache().entries.clear(); }

}  // namespace pc
