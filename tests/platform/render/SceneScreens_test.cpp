// Every scene's picture at two screen sizes against the reference pictures in reference/, taken
// with the renderer as it drew before its shortcuts (scaled copies, cutting to the screen, opaque
// copies, skipping covered pictures). A shortcut may move a few pixels of an edge by a shade; it
// must not change what a child sees.
//
// Each case runs the game's executable headless with a fixed seed: it opens the scene directly,
// waits for the fade to clear, plays a fixed number of frames untouched and writes a screenshot.
// PC_UPDATE_REFERENCES=1 writes the references instead of comparing (after a change of the art or
// of a scene's layout, never to make a renderer change pass).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "support/ChildProcess.h"
#include "support/TestFiles.h"

namespace pc::test {
namespace {

namespace fs = std::filesystem;

// A pixel matches when no channel differs by more than this; a picture matches when at least
// this share of its pixels match. Scaling a copy once instead of every frame, or cutting a
// picture before scaling it, can move a sampled row or column of an edge by one pixel: that stays
// well under half a percent of the screen, while a picture drawn in the wrong place, size, order
// or blend changes far more.
constexpr int kChannelTolerance = 8;
constexpr double kMatchingShare = 0.995;
// Frames played after the fade has cleared, before the screenshot.
constexpr int kFramesAfterFade = 30;

struct ScreenCase {
    const char* scene;
    int width;
    int height;
};

std::string CaseName(const ScreenCase& c) {
    return std::string(c.scene) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
}

// Names the case in gtest's messages instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ScreenCase& c, std::ostream* out) { *out << CaseName(c); }

std::shared_ptr<const Image> ReadPng(const fs::path& path, std::string& error) {
    std::string bytes = ReadFile(path);
    if (bytes.empty()) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    return Image::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, Image::MaxPixels, error);
}

struct Comparison {
    long differing = 0;
    int largest = 0;
};

Comparison Compare(const Image& a, const Image& b, std::vector<std::uint8_t>& diff) {
    Comparison out;
    const auto& pa = a.Pixels();
    const auto& pb = b.Pixels();
    diff.assign(pa.size(), 0);
    for (std::size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (std::size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(pa[i + k]) - int(pb[i + k])));
        out.largest = std::max(out.largest, worst);
        diff[i + 3] = 255;
        if (worst > kChannelTolerance) {
            ++out.differing;
            diff[i] = 255;  // red where a pixel is off by more than the tolerance
        } else {
            diff[i + 1] = std::uint8_t(worst * 255 / (kChannelTolerance + 1));
        }
    }
    return out;
}

class SceneScreens : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        m_Dir = fs::path(PC_BINARY_DIR) / "test-scene-screens" / CaseName(GetParam());
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }

    /// Runs the game to the screenshot; the picture's path, empty on a failed run.
    fs::path TakeScreenshot() {
        const ScreenCase& c = GetParam();
        const fs::path shot = m_Dir / "screen.png";
        const fs::path script = m_Dir / "script.json";
        WriteFile(script, std::string(R"([
            {"until": {"scene": ")") +
                              c.scene + R"("}, "timeout": 30},
            {"until": {"fade": "clear"}, "timeout": 10},
            {"frames": )" + std::to_string(kFramesAfterFade) +
                              R"(},
            {"screenshot": ")" +
                              shot.string() + R"("}])");
        const std::vector<std::string> args = {"--headless",
                                               "--script",
                                               script.string(),
                                               "--start",
                                               c.scene,
                                               "--size",
                                               std::to_string(c.width) + "x" + std::to_string(c.height),
                                               "--seed",
                                               "7",
                                               "--offline",
                                               "--lang",
                                               "en",
                                               "--content",
                                               PC_CONTENT_DIR,
                                               "--data",
                                               (m_Dir / "data").string()};
        const int code = ChildProcess::Run(ChildProcess::GameExecutable(), args, m_Dir / "output.txt");
        EXPECT_EQ(code, 0) << "the run failed; see " << (m_Dir / "output.txt").string() << ":\n"
                           << ReadFile(m_Dir / "output.txt");
        return code == 0 ? shot : fs::path{};
    }

    fs::path m_Dir;
};

TEST_P(SceneScreens, DrawTheSamePixelsAsTheReference) {
    const ScreenCase& c = GetParam();
    const fs::path reference = fs::path(PC_SOURCE_DIR) / "tests/platform/render/reference" / (CaseName(c) + ".png");
    const fs::path shot = TakeScreenshot();
    ASSERT_FALSE(shot.empty());
    if (const char* update = std::getenv("PC_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        fs::create_directories(reference.parent_path());
        fs::copy_file(shot, reference, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << reference.string();
    }
    std::string error;
    std::shared_ptr<const Image> want = ReadPng(reference, error);
    ASSERT_NE(want, nullptr) << error << " (PC_UPDATE_REFERENCES=1 writes it)";
    std::shared_ptr<const Image> got = ReadPng(shot, error);
    ASSERT_NE(got, nullptr) << error;
    ASSERT_EQ(got->Width(), c.width);
    ASSERT_EQ(got->Height(), c.height);
    ASSERT_EQ(want->Width(), got->Width());
    ASSERT_EQ(want->Height(), got->Height());

    std::vector<std::uint8_t> diff;
    const Comparison cmp = Compare(*want, *got, diff);
    const long pixels = long(c.width) * c.height;
    const double matching = 1.0 - double(cmp.differing) / double(pixels);
    if (matching < kMatchingShare) {
        // Written for a look: red marks the pixels off by more than the tolerance.
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormatFrom(diff.data(), c.width, c.height, 32, c.width * 4, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(picture, nullptr);
        IMG_SavePNG(picture, (m_Dir / "difference.png").string().c_str());
        SDL_FreeSurface(picture);
    }
    EXPECT_GE(matching, kMatchingShare) << cmp.differing << " of " << pixels << " pixels differ by more than "
                                        << kChannelTolerance << " (largest difference " << cmp.largest << "); see "
                                        << (m_Dir / "difference.png").string() << " and " << shot.string();
}

const ScreenCase kCases[] = {
    {"title", 1024, 768},   {"title", 2340, 1080},   {"select", 1024, 768},     {"select", 2340, 1080},
    {"stable", 1024, 768},  {"stable", 2340, 1080},  {"kitchenexp", 1024, 768}, {"kitchenexp", 2340, 1080},
    {"armour", 1024, 768},  {"armour", 2340, 1080},  {"bedroom", 1024, 768},    {"bedroom", 2340, 1080},
    {"archery", 1024, 768}, {"archery", 2340, 1080}, {"hunting", 1024, 768},    {"hunting", 2340, 1080},
};

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneScreens, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) { return CaseName(param.param); });

}  // namespace
}  // namespace pc::test
