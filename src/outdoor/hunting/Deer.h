#pragma once
#include "outdoor/hunting/WanderingAnimal.h"

namespace pc {

/// The deer: rests, flicks an ear and walks about its home; a shot makes it bolt for a while.
class Deer : public WanderingAnimal {
    PC_COMPONENT(Deer, WanderingAnimal)
public:
    enum State : std::int32_t { Stop = 0, Ear = 1, Walk = 2, Run = 3 };
    static constexpr float WalkSpeed = 1;
    static constexpr float RunSpeed = 5;

    Tuning Tune() const override { return {1, 3, 3, Run, Walk}; }
    void Update() override;
    /// The shot from its own hot-spot.
    void ActionBegin();

    /// How far it wanders either side of home (local x).
    Vector2 m_WalkRange{-13, 13};
};

}  // namespace pc
