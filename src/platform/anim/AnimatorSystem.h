#pragma once
#include <cstddef>
#include <vector>

#include "platform/scene/ObjectId.h"

namespace pc {

/// Advances every active, enabled Animator once a frame in Phase::Animation (after routines,
/// before tweens), by scaled or unscaled frame time as each one's update mode says. Animators
/// made during the walk (by an animation event) start advancing from the next frame.
class AnimatorSystem {
public:
    /// Creating it installs the phase; call it once at start-up.
    static AnimatorSystem& Get();

    void Add(ObjectId animator);
    /// The Animation phase.
    void Update();
    /// Animators known (including ones not yet purged after being destroyed).
    std::size_t Count() const { return m_Animators.size(); }

private:
    AnimatorSystem();
    std::vector<ObjectId> m_Animators;
    bool m_Walking = false;
};

}  // namespace pc
