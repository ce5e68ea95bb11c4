/*
 * Runs the synthesiser as a child process and turns its output into plain values that tests can
 * compare. RunSynth writes a recipe and hands over to RunSynthOnFiles, which collects the exit
 * code and stderr; ReadWav then decodes the sound, and MeasureWrap takes those samples to judge a
 * loop's seam. Failures come back as values, such as exit code -1 or a Wav with 0 channels, so
 * callers must check them.
 */
#include "SynthRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pc::test {

SynthResult RunSynthOnFiles(const std::string& recipePath, const std::string& outPath) {
    const std::string errorsPath = outPath + ".stderr";
    const std::string command = "'" PC_SYNTH_EXE "' '" + recipePath + "' '" + outPath + "' 2>'" + errorsPath + "'";
    const int status = std::system(command.c_str());
    SynthResult result;
    // std::system returns a wait status, not the exit code itself. An abnormal end becomes -1,
    // which cannot be mistaken for a real exit code.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errorsPath);
    result.errors.assign(std::istreambuf_iterator<char>(errors), {});
    std::remove(errorsPath.c_str());
    return result;
}

SynthResult RunSynth(const std::string& dir, const std::string& name, const std::string& recipeText) {
    const std::string recipe = dir + "/" + name + ".json";
    std::ofstream(recipe) << recipeText;
    return RunSynthOnFiles(recipe, dir + "/" + name + ".wav");
}

Wav ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
    // WAV numbers are little-endian: bytes 44 AC 00 00 give 0x0000AC44, which is 44100.
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
               std::uint32_t(bytes[at + 3]) << 24;
    };
    auto u16 = [&](std::size_t at) { return std::uint16_t(bytes[at] | bytes[at + 1] << 8); };
    Wav wav;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        return wav;
    // Filled separately from `wav`, so a file rejected halfway still returns the empty result.
    Wav parsed;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) return wav;
        // Offsets count from the chunk's 8-byte header. The last field read ends at byte 24, hence
        // the minimum size of 16.
        if (!std::memcmp(bytes.data() + at, "fmt ", 4) && size >= 16) {
            if (u16(at + 8) != 1) return wav;
            parsed.channels = u16(at + 10);
            parsed.rate = int(u32(at + 12));
            parsed.bits = u16(at + 22);
        } else if (!std::memcmp(bytes.data() + at, "data", 4) && parsed.bits == 16) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                parsed.samples.push_back(float(std::int16_t(u16(at + 8 + i))) / 32767.0f);
            return parsed;
        }
        // RIFF pads odd chunks to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return wav;
}

// Steps are taken between samples `channels` apart, so left is never compared with right.
// `channels` must be above 0 and `samples` must hold whole frames. With fewer than two frames both
// results stay 0.
WrapCheck MeasureWrap(const std::vector<float>& samples, int channels) {
    WrapCheck check;
    const std::size_t c = std::size_t(channels);
    if (samples.size() < 2 * c) return check;
    std::vector<double> steps;
    for (std::size_t i = 0; i + c < samples.size(); ++i) steps.push_back(std::abs(samples[i + c] - samples[i]));
    std::sort(steps.begin(), steps.end());
    // With 1000 sorted steps this picks index 990, so a few rare jumps inside the sound do not
    // raise the yardstick.
    check.typicalStep = steps[steps.size() * 99 / 100];
    // The channel with the worst jump decides.
    for (std::size_t k = 0; k < c; ++k)
        check.wrapStep = std::max(check.wrapStep, double(std::abs(samples[k] - samples[samples.size() - c + k])));
    return check;
}

}  // namespace pc::test
