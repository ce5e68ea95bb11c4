#pragma once
#include <string>
#include <vector>

#include "platform/scene/FrameHooks.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace pc {

class ClassInfo;
class GameObject;
class Collider2D;
struct Collision2D;
class Routine;

/// Base of every behaviour attached to a game object. Hooks run on the main thread inside the
/// engine's guard, in the order: Awake, OnEnable, Start (before the first Update), then the frame
/// hooks, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    static const ClassInfo& StaticClass();
    virtual const ClassInfo& Class() const { return StaticClass(); }
    const std::string& ClassName() const;

    GameObject* GetGameObject() const { return m_GameObject; }
    GameObject& Owner() const { return *m_GameObject; }

    /// Shortcuts to the owner's components (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    /// The owner's name, as shown in logs.
    const std::string& Name() const;
    /// True once Destroy was called on this component (or its object).
    bool IsBeingRemoved() const { return m_Removed; }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Whether this component's class overrides the hook (every hook, until the world registers it).
    bool Overrides(FrameHooks::Bit hook) const { return m_Hooks.Has(hook); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    /// Calls the by-name method on this component if its class (or a base) registered it.
    bool Invoke(const std::string& method, const MessageArg& arg = {});

    /// Starts a routine hosted by this component; it stops when the host is destroyed or its
    /// object deactivated, or by StopAllRoutines.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;
    bool m_Removed = false;
    FrameHooks m_Hooks;  ///< which hooks the engine calls (set when the world registers it)
};

}  // namespace pc
