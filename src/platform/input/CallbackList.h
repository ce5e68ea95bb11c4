#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Object.h"

namespace pc {

/// An ordered list of callbacks (listeners, event handlers). Callbacks may add and remove
/// callbacks, or clear the list, while it is being called: removals take effect at once,
/// additions are called from the next Invoke. A callback added with an owner is skipped while
/// the owner is a component that is not active and enabled, and dropped once the owner is
/// destroyed. Each call runs inside the engine's guard.
template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    CallbackList() = default;
    ~CallbackList() { *m_Alive = false; }
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    /// Returns an id for Remove.
    int Add(Fn fn, const Object* owner = nullptr) {
        int id = m_NextId++;
        m_Entries.push_back({id, std::move(fn), owner ? owner->Id() : ObjectId{}, owner != nullptr, false});
        return id;
    }
    void Remove(int id) {
        for (auto& e : m_Entries)
            if (e.id == id) e.removed = true;
        Purge();
    }
    void Clear() {
        for (auto& e : m_Entries) e.removed = true;
        Purge();
    }
    /// Replaces every callback with this one.
    int Set(Fn fn, const Object* owner = nullptr) {
        Clear();
        return Add(std::move(fn), owner);
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : m_Entries)
            if (!e.removed && (!e.hasOwner || Object::Find(e.owner))) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(const std::string& where, Args... args) {
        // A callback may destroy the list's owner (and the list) while it runs.
        std::shared_ptr<bool> alive = m_Alive;
        ++m_Depth;
        std::size_t n = m_Entries.size();
        for (std::size_t i = 0; i < n && i < m_Entries.size(); ++i) {
            if (m_Entries[i].removed) continue;
            if (m_Entries[i].hasOwner) {
                Object* o = Object::Find(m_Entries[i].owner);
                if (!o) {
                    m_Entries[i].removed = true;
                    continue;
                }
                if (auto* c = dynamic_cast<Component*>(o); c && !c->IsActiveAndEnabled()) continue;
            }
            Fn fn = m_Entries[i].fn;  // a copy: the callback may clear the list it is called from
            Guarded(where, [&] { fn(args...); });
            if (!*alive) return;
        }
        --m_Depth;
        Purge();
    }

private:
    struct Entry {
        int id;
        Fn fn;
        ObjectId owner;
        bool hasOwner;
        bool removed;
    };
    void Purge() {
        if (m_Depth > 0) return;
        m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.removed; }),
                        m_Entries.end());
    }
    std::vector<Entry> m_Entries;
    int m_NextId = 1;
    int m_Depth = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace pc
