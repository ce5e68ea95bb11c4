#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;
class Collider2D;

/// What the deer, rabbit, boar, dog and darting squirrel share: a state number mirrored into the
/// animation integer "AnimState", a facing (a left-facing animal is mirrored), a home and a
/// random repeat that picks a resting or wandering state now and then.
class WanderingAnimal : public Component {
    PC_COMPONENT(WanderingAnimal, Component)
public:
    /// How often it picks, what from and when it does not.
    struct Tuning {
        float pickMin;
        float pickMax;
        /// Picks are uniform among 0 .. picks - 1.
        int picks;
        /// No pick while in this state.
        std::int32_t blocked;
        /// Setting this state turns it round one time in five; -1 never.
        std::int32_t reversingWalk;
    };
    /// Setting the walk turns it round when a uniform value in [0, 1] is above this.
    static constexpr float ReverseAbove = 0.8f;

    virtual Tuning Tune() const = 0;

    void Start() override;

    /// A new resting or wandering state, unless it is busy (the random repeat).
    virtual void PickIdle();
    void SetState(std::int32_t state);
    /// Stores the facing and mirrors the animal to match it.
    void SetDirection(Vector3 facing);
    Vector3 GetDirection() const { return m_Direction; }

    // Set on the scene object.
    std::vector<Ref<GameObject>> m_IgnoreGrounds;
    // Kept by the animal.
    std::int32_t m_State = 0;
    Vector3 m_Direction{1, 0, 0};
    Vector3 m_BaseScale{1, 1, 1};
    Vector3 m_StartPos;
    Ref<Animator> m_Animator;

protected:
    /// Steps along the facing (its own axes) by speed * dt.
    void Step(float speed, float dt);
    /// Turns it back toward home when its local x is outside home x + range, then steps.
    void Roam(Vector2 range, float speed, float dt);
    /// After a uniform [0.5, 2] s, run (the answer to a shot).
    void AfterShot(void (*startRun)(WanderingAnimal&));
    /// After a uniform [1.5, 2.5] s, end the run.
    void EndRunLater(void (*endRun)(WanderingAnimal&));
};

}  // namespace pc
