#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Animator;
class BED_Prince;
class Cat;
class Window;

/// The bed, parent of the sleep hot-spot. While the prince sleeps either the bird sings or (on
/// the other half of the draws) the window opens and the cat comes; that wakes him.
class Bed : public Component {
    PC_COMPONENT(Bed, Component)
public:
    /// A draw at or above this brings the cat (and opens the window), below it the bird.
    static constexpr float CatChance = 0.5f;
    /// Whole seconds, the upper bounds included.
    static constexpr int WindowMinSeconds = 1;
    static constexpr int WindowMaxSeconds = 2;
    static constexpr int VisitMinSeconds = 5;
    static constexpr int VisitMaxSeconds = 9;
    /// From the visit to WakeUp: the draw plus this.
    static constexpr float WakeExtraSeconds = 0.5f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();

    // Set on the scene object.
    Ref<Animator> m_Bird;
    Ref<Cat> m_Cat;
    Ref<ActionButton> m_ActionButton;
    Ref<Window> m_Window;
    // Filled at start.
    Ref<BED_Prince> m_ScenePrince;
    /// The draw of the latest sleep (-1 before the first), for the trace and the scenarios.
    float m_SleepDraw = -1;
};

}  // namespace pc
