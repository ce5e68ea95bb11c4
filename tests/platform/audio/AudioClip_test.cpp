/*
 * Builds small WAV images in memory and checks what AudioClip makes of them: stereo float samples
 * when the image is good, a null clip and an error text when it is not. Images go either straight
 * to LoadMemory or through Write into a temporary folder for LoadFile. The fixture listens to the
 * log while a test runs, so m_Errors can be compared with the text handed back through the error
 * argument. SetUp and TearDown pair up: the listener, the echo setting and the folder are all
 * undone after each test.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/services/Log.h"

namespace pc {
namespace {

// A minimal RIFF/WAVE image: PCM of the given width, or float32 when bits is 32.
std::vector<std::uint8_t> MakeWav(int channels, int rate, int bits, const std::vector<double>& samples) {
    // The samples are encoded before the header because both size fields in the header need the
    // finished byte count.
    std::vector<std::uint8_t> data;
    for (double s : samples) {
        if (bits == 8) {
            // 8-bit WAV is unsigned with silence at 128: 0.5 becomes 128 + 63 = 191. The truncated
            // half step is why the 8-bit case below gets a wider tolerance.
            data.push_back(std::uint8_t(128 + int(s * 127)));
        } else if (bits == 16) {
            // Goes through int16 first, since converting a negative double straight to an unsigned
            // type is undefined. -0.25 gives -8191, stored as 0xE001 and written 01 E0.
            const auto v = std::uint16_t(std::int16_t(s * 32767));
            data.push_back(std::uint8_t(v & 0xff));
            data.push_back(std::uint8_t(v >> 8));
        } else {
            const float f = float(s);
            std::uint8_t b[4];
            std::memcpy(b, &f, 4);
            data.insert(data.end(), b, b + 4);
        }
    }
    std::vector<std::uint8_t> out;
    // Byte by byte: a range insert into the empty vector makes GCC 12 at -O2 see a copy into a
    // zero-sized buffer (a false -Wstringop-overflow in the release build).
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(t[i]));
    };
    // RIFF numbers are little-endian, so the low byte goes first: 44100 (0xAC44) is written 44 AC
    // 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 4 bytes of "WAVE", 24 of fmt chunk and
    // 8 of data header make the 36. The samples therefore start at byte 44.
    u32(std::uint32_t(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format code 3 is IEEE float, 1 is integer PCM.
    u16(bits == 32 ? 3 : 1);
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    u32(std::uint32_t(rate * channels * bits / 8));
    u16(std::uint16_t(channels * bits / 8));
    u16(std::uint16_t(bits));
    tag("data");
    u32(std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

class AudioClipTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Copies the text into a string, as a string_view need not outlive the callback. The
        // lambda holds this, so TearDown has to remove it before the fixture is destroyed.
        m_Listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) m_Errors.emplace_back(text);
        });
        // The process id keeps test processes running side by side out of each other's folder.
        m_Dir = std::filesystem::temp_directory_path() / ("pc_audioclip_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Log::SetEcho(true);
        std::filesystem::remove_all(m_Dir);
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (m_Dir / name).string();
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the path is returned. An empty vector still creates a file, of zero length.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    int m_Listener = 0;
    std::vector<std::string> m_Errors;
    std::filesystem::path m_Dir;
};

TEST_F(AudioClipTest, ConvertsAnyWavToStereoFloatAtTheMixRate) {
    struct Case {
        const char* what;
        int channels, rate, bits;
        double left, right;
    };
    const Case cases[] = {
        {"16-bit mono", 1, 44100, 16, 0.5, 0.5},
        {"16-bit stereo", 2, 44100, 16, 0.5, -0.25},
        {"8-bit mono", 1, 44100, 8, 0.5, 0.5},
        {"float stereo", 2, 44100, 32, 0.25, -0.5},
        {"16-bit mono at 22050", 1, 22050, 16, 0.5, 0.5},
        {"16-bit stereo at 48000", 2, 48000, 16, -0.5, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int frames = c.rate / 2;  // half a second: silent for its first quarter, then steady
        std::vector<double> samples;
        for (int i = 0; i < frames; ++i) {
            // The step falls at about 0.125 s at every rate (frame 5512 of 22050 at 44100), so the
            // probes at 0.120 and 0.130 s catch a clip that was shifted or played at the wrong
            // rate.
            const bool on = i >= frames / 4;
            samples.push_back(on ? c.left : 0);
            if (c.channels == 2) samples.push_back(on ? c.right : 0);
        }
        const auto wav = MakeWav(c.channels, c.rate, c.bits, samples);
        std::string error;
        auto clip = AudioClip::LoadMemory(wav.data(), wav.size(), "steady", &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->Name(), "steady");
        EXPECT_NEAR(clip->Length(), 0.5, 0.001);
        // Away from the step, where a resampler may ring, levels come through unchanged and on time.
        const double tolerance = c.bits == 8 ? 0.01 : 0.002;
        // Samples are interleaved, two per frame. The cast cuts to a whole frame before doubling;
        // doubling first could land on an odd index and swap the channels.
        auto at = [&](double seconds, int channel) {
            return clip->Samples()[std::size_t(seconds * AudioClip::SampleRate) * 2 + std::size_t(channel)];
        };
        EXPECT_NEAR(at(0.120, 0), 0.0, tolerance);
        EXPECT_NEAR(at(0.130, 0), c.left, tolerance);
        EXPECT_NEAR(at(0.130, 1), c.right, tolerance);
        EXPECT_NEAR(at(0.499, 0), c.left, tolerance);
        EXPECT_NEAR(at(0.499, 1), c.right, tolerance);
    }
    EXPECT_TRUE(m_Errors.empty());
}

// Frames counts stereo frames, not floats, so 4410 mono samples must give exactly 4410. The name
// loses both folder and extension.
TEST_F(AudioClipTest, LoadsAFileNamedByItsStem) {
    std::vector<double> samples(4410, 0.1);
    const std::string path = Write("button_press.wav", MakeWav(1, 44100, 16, samples));
    auto clip = AudioClip::LoadFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "button_press");
    EXPECT_EQ(clip->Frames(), 4410u);
    EXPECT_NEAR(clip->Length(), 0.1, 1e-9);
}

TEST_F(AudioClipTest, DamagedFilesGiveAnErrorNamingTheFile) {
    std::vector<double> samples(44100, 0.3);
    const auto good = MakeWav(1, 44100, 16, samples);
    // 20 bytes end right after the fmt chunk's size field (12 + 8), so the format itself is
    // absent.
    const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 20);
    // The header promises 88200 bytes of samples but 1000 follow; the loader must refuse this
    // rather than return a shortened clip.
    const std::vector<std::uint8_t> cutData(good.begin(), good.begin() + 44 + 1000);
    std::vector<std::uint8_t> garbage(3000);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = std::uint8_t(i * 37 + 11);
    std::vector<std::uint8_t> badFormat = good;
    // Byte 20 is the low byte of the format code, the first field inside the fmt chunk.
    badFormat[20] = 0x55;  // an encoding no one knows
    const auto noSamples = MakeWav(1, 44100, 16, {});

    struct Case {
        const char* file;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"header_only.wav", headerOnly}, {"cut_data.wav", cutData},     {"garbage.wav", garbage},
        {"bad_format.wav", badFormat},   {"no_samples.wav", noSamples}, {"empty.wav", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each case so the count below covers one LoadFile call: one logged error,
        // with the same text the caller receives.
        m_Errors.clear();
        const std::string path = Write(c.file, c.bytes);
        std::string error;
        EXPECT_EQ(AudioClip::LoadFile(path, &error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_EQ(m_Errors[0], error);

        error.clear();
        EXPECT_EQ(AudioClip::LoadMemory(c.bytes.data(), c.bytes.size(), c.file, &error), nullptr);
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
    }
    std::string error;
    const std::string missing = (m_Dir / "missing.wav").string();
    EXPECT_EQ(AudioClip::LoadFile(missing, &error), nullptr);
    EXPECT_NE(error.find(missing), std::string::npos) << error;
}

}  // namespace
}  // namespace pc
