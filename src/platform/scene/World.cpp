#include "platform/scene/World.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/scene/HookLabel.h"
#include "platform/time/Time.h"

namespace pc {

World& World::Get() {
    // Never destroyed: components freed at exit must still find it.
    static World* world = new World();
    return *world;
}

World::World()
    : m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad", true)), m_Active(std::make_unique<Scene>("")) {}

Scene& World::ReplaceActive(const std::string& name) {
    m_Active->DestroyAll();
    m_Active = std::make_unique<Scene>(name);
    return *m_Active;
}

void World::ForEachRoot(const std::function<void(GameObject&)>& fn) {
    for (Scene* s : {m_Active.get(), m_Persistent.get()}) {
        std::vector<ObjectId> ids;
        for (const auto& r : s->Roots()) ids.push_back(r->Id());
        for (ObjectId id : ids)
            if (auto* g = static_cast<GameObject*>(Object::Find(id))) fn(*g);
    }
}

void World::RegisterComponent(Component* c) { m_Components.push_back(c->Id()); }

void World::Purge() {
    if (m_Tombstones * 4 < m_Components.size() + 16) return;
    m_Components.erase(std::remove_if(m_Components.begin(), m_Components.end(),
                                      [](ObjectId id) { return Object::Find(id) == nullptr; }),
                       m_Components.end());
    m_Tombstones = 0;
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& fn) {
    // Walk a snapshot's length: anything registered during the walk waits for the next one.
    const std::size_t n = m_Components.size();
    for (std::size_t i = 0; i < n && i < m_Components.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Find(m_Components[i]));
        if (!c) {
            ++m_Tombstones;
            continue;
        }
        if (!c->m_Started || !c->IsActiveAndEnabled()) continue;
        fn(*c);
    }
    Purge();
}

void World::RunStarts() {
    const std::size_t n = m_Components.size();
    for (std::size_t i = 0; i < n && i < m_Components.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Find(m_Components[i]));
        if (!c || c->m_Started || !c->IsActiveAndEnabled()) continue;
        c->m_Started = true;
        Guarded(HookLabel(*c, "Start"), [c] { c->Start(); });
    }
}

void World::RunUpdate() {
    ForEachActiveComponent([](Component& c) { Guarded(HookLabel(c, "Update"), [&c] { c.Update(); }); });
}

void World::RunFixedUpdate() {
    ForEachActiveComponent([](Component& c) { Guarded(HookLabel(c, "FixedUpdate"), [&c] { c.FixedUpdate(); }); });
}

void World::RunLateUpdate() {
    ForEachActiveComponent([](Component& c) { Guarded(HookLabel(c, "LateUpdate"), [&c] { c.LateUpdate(); }); });
}

void World::QueueDestroy(ObjectId id, double dueGameTime) { m_Destroys.push_back({id, dueGameTime}); }

void World::FlushDestroys(double gameTime) {
    // OnDestroy hooks may queue more; those go in the same flush.
    for (int round = 0; round < 64; ++round) {
        std::vector<ObjectId> due;
        auto keep = std::stable_partition(m_Destroys.begin(), m_Destroys.end(), [gameTime](const PendingDestroy& d) {
            return !(d.due < 0 || d.due <= gameTime);
        });
        for (auto it = keep; it != m_Destroys.end(); ++it) due.push_back(it->id);
        m_Destroys.erase(keep, m_Destroys.end());
        if (due.empty()) return;
        for (ObjectId id : due) {
            Object* o = Object::Find(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) go->DestroyNow();
            else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->GetGameObject()) c->GetGameObject()->RemoveComponentNow(c);
            }
        }
    }
}

void World::Reset() {
    m_Active->DestroyAll();
    m_Persistent->DestroyAll();
    m_Active = std::make_unique<Scene>("");
    m_Destroys.clear();
    m_Components.clear();
    m_Tombstones = 0;
}

}  // namespace pc
