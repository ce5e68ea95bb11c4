#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace pc {

/// One clip of a state whose clip a parameter picks (an outfit, a kind of soup).
struct StateVariant {
    float value = 0;
    std::shared_ptr<const AnimationClip> clip;
};

/// A state of a state machine: a clip (or variants chosen by a parameter), a speed and an optional
/// loop override.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::optional<bool> loop;   ///< overrides the clip's own loop flag
    int variantParameter = -1;  ///< parameter index choosing among variants, or -1
    std::vector<StateVariant> variants;

    /// The clip in force when the variant parameter has this value: the variant whose value is
    /// nearest (the first on a tie).
    const AnimationClip* ClipFor(float parameterValue) const;
    bool Loops(const AnimationClip& c) const { return loop.value_or(c.Loop()); }
};

}  // namespace pc
