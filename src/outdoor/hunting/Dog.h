#pragma once
#include "outdoor/hunting/WanderingAnimal.h"

namespace pc {

/// The hunting dog: keeps within a few units of the prince (the distance redrawn at every pick)
/// and barks at the darting squirrel, then rests a moment. It walks only to catch up: once the
/// prince is within its range again, or when a pick chooses a walk while he is, it stands.
class Dog : public WanderingAnimal {
    PC_COMPONENT(Dog, WanderingAnimal)
public:
    enum State : std::int32_t { Stop = 0, Idle = 1, Walk = 2, Bark = 3 };
    static constexpr float WalkSpeed = 2;
    static constexpr float RangeMin = 4;
    static constexpr float RangeMax = 7;
    static constexpr float BarkSeconds = 1.5f;

    Tuning Tune() const override { return {1, 3, 3, Bark, Walk}; }
    void Update() override;
    void PickIdle() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    /// How far the prince may be from the dog (his x minus its x) before it follows.
    Vector2 m_Range{-6, 6};
};

}  // namespace pc
