#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ObjectId.h"

namespace pc {

class Document;
class Prefab;

/// A loaded bundle document (`<name>.unity3d`): it may hold a scene ("scene" and "objects") and
/// named templates ("assets"). While loaded, its scene can be loaded by name.
///   { "format": 1, "scene": "stable", "objects": [...], "assets": {"dogpee": {...}} }
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    /// The bundle format this game reads; a bundle without "format" is taken to be of it.
    static constexpr int Format = 1;

    /// Parses and checks the bytes; logs an error naming the label and yields nullptr when bad.
    static std::shared_ptr<AssetBundle> FromBytes(const std::string& bytes, const std::string& label);
    static std::shared_ptr<AssetBundle> FromFile(const std::string& path);

    const std::string& Label() const { return m_Label; }
    const std::string& SceneName() const { return m_SceneName; }
    bool IsLoaded() const { return m_Loaded; }
    bool HasAsset(const std::string& name) const;
    std::vector<std::string> AssetNames() const;
    /// The template of that name, or nullptr.
    std::shared_ptr<Prefab> LoadAsset(const std::string& name);
    /// Releases the bundle; with unloadAllLoadedObjects the objects made from it are destroyed too.
    void Unload(bool unloadAllLoadedObjects);

    const std::shared_ptr<const Document>& Source() const { return m_Doc; }
    void TrackInstance(ObjectId id) { m_Instances.push_back(id); }

    /// Loaded bundles whose scene has this name (the newest first), or nullptr.
    static std::shared_ptr<AssetBundle> FindSceneBundle(const std::string& sceneName);
    static std::size_t LoadedCount();
    static void UnloadAll(bool unloadAllLoadedObjects);

    AssetBundle(std::string label, std::shared_ptr<const Document> doc);

private:
    /// Checks the document's shape; raises DocumentError.
    static std::shared_ptr<AssetBundle> Adopt(std::shared_ptr<const Document> doc, const std::string& label);
    std::string m_Label;
    std::string m_SceneName;
    std::shared_ptr<const Document> m_Doc;
    std::vector<ObjectId> m_Instances;
    bool m_Loaded = true;
};

}  // namespace pc
