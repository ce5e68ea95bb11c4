/*
 * Runs AudioSource components inside the engine, from a scene document or built by hand, and
 * checks what they do to the shared AudioSystem. Each test gets its own content root holding two
 * generated WAV files, a half-second "chime" and a quarter-second "hum_loop", and clip names
 * resolve against that root. Time moves when a test calls Seconds, which also carries the mixer
 * forward. Results are read from three sides: the source itself, the AudioSystem's playing names
 * and mixer, and the "sound" events in the trace.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Document.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"
#include "platform/services/Trace.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

namespace pc::test {
namespace {
namespace fs = std::filesystem;

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Get();
        std::random_device rd;
        // A random suffix gives every run a fresh folder.
        m_Root = fs::temp_directory_path() / ("pc-audiosource-" + std::to_string(rd()));
        fs::create_directories(m_Root / "resources/Audios");
        // The root must point at the temporary folder before any clip is looked up, or names such
        // as "chime" would resolve elsewhere.
        ContentPaths::SetRoot(m_Root.string());
        AudioSystem::Get().Reset();
        WriteWav("chime", 0.5);
        WriteWav("hum_loop", 0.25);
    }
    void TearDown() override {
        // The engine is reset while the content folder and the base fixture are still in place.
        // The error_code overload below keeps a failed delete from throwing out of TearDown.
        Engine::Get().ResetForTests();
        std::error_code ec;
        fs::remove_all(m_Root, ec);
        EngineFixture::TearDown();
    }
    // Writes a 16-bit mono file at 44100 Hz: 0.5 s gives 22050 frames and 44100 bytes of samples.
    // The tone is a quiet sine of about 210 Hz.
    void WriteWav(const std::string& name, double seconds) {
        const std::uint32_t rate = 44100, frames = static_cast<std::uint32_t>(seconds * rate);
        std::vector<std::uint8_t> w;
        auto le = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
        // The comma operator runs these calls left to right, which keeps the header fields in file
        // order.
        tag("RIFF"), le(36 + frames * 2, 4), tag("WAVE"), tag("fmt "), le(16, 4), le(1, 2), le(1, 2), le(rate, 4);
        le(rate * 2, 4), le(2, 2), le(16, 2), tag("data"), le(frames * 2, 4);
        // The sample passes through int16 and then uint16 so that le sees its two's complement
        // bits: -3000 becomes 0xF448, written 48 F4.
        for (std::uint32_t i = 0; i < frames; ++i)
            le(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.03))), 2);
        std::ofstream(m_Root / "resources/Audios" / (name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(w.data()), w.size());
    }
    // Puts the first root of the "objects" section into the active scene. The text must hold at
    // least one object, since front() on an empty list is undefined; further roots would not enter
    // the scene.
    GameObject* FromDocument(const std::string& text) {
        auto doc = Document::Parse(text, "test.json");
        auto roots = Instantiator::Build(doc, doc->Section("objects"));
        return World::Get().Active().AddRoot(std::move(roots.front()));
    }
    int SoundEvents(const std::string& op) {
        int n = 0;
        // Each match adds 1 through the bool. An event without one of the keys reads as "" and
        // doesn't count.
        for (const auto& e : Trace::Get().Events()) n += e.value("event", "") == "sound" && e.value("op", "") == op;
        return n;
    }
    fs::path m_Root;
};

TEST_F(AudioSourceTest, ADocumentSourceWithPlayOnAwakePlaysItsClipUntilTheEnd) {
    GameObject* go = FromDocument(R"({"objects": [{"name": "Bell", "components": [
        {"type": "AudioSource", "clip": "chime", "volume": 0.5, "playOnAwake": true}]}]})");
    auto* s = go->GetComponent<AudioSource>();
    ASSERT_NE(s->Clip(), nullptr);
    EXPECT_EQ(s->ClipName(), "chime");
    EXPECT_NEAR(s->ClipLength(), 0.5f, 1e-3);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Volume(), 0.5f);
    EXPECT_EQ(SoundEvents("play"), 1);
    EXPECT_EQ(AudioSystem::Get().PlayingNames(), std::vector<std::string>{"chime"});
    // 0.25 s lies inside the 0.5 s clip; the further 0.3 s brings the total to 0.55 s, past its
    // end.
    Seconds(0.25);
    EXPECT_NEAR(s->Time(), 0.25f, 0.02f);
    Seconds(0.3);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(AudioSystem::Get().PlayingNames().empty());
}

TEST_F(AudioSourceTest, PlayRestartsStopStopsAndALoopKeepsGoing) {
    GameObject* go = GameObject::Create("Hum");
    auto* s = go->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetClipName("hum_loop");
    s->SetLoop(true);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    // One second is four lengths of the 0.25 s clip.
    Seconds(1);
    EXPECT_TRUE(s->IsPlaying()) << "looping past its length";
    // Play on a playing source starts over instead of being ignored. The single "stop" event
    // counted below shows that this restart doesn't trace a stop of its own.
    s->Play();
    EXPECT_LT(s->Time(), 0.01f);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(SoundEvents("stop"), 1);
    s->SetLoop(false);
    s->PlayOneShot();
    EXPECT_EQ(SoundEvents("oneshot"), 1);
    Seconds(0.4);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingTheSourceSilencesIt) {
    GameObject* go = GameObject::Create("Hum");
    auto* s = go->AddComponent<AudioSource>();
    s->SetClipName("hum_loop");
    s->SetLoop(true);
    s->Play();
    go->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    go->SetActive(true);
    // Started again so that destroying the object has a sounding voice to end.
    s->Play();
    GameObject::DestroyImmediate(go);
    // The source is gone with its object and s dangles, so the checks ask the AudioSystem. The
    // mixer count makes sure the voice itself ended, not just its entry among the names.
    EXPECT_TRUE(AudioSystem::Get().PlayingNames().empty());
    EXPECT_EQ(AudioSystem::Get().GetMixer().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, AMissingClipNamesTheFileAndTheSourceStaysSilent) {
    GameObject* go = GameObject::Create("Nothing");
    auto* s = go->AddComponent<AudioSource>();
    s->SetClipName("no_such_sound");
    EXPECT_EQ(s->Clip(), nullptr);
    // Play without a clip must do nothing: no voice, and no "play" event in the trace.
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(LogContains("no_such_sound.wav"));
    EXPECT_EQ(SoundEvents("play"), 0);
}

TEST_F(AudioSourceTest, ClipsAreCachedByPathAndUnusedOnesAreTrimmed) {
    auto a = Resources::LoadAudioClip("Audios/chime");
    auto b = Resources::LoadAudioClip("Audios/chime");
    // Equal pointers mean one shared clip, not two equal copies. Trim counts what it drops: 0
    // while a and b hold the clip, 1 after both let go.
    EXPECT_EQ(a, b);
    EXPECT_EQ(AudioSystem::Get().Trim(), 0u) << "still held here";
    a.reset();
    b.reset();
    EXPECT_EQ(AudioSystem::Get().Trim(), 1u);
    // A path that climbs out of the resources folder is refused, with the path in the log.
    EXPECT_EQ(Resources::LoadAudioClip("../secret"), nullptr);
    EXPECT_TRUE(LogContains("../secret"));
}

TEST_F(AudioSourceTest, TheMixerMovesOnByUnscaledTime) {
    GameObject* go = GameObject::Create("Bell");
    auto* s = go->AddComponent<AudioSource>();
    s->SetClipName("chime");
    s->Play();
    Time::SetTimeScale(0);
    // 0.6 s outlasts the 0.5 s chime, so a mixer driven by scaled time would still be at the start
    // here. The check is an EXPECT, so a failure still reaches the line that restores the scale.
    Seconds(0.6);
    EXPECT_FALSE(s->IsPlaying()) << "sounds keep their pace while the game is paused";
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace pc::test
