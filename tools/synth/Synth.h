#pragma once
#include <vector>

#include "Recipe.h"

namespace pc::synth {

constexpr int SampleRate = 44100;

/// Renders a recipe to interleaved float samples (recipe.channels per frame), normalised so the
/// loudest sample sits at recipe.peakDb. A loop's last sample runs on into its first one.
std::vector<float> Render(const Recipe& recipe);

}  // namespace pc::synth
