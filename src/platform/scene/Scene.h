#pragma once
#include <memory>
#include <string>
#include <vector>

namespace pc {

class GameObject;

/// A loaded scene: a name and the root objects it owns. The persistent set is a scene too.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    bool IsPersistent() const { return m_Persistent; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_Roots; }
    GameObject* FindRoot(const std::string& name) const;

    /// Takes ownership of a detached object as a root and wakes it if it is active.
    GameObject* AddRoot(std::unique_ptr<GameObject> root);
    /// Destroys every root now, running their OnDisable and OnDestroy hooks.
    void DestroyAll();

private:
    friend class GameObject;
    std::string m_Name;
    bool m_Persistent;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

}  // namespace pc
