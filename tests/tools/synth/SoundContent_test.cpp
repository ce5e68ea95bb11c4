/*
 * Walks the sound recipes in the source tree and holds each cooked WAV to a set of limits: it
 * exists, loads through AudioClip, is neither too long nor too quiet, and joins up if it loops.
 * AudioClip answers for name and length, while test::ReadWav supplies the raw samples for peak and
 * wrap. The WAVs must be cooked beforehand, since nothing here cooks them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "tools/synth/SynthRun.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// Every recipe in content/sounds is cooked by the build; check what the game will really play.
TEST(SoundContent, EveryRecipeCooksToAFriendlyClip) {
    const fs::path recipes = fs::path(PC_SOURCE_DIR) / "content" / "sounds";
    const fs::path cooked = fs::path(PC_CONTENT_DIR) / "resources" / "Audios";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(recipes)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const fs::path wavPath = cooked / (name + ".wav");
        ASSERT_TRUE(fs::exists(wavPath)) << wavPath << " was not cooked";

        auto clip = AudioClip::LoadFile(wavPath.string());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.03);
        EXPECT_LT(clip->Length(), 15.0) << "keep sounds short";

        const test::Wav wav = test::ReadWav(wavPath.string());
        ASSERT_GT(wav.channels, 0);
        float peak = 0;
        for (float s : wav.samples) peak = std::max(peak, std::abs(s));
        // A peak of -1 dB is 0.891 and passes; 0.4 is about -8 dB.
        EXPECT_LE(peak, 0.9f) << "normalised below full scale, so nothing clips";
        EXPECT_GE(peak, 0.4f) << "too quiet next to the other sounds";

        const nlohmann::json recipe = nlohmann::json::parse(std::ifstream(entry.path()));
        // Without a "loop" key the file name decides: rain_loop.json is wrap-checked, rain.json is
        // not.
        if (recipe.value("loop", name.ends_with("_loop"))) {
            const test::WrapCheck wrap = test::MeasureWrap(wav.samples, wav.channels);
            EXPECT_LE(wrap.wrapStep, 1.5 * wrap.typicalStep + 0.005)
                << "wrap " << wrap.wrapStep << " typical step " << wrap.typicalStep;
        }
    }
    // An empty recipe folder would otherwise pass with nothing checked.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace pc
