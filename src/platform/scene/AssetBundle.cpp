/*
 * Turns bundle documents into AssetBundle objects and keeps a process-wide list of them for lookup
 * by scene name. Both loaders pass through Adopt, which checks the document before it builds and
 * lists the bundle, and they turn a DocumentError into a log line and nullptr. The list holds weak
 * references, so it keeps no bundle alive. Unloading clears a flag and takes the bundle off the
 * list, while the document stays in memory as long as something shares it.
 */
#include "platform/scene/AssetBundle.h"

#include <algorithm>

#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/services/Log.h"

namespace pc {
namespace {
std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::weak_ptr<AssetBundle>> loaded;
    return loaded;
}
// Drops entries whose bundle has died and also those unloaded but still held elsewhere, so after
// this call the list size equals the number of loaded bundles.
void Prune() {
    auto& l = Loaded();
    l.erase(std::remove_if(l.begin(), l.end(),
                           [](const auto& w) {
                               auto b = w.lock();
                               return !b || !b->IsLoaded();
                           }),
            l.end());
}
}  // namespace

AssetBundle::AssetBundle(std::string label, std::shared_ptr<const Document> doc)
    : m_Label(std::move(label)), m_Doc(std::move(doc)) {
    // Reads through m_Doc because doc has already been moved from.
    const auto& scene = m_Doc->Section("scene");
    if (scene.is_string()) m_SceneName = scene.get<std::string>();
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(const std::string& bytes, const std::string& label) {
    try {
        return Adopt(Document::Parse(bytes, label), label);
    } catch (const DocumentError& e) {
        Log::Error(std::string("Bundle: ") + e.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::Adopt(std::shared_ptr<const Document> doc, const std::string& label) {
    {
        const auto& scene = doc->Section("scene");
        const auto& objects = doc->Section("objects");
        const auto& assets = doc->Section("assets");
        // A null format skips the check below; 1 passes, while 2 or the string "1" raises the
        // error.
        const auto& format = doc->Section("format");
        // A bundle of a later format may mean something else by the same keys.
        if (!format.is_null() && format != Format)
            throw DocumentError(label + ": bundle format " + format.dump() + " is not known (this game reads format " +
                                std::to_string(Format) + ")");
        if (!scene.is_null() && !scene.is_string()) throw DocumentError(label + ": \"scene\" must be a string");
        if (!scene.is_null() && !objects.is_array())
            throw DocumentError(label + ": a scene needs an \"objects\" array");
        if (!assets.is_null() && !assets.is_object()) throw DocumentError(label + ": \"assets\" must be an object");
        // The checks come first because they read through doc, which is given away here.
        auto bundle = std::make_shared<AssetBundle>(label, std::move(doc));
        Prune();
        // Appending keeps the list in load order, which FindSceneBundle relies on to prefer the
        // newest.
        Loaded().push_back(bundle);
        return bundle;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::string& path) {
    try {
        return Adopt(Document::Load(path), path);
    } catch (const DocumentError& e) {
        Log::Error(std::string("Bundle: ") + e.what());
        return nullptr;
    }
}

bool AssetBundle::HasAsset(const std::string& name) const {
    const auto& assets = m_Doc->Section("assets");
    return m_Loaded && assets.is_object() && assets.contains(name);
}

// Still lists the names after Unload, whereas HasAsset then answers false.
std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> out;
    const auto& assets = m_Doc->Section("assets");
    if (assets.is_object())
        for (auto it = assets.begin(); it != assets.end(); ++it) out.push_back(it.key());
    return out;
}

std::shared_ptr<Prefab> AssetBundle::LoadAsset(const std::string& name) {
    // This test must stay ahead of the lookup: operator[] on a const JSON object has undefined
    // behaviour for a missing key.
    if (!HasAsset(name)) return nullptr;
    const auto& object = m_Doc->Section("assets")[name];
    // The template is given a pointer into the document, so it also receives the shared document
    // that owns that memory. Each call makes a new Prefab.
    return std::make_shared<Prefab>(m_Doc, &object, name, weak_from_this());
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!m_Loaded) return;
    // Cleared before any object is destroyed, so a nested or repeated Unload returns at once.
    m_Loaded = false;
    if (unloadAllLoadedObjects)
        for (ObjectId id : m_Instances)
            if (auto* go = static_cast<GameObject*>(Object::Find(id))) GameObject::DestroyImmediate(go);
    m_Instances.clear();
    Prune();
}

std::shared_ptr<AssetBundle> AssetBundle::FindSceneBundle(const std::string& sceneName) {
    Prune();
    auto& l = Loaded();
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if (auto b = it->lock(); b && b->IsLoaded() && b->m_SceneName == sceneName) return b;
    return nullptr;
}

std::size_t AssetBundle::LoadedCount() {
    Prune();
    return Loaded().size();
}

void AssetBundle::UnloadAll(bool unloadAllLoadedObjects) {
    // Works on a copy because each Unload prunes the live list, which would invalidate a loop over
    // it.
    auto copy = Loaded();
    for (auto& w : copy)
        if (auto b = w.lock()) b->Unload(unloadAllLoadedObjects);
    Prune();
}

}  // namespace pc
