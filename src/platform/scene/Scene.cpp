/*
 * Owns a scene's root objects and controls how they enter and leave it. AddRoot links a root fully
 * before waking it, and DestroyAll tolerates hooks that change the root list.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace pc {

Scene::Scene(std::string name, bool persistent) : m_Name(std::move(name)), m_Persistent(persistent) {}

Scene::~Scene() { m_Roots.clear(); }

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& r : m_Roots)
        if (r->Name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
    GameObject* raw = root.get();
    raw->m_Parent = nullptr;
    raw->SetSceneRecursive(this);
    m_Roots.push_back(std::move(root));
    // Waking comes last, so hooks that run here already find the object in the root list with its
    // scene set.
    if (raw->ActiveInHierarchy()) raw->HierarchyActivated();
    return raw;
}

void Scene::DestroyAll() {
    // Hooks may create or destroy other roots, so take one id at a time.
    for (int guard = 0; guard < 100000 && !m_Roots.empty(); ++guard) {
        GameObject* first = m_Roots.front().get();
        ObjectId id = first->Id();
        first->DestroyNow();
        // Drops a root that outlived DestroyNow, so the loop moves on. The id is tested first
        // because a new root could reuse the old address.
        if (Object::Find(id) && !m_Roots.empty() && m_Roots.front().get() == first) m_Roots.erase(m_Roots.begin());
    }
    m_Roots.clear();
}

}  // namespace pc
