#pragma once
// Runs the built pc-synth and reads what it wrote, for the synthesiser and sound content tests.
#include <cstdint>
#include <string>
#include <vector>

namespace pc::test {

struct SynthResult {
    int exitCode = -1;
    std::string errors;  ///< what it printed on stderr
};

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<float> samples;  ///< interleaved, -1..1
    double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};

/// Writes `recipeText` to `<dir>/<name>.json` and runs pc-synth on it into `<dir>/<name>.wav`.
SynthResult RunSynth(const std::string& dir, const std::string& name, const std::string& recipeText);
SynthResult RunSynthOnFiles(const std::string& recipePath, const std::string& outPath);
/// Reads a 16-bit PCM WAV; an empty result (channels 0) when it is not one.
Wav ReadWav(const std::string& path);

/// |last - first| over the wrap, and the 99th percentile of the steps inside the sound.
struct WrapCheck {
    double wrapStep = 0;
    double typicalStep = 0;
};
WrapCheck MeasureWrap(const std::vector<float>& samples, int channels);

}  // namespace pc::test
