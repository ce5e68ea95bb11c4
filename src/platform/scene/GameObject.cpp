/*
 * Runs the tree of game objects: who owns what, where things are, and when component hooks fire. A
 * parent's m_Children or a scene's m_Roots holds the unique_ptr to each attached object, and
 * moving one means taking that pointer out of one list and putting it in another. An object is
 * active only if it and all its ancestors are switched on and the root has a scene. SetActive and
 * SetParent compare that state before and after a change, then walk the subtree. Hooks may destroy
 * or move objects, so these walks go over copied ids and look each one up again.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Guard.h"
#include "platform/scene/HookLabel.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so that axis yields 0 where a plain division would give infinity
// or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

// Copies the ids before the first call, since fn may run hooks that add, move or free entries and
// so invalidate iterators into list. fn has to look each id up again, and entries added during the
// walk are not visited.
template <class Fn>
void ForEachComponentId(const std::vector<std::unique_ptr<Component>>& list, Fn fn) {
    std::vector<ObjectId> ids;
    ids.reserve(list.size());
    for (const auto& c : list) ids.push_back(c->Id());
    for (ObjectId id : ids) fn(id);
}

template <class Fn>
void ForEachChildId(const std::vector<std::unique_ptr<GameObject>>& list, Fn fn) {
    std::vector<ObjectId> ids;
    ids.reserve(list.size());
    for (const auto& c : list) ids.push_back(c->Id());
    for (ObjectId id : ids) fn(id);
}

}  // namespace

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components; ids die with them, so no handle can see a half-freed object.
    m_Children.clear();
    m_Components.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto go = CreateDetached(name);
    if (parent) return parent->AdoptChild(std::move(go));
    return World::Get().Active().AddRoot(std::move(go));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(const std::string& name) {
    return std::make_unique<GameObject>(name);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* g = this; g; g = g->m_Parent) {
        if (!g->m_ActiveSelf) return false;
        // A tree built detached has no scene, so it counts as inactive and its components do not
        // wake until it is attached.
        if (!g->m_Parent) return g->m_Scene != nullptr;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    // Under an inactive parent both readings are false, so only the flag changes and no hook runs.
    bool was = ActiveInHierarchy();
    m_ActiveSelf = active;
    bool now = ActiveInHierarchy();
    if (!was && now) HierarchyActivated();
    else if (was && !now) HierarchyDeactivated();
}

// Scales, rotates, moves, then hands the result up to the parent. With scale 2, rotation 90 and
// position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and then (10, 2).
Vector3 GameObject::TransformPoint(Vector3 p) const {
    Vector3 q = Rotate(Vector3::Scale(p, m_LocalScale), m_LocalRotation) + m_LocalPosition;
    return m_Parent ? m_Parent->TransformPoint(q) : q;
}

// Undoes TransformPoint in reverse order, starting with the outermost ancestor.
Vector3 GameObject::InverseTransformPoint(Vector3 w) const {
    Vector3 q = m_Parent ? m_Parent->InverseTransformPoint(w) : w;
    q = Rotate(q - m_LocalPosition, -m_LocalRotation);
    return {SafeDiv(q.x, m_LocalScale.x), SafeDiv(q.y, m_LocalScale.y), SafeDiv(q.z, m_LocalScale.z)};
}

// The local position is already in the parent's space, so this object's own scale and rotation
// must not be applied to it.
Vector3 GameObject::Position() const { return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition; }

void GameObject::SetPosition(Vector3 world) {
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
}

float GameObject::Rotation() const { return m_Parent ? m_Parent->Rotation() + m_LocalRotation : m_LocalRotation; }

void GameObject::SetRotation(float degrees) { m_LocalRotation = m_Parent ? degrees - m_Parent->Rotation() : degrees; }

Vector3 GameObject::LossyScale() const {
    return m_Parent ? Vector3::Scale(m_Parent->LossyScale(), m_LocalScale) : m_LocalScale;
}

GameObject* GameObject::Root() {
    GameObject* g = this;
    while (g->m_Parent) g = g->m_Parent;
    return g;
}

// An object counts as its own child here; SetParent relies on that to refuse making an object its
// own parent.
bool GameObject::IsChildOf(const GameObject* other) const {
    for (const GameObject* g = this; g; g = g->m_Parent)
        if (g == other) return true;
    return false;
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = this; g; g = g->m_Parent) chain.push_back(g);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) out += "/" + (*it)->m_Name;
    return out;
}

GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* cur = this;
    std::size_t start = 0;
    // The <= lets a trailing slash produce one last empty part: "a/" looks for a child with an
    // empty name under a, and does not return a itself.
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& c : cur->m_Children)
            if (c->m_Name == part) {
                next = c.get();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// Hands ownership to the caller, who must store the pointer or let the object be freed. m_Parent
// is cleared but m_Scene is not, so a caller that keeps the object sets the scene next. Null means
// no parent or scene list held it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
    // Descendants carry m_Scene too, so the parent has to be tried first; only objects without one
    // sit in m_Roots.
    if (m_Parent) owner = &m_Parent->m_Children;
    else if (m_Scene) owner = &m_Scene->m_Roots;
    if (!owner) return nullptr;
    auto it = std::find_if(owner->begin(), owner->end(), [this](const auto& p) { return p.get() == this; });
    if (it == owner->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    owner->erase(it);
    m_Parent = nullptr;
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (auto& c : m_Children) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + m_Name + "\" cannot become a child of its own descendant");
        return;
    }
    // Without a new parent the object becomes a root of the scene it is in, or of the active scene
    // if it has none. A new parent that is itself detached has no scene, and the call then changes
    // nothing.
    Scene* scene = parent ? parent->m_Scene : (m_Scene ? m_Scene : &World::Get().Active());
    if (!scene) return;
    // World values are computed through m_Parent, so they must be read before it changes.
    Vector3 pos = Position();
    float rot = Rotation();
    Vector3 scale = LossyScale();
    bool was = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(std::move(self));
    else scene->m_Roots.push_back(std::move(self));
    SetSceneRecursive(scene);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // Picks the local scale that gives the old world scale under the new parent: world 2 under
        // a parent of 4 becomes 0.5.
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        m_LocalScale = {SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)};
    }
    // Hooks come last, when links, scene and transform are settled. Moving between two active
    // parents runs none.
    bool now = ActiveInHierarchy();
    if (!was && now) HierarchyActivated();
    else if (was && !now) HierarchyDeactivated();
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->m_Parent = this;
    raw->SetSceneRecursive(m_Scene);
    m_Children.push_back(std::move(child));
    if (raw->ActiveInHierarchy()) raw->HierarchyActivated();
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_GameObject = this;
    m_Components.push_back(std::move(c));
    World::Get().RegisterComponent(raw);
    if (!ActiveInHierarchy()) return;
    ObjectId id = raw->Id();
    // Set before the call, so that a nested activation does not run Awake twice. If Awake switches
    // the object off and on again, HierarchyActivated calls OnEnable there, and the check below
    // sees m_EnableCalled and skips it.
    raw->m_Awoken = true;
    Guarded(HookLabel(*raw, "Awake"), [raw] { raw->Awake(); });
    if (Object::Find(id) && raw->m_Enabled && !raw->m_EnableCalled && ActiveInHierarchy()) {
        raw->m_EnableCalled = true;
        Guarded(HookLabel(*raw, "OnEnable"), [raw] { raw->OnEnable(); });
    }
}

Component* GameObject::AddComponent(const ClassInfo& cls) {
    auto c = cls.Create();
    if (!c) {
        Log::Error("AddComponent: class " + cls.Name() + " cannot be created");
        return nullptr;
    }
    Component* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

Component* GameObject::AddComponent(const std::string& className) {
    const ClassInfo* cls = ClassRegistry::Get().Find(className);
    if (!cls) {
        Log::Error("AddComponent: no component class named \"" + className + "\"");
        return nullptr;
    }
    return AddComponent(*cls);
}

// m_Removed hides a component as soon as Destroy is called on it, although it stays in the list
// until it is erased.
Component* GameObject::GetComponent(const ClassInfo& cls) const {
    for (const auto& c : m_Components)
        if (!c->m_Removed && c->Class().IsA(cls)) return c.get();
    return nullptr;
}

// Each component gets Awake, once in its life, and then OnEnable if it is enabled, before the next
// one is touched. Children follow after this object's own components.
void GameObject::HierarchyActivated() {
    ObjectId self = Id();
    ForEachComponentId(m_Components, [&](ObjectId id) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || c->m_GameObject != this || !Object::Find(self) || !ActiveInHierarchy()) return;
        if (!c->m_Awoken) {
            c->m_Awoken = true;
            Guarded(HookLabel(*c, "Awake"), [c] { c->Awake(); });
        }
        if (Object::Find(id) && c->m_Enabled && !c->m_EnableCalled && ActiveInHierarchy()) {
            c->m_EnableCalled = true;
            Guarded(HookLabel(*c, "OnEnable"), [c] { c->OnEnable(); });
        }
    });
    if (!Object::Find(self)) return;
    ForEachChildId(m_Children, [&](ObjectId id) {
        auto* g = static_cast<GameObject*>(Object::Find(id));
        if (g && g->m_Parent == this && g->m_ActiveSelf && ActiveInHierarchy()) g->HierarchyActivated();
    });
}

void GameObject::HierarchyDeactivated() {
    ForEachComponentId(m_Components, [&](ObjectId id) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || c->m_GameObject != this) return;
        c->StopAllRoutines();
        if (c->m_EnableCalled) {
            // Cleared before the hook, so one OnEnable is answered by one OnDisable even if the
            // hook leads back here.
            c->m_EnableCalled = false;
            Guarded(HookLabel(*c, "OnDisable"), [c] { c->OnDisable(); });
        }
    });
    ForEachChildId(m_Children, [&](ObjectId id) {
        auto* g = static_cast<GameObject*>(Object::Find(id));
        if (g && g->m_Parent == this && g->m_ActiveSelf) g->HierarchyDeactivated();
    });
}

// Disabled components receive the message too, removed ones do not. True means that a receiver
// existed, whatever its method did.
bool GameObject::SendMessage(const std::string& method, const MessageArg& arg) {
    if (!ActiveInHierarchy()) return false;
    bool found = false;
    ForEachComponentId(m_Components, [&](ObjectId id) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || c->m_GameObject != this || c->m_Removed) return;
        const MethodInfo* m = c->Class().FindMethod(method);
        if (!m) return;
        found = true;
        Guarded(HookLabel(*c, m->name.c_str()), [&] { m->call(*c, arg); });
    });
    return found;
}

void GameObject::Destroy(GameObject* go, float delay) {
    if (!go) return;
    if (delay <= 0) go->m_Destroying = true;
    // An id is queued, not a pointer, as the object may be gone before its turn. A delay of 2 at
    // game time 10 queues time 12; -1 is passed when there is no delay.
    World::Get().QueueDestroy(go->Id(), delay > 0 ? Time::GameTime() + delay : -1);
}

void GameObject::Destroy(Component* c) {
    if (!c || c->m_Removed) return;
    c->m_Removed = true;
    World::Get().QueueDestroy(c->Id());
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (go) go->DestroyNow();
}

void GameObject::EndOfLife(Component* c) {
    // Routines stop first, then OnDisable (if it was enabled), then OnDestroy (if it had woken).
    ObjectId id = c->Id();
    c->StopAllRoutines();
    if (c->m_EnableCalled) {
        c->m_EnableCalled = false;
        Guarded(HookLabel(*c, "OnDisable"), [c] { c->OnDisable(); });
    }
    // OnDisable may have freed c, so the id is checked before a member is read. Clearing m_Awoken
    // keeps OnDestroy from running twice when a hook starts destruction again.
    if (Object::Find(id) && c->m_Awoken) {
        c->m_Awoken = false;
        Guarded(HookLabel(*c, "OnDestroy"), [c] { c->OnDestroy(); });
    }
}

// Runs the end-of-life hooks through the subtree, each object before its children. This pass frees
// nothing itself, so DestroyNow can unlink and free the tree afterwards.
void GameObject::RunDestroyHooks() {
    m_Destroying = true;
    ForEachComponentId(m_Components, [&](ObjectId id) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || c->m_GameObject != this) return;
        EndOfLife(c);
    });
    ForEachChildId(m_Children, [&](ObjectId id) {
        if (auto* g = static_cast<GameObject*>(Object::Find(id)); g && g->m_Parent == this) g->RunDestroyHooks();
    });
}

void GameObject::DestroyNow() {
    ObjectId self = Id();
    RunDestroyHooks();
    if (!Object::Find(self)) return;  // a hook already freed it
    // Freed here when a scene or parent owned it; a detached object is freed by whoever holds it.
    std::unique_ptr<GameObject> owned = DetachFromOwner();
}

void GameObject::RemoveComponentNow(Component* c) {
    ObjectId id = c->Id();
    EndOfLife(c);
    // If the component is gone, its owner may be too, so m_Components must not be touched.
    if (!Object::Find(id)) return;
    auto it = std::find_if(m_Components.begin(), m_Components.end(), [c](const auto& p) { return p.get() == c; });
    if (it != m_Components.end()) m_Components.erase(it);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The whole tree moves, since a scene's list holds only roots. No activation hooks are needed:
    // the root still has a scene, so the active state stays as it was.
    GameObject* root = go->Root();
    Scene& persistent = World::Get().Persistent();
    if (root->m_Scene == &persistent) return;
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    if (!owned) return;
    root->SetSceneRecursive(&persistent);
    persistent.m_Roots.push_back(std::move(owned));
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    GameObject* found = nullptr;
    // "/Root/Child" and "Root/Child" mean the same: rootName is "Root" and rest is "Child".
    // "/Root" leaves rest empty and gives the root itself.
    if (nameOrPath.find('/') != std::string::npos) {
        std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
        std::string rootName = path.substr(0, path.find('/'));
        std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
        World::Get().ForEachRoot([&](GameObject& root) {
            // A root with the right name but no active match leaves found null, so another root of
            // that name can still be tried.
            if (found || root.m_Name != rootName) return;
            GameObject* g = rest.empty() ? &root : root.FindChild(rest);
            if (g && g->ActiveInHierarchy()) found = g;
        });
        return found;
    }
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        // The walk starts at roots and turns back at inactive objects, so testing m_ActiveSelf is
        // enough to know that g is active in the hierarchy.
        if (found || !g.m_ActiveSelf) return;
        if (g.m_Name == nameOrPath) {
            found = &g;
            return;
        }
        for (auto& c : g.m_Children) walk(*c);
    };
    World::Get().ForEachRoot([&](GameObject& root) { walk(root); });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (!g.m_ActiveSelf) return;
        if (g.m_Tag == tag) out.push_back(&g);
        for (auto& c : g.m_Children) walk(*c);
    };
    World::Get().ForEachRoot([&](GameObject& root) { walk(root); });
    return out;
}

// Takes the first hit in depth-first order, where a parent comes before its children.
GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::string ObjectPathOf(const GameObject* go) { return go ? go->Path() : std::string(); }
GameObject* OwnerOf(Component* c) { return c ? c->GetGameObject() : nullptr; }
Component* FindComponentOfClass(GameObject* go, const ClassInfo& cls) { return go ? go->GetComponent(cls) : nullptr; }

}  // namespace pc
