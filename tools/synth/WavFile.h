#pragma once
#include <string>
#include <vector>

namespace pc::synth {

/// Writes 16-bit PCM WAV (interleaved `channels` samples in -1..1, clamped) through a temporary
/// file renamed into place, so a failed run never leaves half a sound behind. Creates missing
/// folders. Returns an error text, empty on success.
std::string WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);

}  // namespace pc::synth
