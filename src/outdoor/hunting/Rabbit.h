#pragma once
#include "outdoor/hunting/WanderingAnimal.h"

namespace pc {

/// The rabbit: rests, blinks and hops about its home; a shot sends it racing off for a while.
class Rabbit : public WanderingAnimal {
    PC_COMPONENT(Rabbit, WanderingAnimal)
public:
    enum State : std::int32_t { Stop = 0, Blink = 1, Walk = 2, Run = 3 };
    static constexpr float WalkSpeed = 1;
    static constexpr float RunSpeed = 3;
    static constexpr Vector2 Range{-8, 8};

    Tuning Tune() const override { return {1, 3, 3, Run, Walk}; }
    void Update() override;
    /// The shot from its own hot-spot.
    void ActionBegin();
};

}  // namespace pc
