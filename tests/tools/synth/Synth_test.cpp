/*
 * Tests the synthesiser from the outside: recipes go in as JSON text, and the checks look at the
 * WAV, the exit code and the stderr text that come back. The fixture gives each test a scratch
 * folder, Cook runs a recipe there and expects success, and Bytes returns the raw file for exact
 * comparison. ToneHz and Peak measure the decoded samples. Tests of failing recipes call RunSynth
 * directly, because Cook would count the failure against them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/synth/SynthRun.h"

namespace pc {
namespace {

using test::ReadWav;
using test::RunSynth;

// Owns the scratch folder in which a test's recipes and sounds live. Names passed to Cook become
// file names there, so cooking the same name twice within a test overwrites the first sound.
class SynthTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests in one process share the path, but TearDown empties it between them.
        m_Dir = (std::filesystem::temp_directory_path() / ("pc_synth_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    // Any text on stderr fails the test, even with exit code 0. The checks are EXPECTs, so the
    // read still happens after a failure and the caller may receive a Wav with 0 channels.
    test::Wav Cook(const std::string& name, const std::string& recipe) {
        const test::SynthResult result = RunSynth(m_Dir, name, recipe);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(result.errors, "");
        return ReadWav(m_Dir + "/" + name + ".wav");
    }
    // A file that cannot be opened gives an empty string, so two missing files would compare
    // equal.
    std::string Bytes(const std::string& name) {
        std::ifstream file(m_Dir + "/" + name + ".wav", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::string m_Dir;
};

// Zero crossings per second of one channel between two times, halved: the frequency of a plain tone.
double ToneHz(const test::Wav& wav, double from, double to) {
    // These are frame indexes; the loop multiplies by the channel count and so reads the first
    // channel alone. The window must lie inside the sound.
    const auto begin = std::size_t(from * wav.rate), end = std::size_t(to * wav.rate);
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        const float a = wav.samples[(i - 1) * std::size_t(wav.channels)],
                    b = wav.samples[i * std::size_t(wav.channels)];
        // Zero counts as positive, so a sample that lands exactly on zero does not add a second
        // crossing.
        if ((a < 0) != (b < 0)) ++crossings;
    }
    // A 440 Hz tone from 0.1 to 0.9 s crosses zero about 704 times: 704 / 2 / 0.8 = 440. One
    // crossing more or less shifts the result by 0.6 Hz here but by 5 Hz over a 0.1 s window, so
    // short windows need wider tolerances.
    return crossings / 2.0 / (to - from);
}

float Peak(const test::Wav& wav) {
    float peak = 0;
    for (float s : wav.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST_F(SynthTest, ARecipeCooksToA16BitWavOfItsLength) {
    struct Case {
        const char* name;
        const char* recipe;
        double seconds;
        int channels;
        double peakDb;
    };
    // The expected lengths follow from the recipes. "repeats" starts its third blip at 2 * 0.2 and
    // ends 0.1 later, at 0.5 s; "chord_notes" ends with its last note at 0.4 + 0.35 = 0.75 s;
    // "beats" lasts 4 * 60 / 120 = 2 s. In "padded" the recipe's own duration outlasts its 0.1 s
    // layer.
    const Case cases[] = {
        {"blip", R"({"layers": [{"freq": 440, "duration": 0.25}]})", 0.25, 1, -1},
        {"padded", R"({"duration": 0.5, "peak_db": -6, "layers": [{"freq": "C5", "duration": 0.1}]})", 0.5, 1, -6},
        {"repeats", R"({"layers": [{"wave": "square", "freq": 300, "duration": 0.1, "repeat": 3, "interval": 0.2}]})",
         0.5, 1, -1},
        {"chord_notes", R"({"channels": 2, "layers": [{"wave": "triangle", "pan": -0.5,
            "notes": [{"freq": ["C4", "E4", "G4"], "duration": 0.3}, {"start": 0.4, "freq": "C5", "duration": 0.35}]}]})",
         0.75, 2, -1},
        {"beats",
         R"({"tempo": 120, "beats": 4, "loop": false, "layers": [{"wave": "saw", "freq": 220, "duration": 1}]})", 2.0,
         1, -1},
        {"noise", R"({"layers": [{"wave": "noise", "lowpass": 800, "highpass": 100, "duration": 0.3}]})", 0.3, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Wav wav = Cook(c.name, c.recipe);
        // An ASSERT, because an unreadable file has 0 channels and no samples, and front() and
        // back() below must not be called on an empty vector.
        ASSERT_EQ(wav.channels, c.channels);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.bits, 16);
        // One sample of rounding is allowed.
        EXPECT_NEAR(wav.Seconds(), c.seconds, 1.0 / 44100);
        // Converts the peak to decibels: 0.891 is -1 dB and 0.501 is -6 dB.
        EXPECT_NEAR(20 * std::log10(Peak(wav)), c.peakDb, 0.05);
        // One-shots start and end in silence, so they never click on or off.
        EXPECT_LT(std::abs(wav.samples.front()), 0.01f);
        EXPECT_LT(std::abs(wav.samples.back()), 0.01f);
    }
}

TEST_F(SynthTest, PitchFollowsFrequenciesNotesAndSweeps) {
    const test::Wav a4 = Cook("a4", R"({"layers": [{"freq": 440, "duration": 1}]})");
    EXPECT_NEAR(ToneHz(a4, 0.1, 0.9), 440, 3);
    const test::Wav named = Cook("named", R"({"layers": [{"freq": "A4", "duration": 1}]})");
    // Equal bytes are a stricter test than equal pitch: a note name must lead to exactly the same
    // sound as its frequency, and below, both spellings of one black key must agree.
    EXPECT_EQ(Bytes("named"), Bytes("a4"));
    Cook("sharp", R"({"layers": [{"freq": "C#5", "duration": 0.2}]})");
    Cook("flat", R"({"layers": [{"freq": "Db5", "duration": 0.2}]})");
    EXPECT_EQ(Bytes("sharp"), Bytes("flat"));

    const test::Wav c3 = Cook("c3", R"({"layers": [{"freq": "C3", "duration": 1}]})");
    EXPECT_NEAR(ToneHz(c3, 0.1, 0.9), 130.81, 3);

    const test::Wav linear =
        Cook("linear", R"({"layers": [{"freq": 200, "freq_end": 800, "sweep": "linear", "duration": 1}]})");
    EXPECT_NEAR(ToneHz(linear, 0.45, 0.55), 500, 15);  // halfway between
    const test::Wav exponential = Cook("exp", R"({"layers": [{"freq": 200, "freq_end": 800, "duration": 1}]})");
    EXPECT_NEAR(ToneHz(exponential, 0.45, 0.55), 400, 15);  // an octave up: the geometric middle
    EXPECT_NEAR(ToneHz(exponential, 0.9, 0.99), 741, 15);   // 200 * 4^t averaged over the window

    const test::Wav higher =
        Cook("repeat_pitch",
             R"({"layers": [{"freq": 300, "duration": 0.4, "repeat": 2, "interval": 0.5, "repeat_pitch": 2}]})");
    // The first tone fills 0 to 0.4 s and the second 0.5 to 0.9 s. Each window stays 0.05 s inside
    // its tone, clear of the gap. A "repeat_pitch" of 2 doubles 300 Hz to 600 Hz.
    EXPECT_NEAR(ToneHz(higher, 0.05, 0.35), 300, 10);
    EXPECT_NEAR(ToneHz(higher, 0.55, 0.85), 600, 15);
}

TEST_F(SynthTest, TheSameRecipeAlwaysCooksTheSameBytes) {
    // Noise is the layer most likely to differ between runs. The two cooks also use different
    // names, so the name must not affect the sound either.
    const char* recipe =
        R"({"layers": [{"wave": "noise", "lowpass": 2000, "duration": 0.2}, {"freq": 500, "duration": 0.2}]})";
    Cook("first", recipe);
    Cook("second", recipe);
    EXPECT_EQ(Bytes("first"), Bytes("second"));
    // Guards the comparison above, which two empty results would satisfy.
    EXPECT_FALSE(Bytes("first").empty());
}

TEST_F(SynthTest, LoopsJoinTheirEndToTheirStartWithoutAJump) {
    struct Case {
        const char* name;
        const char* recipe;
    };
    // None of these recipes has a "loop" key; the _loop ending of the name is what makes them
    // loops.
    const Case cases[] = {
        // A filtered noise bed: without a crossfade its two ends are unrelated values.
        {"bed_loop", R"({"duration": 1.5, "layers": [{"wave": "noise", "lowpass": 300}]})"},
        // 437 Hz does not fit 0.73 s in whole cycles; the bed is snapped so it does.
        {"hum_loop", R"({"duration": 0.73, "layers": [{"wave": "saw", "freq": 437, "lowpass": 2000}]})"},
        {"wobble_loop",
         R"({"duration": 1.1, "layers": [{"freq": 300, "vibrato": {"rate": 3.3, "depth": 2}, "tremolo": {"rate": 1.7, "depth": 0.5}}]})"},
        // A note that rings on past the end must come round to the start.
        {"tail_loop",
         R"({"tempo": 100, "beats": 4, "layers": [{"wave": "triangle", "freq": "G4", "start": 3.5, "duration": 1.5}]})"},
        {"music_loop", R"({"channels": 2, "tempo": 90, "beats": 8, "layers": [
            {"wave": "square", "freq": ["C4", "G4"], "duration": 1.2, "repeat": 8, "interval": 1, "pan": 0.5},
            {"wave": "noise", "highpass": 4000, "volume": 0.3, "pan": -0.5}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Wav wav = Cook(c.name, c.recipe);
        // MeasureWrap needs a channel count above 0, which a failed read does not give.
        ASSERT_GT(wav.samples.size(), 0u);
        const test::WrapCheck wrap = test::MeasureWrap(wav.samples, wav.channels);
        // The seam may be half as large again as the sound's own big steps: with a typical step of
        // 0.02 the limit is 0.035. The fixed 0.005 leaves room for sounds whose steps are nearly
        // zero.
        EXPECT_LE(wrap.wrapStep, 1.5 * wrap.typicalStep + 0.005)
            << "wrap " << wrap.wrapStep << " typical step " << wrap.typicalStep;
    }

    // The loop is exactly the beats it was given, and the ringing tail sounds at its start.
    const test::Wav tail = ReadWav(m_Dir + "/tail_loop.wav");
    // 4 beats at 100 a minute last 2.4 s, or 105840 samples; adding 0.5 rounds instead of cutting
    // off. The sound is mono, so samples and frames are the same number.
    EXPECT_EQ(tail.samples.size(), std::size_t(4 * 60.0 / 100 * 44100 + 0.5));
    float early = 0;
    // The first 4410 samples are a tenth of a second. The recipe's only note is placed late, so
    // anything heard here has come round from the end.
    for (std::size_t i = 0; i < 4410; ++i) early = std::max(early, std::abs(tail.samples[i]));
    EXPECT_GT(early, 0.3f);
}

TEST_F(SynthTest, BadRecipesFailNamingTheFileAndTheKey) {
    struct Case {
        const char* name;
        const char* recipe;
        const char* expected;
    };
    // Each expected text is a fragment of the message. Those that begin with ": " pin the key to
    // the top level, while indexes such as notes[1] count from 0. "no_duration" and "endless_loop"
    // have the same kind of recipe, and only the name's _loop ending turns a missing layer
    // duration into the complaint about the loop's length.
    const Case cases[] = {
        {"not_json", R"({"layers": [)", "not valid JSON"},
        {"no_layers", R"({"duration": 1})", ": layers: missing"},
        {"empty_layers", R"({"layers": []})", ": layers: must be a list"},
        {"bad_wave", R"({"layers": [{"wave": "sine2", "freq": 440, "duration": 1}]})",
         "layers[0].wave: must be one of"},
        {"typo", R"({"layers": [{"freq": 440, "duration": 1, "envelope": {"attak": 0.1}}]})",
         "layers[0].envelope.attak: unknown key"},
        {"bad_note", R"({"layers": [{"freq": "H4", "duration": 1}]})", "layers[0].freq: not a note name"},
        {"chord_note", R"({"layers": [{"freq": [440, "Q"], "duration": 1}]})", "layers[0].freq[1]"},
        {"text_volume", R"({"layers": [{"freq": 440, "duration": 1, "volume": "loud"}]})",
         "layers[0].volume: must be a number"},
        {"too_high", R"({"layers": [{"freq": 90000, "duration": 1}]})", "layers[0].freq: must be between"},
        {"no_freq", R"({"layers": [{"wave": "square", "duration": 1}]})", "layers[0].freq: missing"},
        {"noise_freq", R"({"layers": [{"wave": "noise", "freq": 300, "duration": 1}]})",
         "layers[0].freq: noise has no pitch"},
        {"no_duration", R"({"layers": [{"freq": 300}]})", "layers[0].duration: missing"},
        {"no_interval", R"({"layers": [{"freq": 300, "duration": 0.1, "repeat": 3}]})", "layers[0].interval"},
        {"note_duration", R"({"layers": [{"freq": 300, "notes": [{"duration": 0.1}, {"start": 0.2}]}]})",
         "layers[0].notes[1].duration"},
        {"mono_pan", R"({"layers": [{"freq": 300, "duration": 0.1, "pan": 0.5}]})",
         "layers[0].pan: needs \"channels\": 2"},
        {"endless_loop", R"({"layers": [{"freq": 300}]})", ": duration: a loop needs"},
        {"beats_alone", R"({"beats": 4, "layers": [{"freq": 300, "duration": 1}]})", ": beats: needs \"tempo\""},
        {"not_object", R"([1, 2])", "(top): must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) == "endless_loop" ? "endless_loop" : c.name;
        const test::SynthResult result = RunSynth(m_Dir, name, c.recipe);
        // Exit code 1 means a recipe that could not be cooked; 2, checked at the end, means wrong
        // usage.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.errors.find(m_Dir + "/" + name + ".json"), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.expected), std::string::npos) << result.errors;
        // A failed cook must not leave a sound behind that a later step could pick up.
        EXPECT_FALSE(std::filesystem::exists(m_Dir + "/" + name + ".wav"));
    }

    // Calls RunSynthOnFiles because RunSynth would create the recipe that has to be absent.
    const test::SynthResult missing = test::RunSynthOnFiles(m_Dir + "/absent.json", m_Dir + "/absent.wav");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find("absent.json: cannot read"), std::string::npos) << missing.errors;

    const int usage = std::system("'" PC_SYNTH_EXE "' 2>/dev/null");
    EXPECT_EQ(WEXITSTATUS(usage), 2);
}

}  // namespace
}  // namespace pc
