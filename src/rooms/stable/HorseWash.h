#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class STA_Prince;

/// The washing place, parent of the wash hot-spot: the prince takes the brush, scrubs along the
/// horse, washes it clean and puts the brush back. The hot-spot is re-armed by HorseReset once
/// the horse has left the view.
class HorseWash : public Component {
    PC_COMPONENT(HorseWash, Component)
public:
    static constexpr float WashSeconds = 3.0f;
    /// How far he walks back to the brush's place after washing.
    static constexpr float WalkBack = 5.99f;
    static constexpr float BrushBackDelay = 1.0f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();

    // Set on the scene object.
    Ref<GameObject> m_Brush;
    Ref<GameObject> m_Horse;
    Ref<GameObject> m_Dirty;
    // Filled at start.
    Ref<STA_Prince> m_ScenePrince;

private:
    void Wash(Ref<GameObject> instance);
};

}  // namespace pc
