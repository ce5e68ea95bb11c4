#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Base of every scene controller (MS_Title, MS_Loading, MS_SEL, MS_STA, ...). On wake-up it
/// registers itself with App, so any component reaches it through App::Instance().Scene(). While
/// enabled, each finished scene load clears the bundle download cache and reclaims unused assets.
///
/// Derived controllers put their own wake-up in OnSceneAwake and their enable/disable work in
/// OnSceneEnable/OnSceneDisable; the base hooks are final so registration cannot be skipped.
class MgrScene : public Component {
    PC_COMPONENT(MgrScene, Component)
public:
    ~MgrScene() override;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;

    /// The housekeeping after a scene load (also called by tests).
    static void AfterSceneLoaded();

protected:
    virtual void OnSceneAwake() {}
    virtual void OnSceneEnable() {}
    virtual void OnSceneDisable() {}

private:
    int m_LoadedListener = 0;
};

}  // namespace pc
