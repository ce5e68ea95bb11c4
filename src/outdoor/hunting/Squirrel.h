#pragma once
#include "outdoor/hunting/WanderingAnimal.h"

namespace pc {

/// The darting squirrel by the path. When the prince rides into the armed trigger it dashes
/// across to the other side (its own collider, tagged "Squirrel", on meanwhile so the horse and
/// the dog notice it), then turns round and arms the trigger on that side: it ping-pongs.
class Squirrel : public WanderingAnimal {
    PC_COMPONENT(Squirrel, WanderingAnimal)
public:
    enum State : std::int32_t { Stop = 0, Blink = 1, Appear = 2 };
    static constexpr float DashSpeed = 8;

    Tuning Tune() const override { return {0.5f, 2, 2, Appear, -1}; }
    void Start() override;
    /// The end of a dash (called by name by the move tween).
    void StopRun();

    // Set on the scene object.
    Ref<GameObject> m_TriggerLeft;
    Ref<GameObject> m_TriggerRight;
    Ref<GameObject> m_LeftPos;
    Ref<GameObject> m_RightPos;

private:
    void OnTrigger(GameObject* trigger, Collider2D& other);
    void Dash(GameObject* target, GameObject* fired);
};

}  // namespace pc
