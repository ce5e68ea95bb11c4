/*
 * Builds the whole WAV image in memory, then puts it on disk in one go. The small Put helpers
 * append little-endian fields to a byte vector, whatever the host's byte order, and WriteWav calls
 * them in the order the header needs. Disk errors come back as text.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace pc::synth {
namespace {

void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::string WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // RIFF counts the bytes after this field: the 44-byte header less its first 8, plus the
    // samples.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, std::uint16_t(channels));
    Put32(bytes, std::uint32_t(sampleRate));
    Put32(bytes, std::uint32_t(sampleRate * channels * 2));
    Put16(bytes, std::uint16_t(channels * 2));
    Put16(bytes, 16);
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : samples) {
        // Non-finite samples become silence, since clamp lets NaN through and lround has no
        // defined result for it.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767.
        Put16(bytes, std::uint16_t(std::int16_t(std::lround(clamped * 32767.0f))));
    }

    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create folder '" + target.parent_path().string() + "': " + ec.message();
    const fs::path temporary = target.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename, which Windows can refuse on an
        // open file.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return "cannot write '" + temporary.string() + "'";
        file.write(bytes.data(), std::streamsize(bytes.size()));
        if (!file) return "cannot write '" + temporary.string() + "'";
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return "cannot write '" + path + "'";
    }
    return {};
}

}  // namespace pc::synth
