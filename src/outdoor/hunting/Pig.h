#pragma once
#include "outdoor/hunting/WanderingAnimal.h"

namespace pc {

/// The wild boar: rests or roots about; a shot makes it charge away from the prince, riding
/// along with the nearer ground tile as the mole does in the meadow.
class Pig : public WanderingAnimal {
    PC_COMPONENT(Pig, WanderingAnimal)
public:
    enum State : std::int32_t { Stop = 0, Idle = 1, Run = 2 };
    static constexpr float RunSpeed = 3;

    Tuning Tune() const override { return {1, 3, 2, Run, -1}; }
    void Update() override;
    /// The shot from its own hot-spot.
    void ActionBegin();
    /// Away from the prince, running.
    void StartRun();

    // Set on the scene object.
    Ref<GameObject> m_Page1;
    Ref<GameObject> m_Page2;
};

}  // namespace pc
