/*
 * Picks a state's clip: with variants at 1 and 4, a parameter of 2 is 1 and 2 away, so the first
 * wins.
 */
#include "platform/anim/AnimatorState.h"

#include <cmath>

namespace pc {

const AnimationClip* AnimatorState::ClipFor(float parameterValue) const {
    if (variants.empty()) return clip.get();
    const StateVariant* best = &variants.front();
    for (const auto& v : variants)
        if (std::fabs(v.value - parameterValue) < std::fabs(best->value - parameterValue)) best = &v;
    return best->clip.get();
}

}  // namespace pc
