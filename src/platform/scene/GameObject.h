#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace pc {

class Scene;

/// A node of a scene: name, tag, layer, active flag, a 2D transform (position with z kept for
/// ordering, rotation about z in degrees, scale), children and components. The parent owns its
/// children; a scene owns its roots.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    /// Makes an active object in the active scene (or under parent) and wakes it at once.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    /// Makes an object that belongs to no scene yet: nothing wakes until it is attached.
    static std::unique_ptr<GameObject> CreateDetached(const std::string& name);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    Scene* GetScene() const { return m_Scene; }
    /// True between Destroy and the end of the frame.
    bool IsDestroying() const { return m_Destroying; }

    // Transform.
    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) { m_LocalRotation = degrees; }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }

    // Hierarchy.
    GameObject* Parent() const { return m_Parent; }
    /// Moves this object under parent (nullptr: a root of its scene). With worldPositionStays the
    /// world placement is kept, otherwise the local values are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return m_Children.size(); }
    GameObject* Child(std::size_t i) const { return i < m_Children.size() ? m_Children[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_Children; }
    /// A descendant by relative path "A/B" (inactive ones too).
    GameObject* FindChild(const std::string& path) const;
    GameObject* Root();
    bool IsChildOf(const GameObject* other) const;
    /// "/Root/Child" from the scene root.
    std::string Path() const;
    /// Takes ownership of a detached object as the last child, waking it if this is active.
    GameObject* AdoptChild(std::unique_ptr<GameObject> child);

    // Components.
    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(const ClassInfo& cls);
    Component* AddComponent(const std::string& className);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = As<T>(*c); t && !c->IsBeingRemoved()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (auto* t = As<T>(*c); t && !c->IsBeingRemoved()) out.push_back(t);
        return out;
    }
    /// The component as a T, or null. A T that registered itself is found by its class chain (a
    /// few pointer steps: the physics asks every step, up every collider's parents); any other T
    /// (an interface, a class that did not register) by dynamic_cast.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            static const ClassInfo* const own = [] {
                const ClassInfo& cls = T::StaticClass();
                return cls.m_Type && *cls.m_Type == typeid(T) ? &cls : nullptr;
            }();
            if (own) return c.Class().IsA(*own) ? static_cast<T*>(&c) : nullptr;
        }
        return dynamic_cast<T*>(&c);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : m_Children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->m_Parent)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    Component* GetComponent(const ClassInfo& cls) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// Calls the method on every component of this object that registered it. No receiver is
    /// not an error; returns whether one was found.
    bool SendMessage(const std::string& method, const MessageArg& arg = {});

    // Destruction.
    /// Destroys the object at the end of this frame, or after delay seconds of game time.
    static void Destroy(GameObject* go, float delay = 0);
    static void Destroy(Component* c);
    /// Destroys the object now (callbacks run before this returns).
    static void DestroyImmediate(GameObject* go);
    /// Moves a root object into the persistent set that survives scene changes.
    static void DontDestroyOnLoad(GameObject* go);

    // Searches over the active scene and the persistent set.
    /// An active object by name, or by path "A/B" from a root.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

private:
    friend class Scene;
    friend class World;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> c);
    void HierarchyActivated();
    void HierarchyDeactivated();
    void DestroyNow();
    void RunDestroyHooks();
    static void EndOfLife(Component* c);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void RemoveComponentNow(Component* c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : m_Children) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Destroying = false;
    Scene* m_Scene = nullptr;
    GameObject* m_Parent = nullptr;
    Vector3 m_LocalPosition;
    float m_LocalRotation = 0;
    Vector3 m_LocalScale = Vector3::One();
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace pc

#include "platform/scene/World.h"

template <class T>
T* pc::GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::Get().ForEachRoot([&](GameObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <class T>
T* pc::Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
