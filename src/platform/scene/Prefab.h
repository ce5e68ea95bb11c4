#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace pc {

class Document;
class GameObject;
class AssetBundle;

/// A template: one object description inside a document. Each Instantiate makes a fresh copy.
class Prefab {
public:
    Prefab(std::shared_ptr<const Document> doc, const nlohmann::json* object, std::string name,
           std::weak_ptr<AssetBundle> bundle = {});

    const std::string& Name() const { return m_Name; }
    /// Makes a copy under parent (keeping the template's stored local placement) or as a root of
    /// the active scene. A bad template logs an error naming file and place and yields nullptr.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    const std::shared_ptr<const Document>& Source() const { return m_Doc; }

private:
    std::shared_ptr<const Document> m_Doc;
    const nlohmann::json* m_Object;
    std::string m_Name;
    std::weak_ptr<AssetBundle> m_Bundle;
};

}  // namespace pc
