#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FrameHooks.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/Scene.h"

namespace pc {

class Component;
class GameObject;

/// The live scenes and the engine-wide lists walked each frame: every component in creation
/// order, the ones still to start, and for each frame hook the ones whose class overrides it
/// (walked through snapshots, so hooks may add and remove freely), and pending destroys.
class World {
public:
    static World& Get();

    Scene& Persistent() { return *m_Persistent; }
    /// The scene new objects go into.
    Scene& Active() { return *m_Active; }
    /// Replaces the active scene: every object of the old one is destroyed now.
    Scene& ReplaceActive(const std::string& name);
    void ForEachRoot(const std::function<void(GameObject&)>& fn);

    // Frame passes (the frame loop calls these in its fixed order).
    void RunStarts();
    void RunUpdate();
    void RunFixedUpdate();
    void RunLateUpdate();
    /// Calls fn for every component alive now that is active and enabled and has started.
    void ForEachActiveComponent(const std::function<void(Component&)>& fn);
    /// Destroys what was queued this frame and what came due by game time now.
    void FlushDestroys(double gameTime);

    void QueueDestroy(ObjectId id, double dueGameTime = -1);
    void RegisterComponent(Component* c);

    /// Empties every scene and list (tests and shutdown).
    void Reset();

private:
    /// Component ids in creation order; ids of destroyed components are dropped now and then.
    struct IdList {
        std::vector<ObjectId> ids;
        std::size_t tombstones = 0;
        void Purge();
    };

    World();
    template <class Fn>
    void ForEachStarted(IdList& list, Fn&& fn);

    std::unique_ptr<Scene> m_Persistent;
    std::unique_ptr<Scene> m_Active;
    IdList m_Components;
    std::vector<ObjectId> m_Unstarted;  ///< creation order
    int m_StartDepth = 0;               ///< the list is tidied only by the outermost walk
    IdList m_Updates;
    IdList m_FixedUpdates;
    IdList m_LateUpdates;
    struct PendingDestroy {
        ObjectId id;
        double due;
    };
    std::vector<PendingDestroy> m_Destroys;
};

}  // namespace pc
