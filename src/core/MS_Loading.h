#pragma once
#include "core/MgrScene.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// The controller of the built-in "Loading" scene: plays "loading" and shows how far the next
/// scene's bundle has come, as a bar that fills and a wheel that turns.
class MS_Loading : public MgrScene {
    PC_COMPONENT(MS_Loading, MgrScene)
public:
    /// Turns a second (degrees).
    static constexpr float WheelSpeed = -180;

    void Start() override;
    void Update() override;

    Ref<GameObject> m_BarFill;  ///< its x scale goes 0 -> 1 with the fetch
    Ref<GameObject> m_Wheel;    ///< rolls along the bar's end
    float m_BarWidth = 600;     ///< the fill's width at x scale 1, in its parent's units
    float m_Shown = 0;          ///< progress on screen (eases towards the fetch's)
};

}  // namespace pc
