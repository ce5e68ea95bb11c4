/*
 * Holds the active and persistent scenes and drives component hooks and delayed destruction.
 * Components enter through RegisterComponent, get started by RunStarts, and only then take part in
 * the update passes. The lists store ids rather than pointers and look each one up at the moment
 * of use, so an object destroyed by an earlier hook is skipped instead of dereferenced.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <typeinfo>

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
    // The old scene is emptied while m_Active still points to it, so hooks that call Active() get
    // a live scene. References to the old Scene end with the next line.
    m_Active->DestroyAll();
    m_Active = std::make_unique<Scene>(name);
    return *m_Active;
}

void World::ForEachRoot(const std::function<void(GameObject&)>& fn) {
    for (Scene* s : {m_Active.get(), m_Persistent.get()}) {
        std::vector<ObjectId> ids;
        for (const auto& r : s->Roots()) ids.push_back(r->Id());
        // Ids are collected first because fn may add or destroy roots, which would invalidate
        // iterators into Roots().
        for (ObjectId id : ids)
            if (auto* g = static_cast<GameObject*>(Object::Find(id))) fn(*g);
    }
}

void World::RegisterComponent(Component* c) {
    // typeid must see the most derived class, so this may only run once the component is fully
    // constructed.
    c->m_Hooks = c->Class().HooksFor(typeid(*c));
    const ObjectId id = c->Id();
    m_Components.ids.push_back(id);
    m_Unstarted.push_back(id);
    if (c->m_Hooks.Has(FrameHooks::Update)) m_Updates.ids.push_back(id);
    if (c->m_Hooks.Has(FrameHooks::FixedUpdate)) m_FixedUpdates.ids.push_back(id);
    if (c->m_Hooks.Has(FrameHooks::LateUpdate)) m_LateUpdates.ids.push_back(id);
}

void World::IdList::Purge() {
    // Purges once the count reaches a quarter of the size plus 16: with 100 ids, 28 is too few
    // (112 < 116) and 29 is enough. A dead id is counted again on each walk, so even a single one
    // is removed eventually.
    if (tombstones * 4 < ids.size() + 16) return;
    std::erase_if(ids, [](ObjectId id) { return Object::Find(id) == nullptr; });
    tombstones = 0;
}

template <class Fn>
void World::ForEachStarted(IdList& list, Fn&& fn) {
    // Walk a snapshot's length: anything registered during the walk waits for the next one.
    const std::size_t n = list.ids.size();
    // The second bound covers a list that shrinks during the walk, for instance when a hook leads
    // to Reset.
    for (std::size_t i = 0; i < n && i < list.ids.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Find(list.ids[i]));
        if (!c) {
            ++list.tombstones;
            continue;
        }
        if (!c->m_Started || !c->IsActiveAndEnabled()) continue;
        fn(*c);
    }
    list.Purge();
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& fn) { ForEachStarted(m_Components, fn); }

void World::RunStarts() {
    // Only components not started yet, in creation order; those started (or gone) leave the list
    // after the walk, and those registered during it wait for the next one.
    ++m_StartDepth;
    const std::size_t n = m_Unstarted.size();
    for (std::size_t i = 0; i < n && i < m_Unstarted.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Find(m_Unstarted[i]));
        if (!c || c->m_Started || !c->IsActiveAndEnabled()) continue;
        // Set before Start runs, so a nested RunStarts does not start the same component twice.
        c->m_Started = true;
        if (c->m_Hooks.Has(FrameHooks::Start)) Guarded(HookLabel(*c, "Start"), [c] { c->Start(); });
    }
    // Erasing during a nested walk would shift the indexes an outer walk is using. Components that
    // are inactive or disabled stay listed until they can start.
    if (--m_StartDepth == 0)
        std::erase_if(m_Unstarted, [](ObjectId id) {
            auto* c = static_cast<Component*>(Object::Find(id));
            return !c || c->m_Started;
        });
}

void World::RunUpdate() {
    ForEachStarted(m_Updates, [](Component& c) { Guarded(HookLabel(c, "Update"), [&c] { c.Update(); }); });
}

void World::RunFixedUpdate() {
    ForEachStarted(m_FixedUpdates,
                   [](Component& c) { Guarded(HookLabel(c, "FixedUpdate"), [&c] { c.FixedUpdate(); }); });
}

void World::RunLateUpdate() {
    ForEachStarted(m_LateUpdates, [](Component& c) { Guarded(HookLabel(c, "LateUpdate"), [&c] { c.LateUpdate(); }); });
}

void World::QueueDestroy(ObjectId id, double dueGameTime) { m_Destroys.push_back({id, dueGameTime}); }

void World::FlushDestroys(double gameTime) {
    // OnDestroy hooks may queue more; those go in the same flush.
    for (int round = 0; round < 64; ++round) {
        std::vector<ObjectId> due;
        // Entries to keep move to the front, both groups holding their queue order. At game time
        // 10, dues of -1 and 9.5 are taken and 12 stays; a negative due means the next flush,
        // whatever the time.
        auto keep = std::stable_partition(m_Destroys.begin(), m_Destroys.end(), [gameTime](const PendingDestroy& d) {
            return !(d.due < 0 || d.due <= gameTime);
        });
        for (auto it = keep; it != m_Destroys.end(); ++it) due.push_back(it->id);
        m_Destroys.erase(keep, m_Destroys.end());
        if (due.empty()) return;
        for (ObjectId id : due) {
            // The object may already be gone, perhaps along with another one in this batch. Both
            // casts then give null and the id is skipped.
            Object* o = Object::Find(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) go->DestroyNow();
            else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->GetGameObject()) c->GetGameObject()->RemoveComponentNow(c);
            }
        }
    }
}

void World::Reset() {
    // Scenes go first, because their hooks can still queue destroys or register components;
    // clearing the lists afterwards removes those too. The persistent Scene object itself is kept,
    // so references to it stay valid.
    m_Active->DestroyAll();
    m_Persistent->DestroyAll();
    m_Active = std::make_unique<Scene>("");
    m_Destroys.clear();
    m_Components = {};
    m_Unstarted.clear();
    m_Updates = {};
    m_FixedUpdates = {};
    m_LateUpdates = {};
}

}  // namespace pc
