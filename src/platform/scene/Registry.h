#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/ObjectId.h"

namespace pc {

/// The live instances of one kind of object, in creation order, for the systems that walk them
/// all (drawing, hit tests, cameras). T adds itself in its constructor and removes itself in its
/// destructor. Each T counts its own creation sequence, from 1: orders that mix kinds (sprites
/// with particles) compare these numbers as they are.
template <typename T>
class Registry {
public:
    /// Adds `id` at the end and returns its creation sequence.
    static std::uint64_t Add(ObjectId id) {
        Ids().push_back(id);
        return s_NextSequence++;
    }
    static void Remove(ObjectId id) {
        auto& ids = Ids();
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }

    /// fn(T&) for each instance, in creation order, over the list as it was at the call: fn may
    /// create or destroy instances. One destroyed before its turn is skipped; one created during
    /// the walk is not visited.
    template <typename Fn>
    static void ForEach(Fn&& fn) {
        const std::vector<ObjectId> ids = Ids();
        for (ObjectId id : ids)
            if (T* t = Get(id)) fn(*t);
    }

    /// The first instance, in creation order, that `match` accepts; null if none. `match` must not
    /// create or destroy instances.
    template <typename Match>
    static T* FindFirst(Match&& match) {
        for (ObjectId id : Ids())
            if (T* t = Get(id); t && match(*t)) return t;
        return nullptr;
    }

    /// The instances `keep` accepts, in creation order. `keep` must not create or destroy instances.
    template <typename Keep>
    static std::vector<T*> Collect(Keep&& keep) {
        std::vector<T*> out;
        for (ObjectId id : Ids())
            if (T* t = Get(id); t && keep(*t)) out.push_back(t);
        return out;
    }

private:
    // Never freed: instances may outlive static destruction at exit.
    static std::vector<ObjectId>& Ids() {
        static auto* ids = new std::vector<ObjectId>();
        return *ids;
    }
    // Only T registers, and an id stops matching once its object is gone, so a found id is a T.
    static T* Get(ObjectId id) { return static_cast<T*>(Object::Find(id)); }

    static inline std::uint64_t s_NextSequence = 1;
};

}  // namespace pc
