/*
 * Checks how sounds requested by name become "Audio:" objects in the current scene, and how long
 * those objects and their cache entries live. PlaySound keeps one cached source per name and
 * reuses it, while PlayOneShot makes an uncached source for each call. The tests step time past
 * the clip lengths written in SetUp and then compare object counts, cache state and trace events.
 * The later ones send animation messages that reach the same manager, and read the audio system's
 * list of playing names.
 */
#include <set>
#include <string>

#include "core/AE_Audio.h"
#include "core/AnimAudio.h"
#include "core/App.h"
#include "core/MgrAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Trace.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {

class MgrAudioTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The lengths are part of the tests: stage_loop must be outlasted by the loop checks, and
        // the 0.3 s sounds must end within a 0.5 s wait.
        WriteSound("stage_loop", 1.0);
        WriteSound("a", 0.3);
        WriteSound("b", 0.3);
        WriteSound("c", 0.3);
        WriteBuiltInScene("Room", nlohmann::json::array({{{"name", "Floor"}}}));
        Boot();
        // Gives the sources a scene of their own to live in, one that a test can later replace to
        // see them go with it.
        SceneManager::Get().LoadSceneNow("Room");
    }
    MgrAudio& Audio() { return App::Instance().Audio(); }
    int ObjectsNamed(const std::string& name) {
        int n = 0;
        World::Get().ForEachRoot([&](GameObject& g) { n += g.Name() == name; });
        return n;
    }
};

TEST_F(MgrAudioTest, PlayingTwiceWithinTheLengthRestartsOneSourceThatGoesAfterTheFirstLength) {
    AudioSource* first = Audio().PlaySound("button_press", false);  // 0.5 s
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "Audio:button_press");
    EXPECT_EQ(first->GetGameObject()->GetScene(), &World::Get().Active()) << "in the current scene, not under App";
    Seconds(0.3);
    AudioSource* second = Audio().PlaySound("button_press", false);
    EXPECT_EQ(second, first);
    EXPECT_LT(second->Time(), 0.05f) << "restarted from the beginning";
    EXPECT_EQ(ObjectsNamed("Audio:button_press"), 1);
    // The first call set the removal for 0.5 s. The restart at 0.3 s would play until 0.8 s, but
    // it does not move that removal, so at 0.55 s the object and its cache entry are both gone.
    Seconds(0.25);  // 0.55 s after the first call
    EXPECT_EQ(ObjectsNamed("Audio:button_press"), 0) << "cut off when the first removal came due";
    EXPECT_FALSE(Audio().IsSoundPlaying("button_press"));
    EXPECT_EQ(Audio().CachedCount(), 0u);
}

TEST_F(MgrAudioTest, ALoopPlaysUntilStoppedAndReplaysOnTheSameSource) {
    AudioSource* loop = Audio().PlaySound("stage_loop", true);
    // Two and a half lengths of the 1.0 s clip, so a source that did not loop would have ended.
    Seconds(2.5);
    EXPECT_TRUE(Audio().IsSoundPlaying("stage_loop")) << "past the clip's length";
    Audio().StopSound("stage_loop");
    EXPECT_FALSE(Audio().IsSoundPlaying("stage_loop"));
    EXPECT_EQ(Audio().CachedSource("stage_loop"), loop) << "stopping keeps the entry";
    EXPECT_EQ(Audio().PlaySound("stage_loop", true), loop);
    EXPECT_TRUE(Audio().IsSoundPlaying("stage_loop"));
    EXPECT_EQ(EventCount("sound", "stage_loop"), 3);  // play, stop, play
}

TEST_F(MgrAudioTest, ACachedSourceKeepsTheSettingsItWasMadeWith) {
    AudioSource* s = Audio().PlaySound("stage_loop", true, 0.5f, 1.0f);
    // The new loop flag, volume and pitch are ignored because the source is already cached. To
    // change them the entry has to be gone first.
    Audio().PlaySound("stage_loop", false, 1.0f, 2.0f);
    EXPECT_TRUE(s->Loop());
    EXPECT_FLOAT_EQ(s->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->Pitch(), 1.0f);
    // Outlasts the clip by far. Had the replay with loop set to false scheduled a removal, the
    // source would be gone by now.
    Seconds(3);
    EXPECT_TRUE(Audio().IsSoundPlaying("stage_loop")) << "no removal was scheduled by the replay";
}

TEST_F(MgrAudioTest, OneShotsAreUncachedAndGoAfterTheirLength) {
    AudioSource* a = Audio().PlayOneShot("button_press");
    AudioSource* b = Audio().PlayOneShot("button_press");
    EXPECT_NE(a, b);
    EXPECT_EQ(ObjectsNamed("Audio:button_press"), 2);
    EXPECT_FALSE(Audio().IsSoundPlaying("button_press")) << "nothing is cached";
    EXPECT_EQ(EventCount("sound", "button_press"), 2);
    // Past the 0.5 s clip, when both separate objects are due for removal.
    Seconds(0.6);
    EXPECT_EQ(ObjectsNamed("Audio:button_press"), 0);
}

TEST_F(MgrAudioTest, StopAndTestOfUnknownNamesDoNothingAndClearForgetsWithoutDestroying) {
    Audio().StopSound("never");
    EXPECT_FALSE(Audio().IsSoundPlaying("never"));
    Audio().PlaySound("stage_loop", true);
    // Clearing empties the cache but leaves the objects in the scene, so the manager can no longer
    // find the loop by name although its object is still there.
    Audio().ClearSounds();
    EXPECT_FALSE(Audio().IsSoundPlaying("stage_loop"));
    EXPECT_EQ(ObjectsNamed("Audio:stage_loop"), 1);
}

TEST_F(MgrAudioTest, SourcesDieWithTheirSceneAndALaterRemovalFindsNothing) {
    Audio().PlaySound("button_press", false);
    WriteBuiltInScene("Next", nlohmann::json::array({{{"name", "Floor"}}}));
    SceneManager::Get().LoadSceneNow("Next");
    EXPECT_EQ(ObjectsNamed("Audio:button_press"), 0);
    // The removal set for 0.5 s comes due in this wait, after its object has died with the old
    // scene. It must cope with that and log no error.
    Seconds(1);
    EXPECT_EQ(ErrorCount(), 0);
    // A dead cached source is made afresh rather than played.
    EXPECT_NE(Audio().PlaySound("button_press", false), nullptr);
    EXPECT_EQ(ObjectsNamed("Audio:button_press"), 1);
}

TEST_F(MgrAudioTest, ASoundWithoutAClipIsLoggedAndSilent) {
    AudioSource* s = Audio().PlaySound("no_such_sound", false);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(LogContains("no_such_sound"));
    // Without a clip there is no length to wait for, so the object goes within two frames.
    Frames(2);
    EXPECT_EQ(ObjectsNamed("Audio:no_such_sound"), 0);
}

// A missing sound used to be read (and reported) again on every request: 151 errors for one
// sound in one tour. It is reported once until the scene changes, as pictures are.
TEST_F(MgrAudioTest, AMissingSoundIsReportedOnceUntilTheSceneChanges) {
    // Counts the log entries that mention the sound, whatever their level, so a repeat at another
    // level would show up too.
    auto reports = [&] {
        int n = 0;
        for (const auto& [level, text] : m_Log) n += text.find("no_such_sound") != std::string::npos;
        return n;
    };
    // Ten requests over five frames, through both the cached and the uncached path, must share a
    // single report.
    for (int i = 0; i < 5; ++i) {
        Audio().PlaySound("no_such_sound", false);
        Audio().PlayOneShot("no_such_sound");
        Frames(1);
    }
    EXPECT_EQ(reports(), 1);
    Audio().ClearSounds();  // what every scene change through the loader does
    Audio().PlayOneShot("no_such_sound");
    EXPECT_EQ(reports(), 2) << "a new scene tries again (the file may be there now)";
    EXPECT_TRUE(Audio().PlaySound("a", false)->IsPlaying()) << "other sounds are untouched";
}

TEST_F(MgrAudioTest, AnimationEventsPlaySoundsByName) {
    GameObject* go = GameObject::Create("Animated");
    go->AddComponent<AE_Audio>();
    go->SendMessage("AE_PlayAudio", std::string("button_press"));
    EXPECT_TRUE(Audio().IsSoundPlaying("button_press"));
    go->SendMessage("AE_StopAudio", std::string("button_press"));
    EXPECT_FALSE(Audio().IsSoundPlaying("button_press"));
    go->SendMessage("AE_PlayLoopAudio", std::string("stage_loop"));
    EXPECT_TRUE(Audio().CachedSource("stage_loop")->Loop());
    // This message takes the one-shot path: the object exists, but no cache entry is made for it.
    go->SendMessage("AE_MultPlayAudio", std::string("a"));
    EXPECT_EQ(Audio().CachedSource("a"), nullptr);
    EXPECT_EQ(ObjectsNamed("Audio:a"), 1);

    std::set<std::string> picked;
    // If the three names are equally likely, the chance that 60 picks miss one of them is about 3
    // × (2/3)^60, far below one in a billion, so the test does not fail by bad luck.
    for (int i = 0; i < 60; ++i) {
        // Emptying the trace first means each round reads just its own event.
        Trace::Get().Clear();
        go->SendMessage("AE_PlayRandomAudio", std::string("a b c"));
        for (const auto& e : Trace::Get().Events())
            if (e.value("event", "") == "sound") {
                EXPECT_EQ(e.value("op", ""), "oneshot");
                picked.insert(e.value("name", ""));
            }
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));

    GameObject* prop = GameObject::Create("Prop");
    prop->AddComponent<AnimAudio>()->m_AudioName = "index_play";
    // Sent without a name: this component takes the sound from its m_AudioName field, unlike the
    // one above, which gets it with the message.
    prop->SendMessage("AE_PlayAudio");
    EXPECT_TRUE(Audio().IsSoundPlaying("index_play"));
}

TEST_F(MgrAudioTest, TheRunnerHearsTheSoundsPlayingNow) {
    Audio().PlaySound("stage_loop", true);
    Audio().PlayOneShot("a");
    // The vector comparison also fixes the order: "a" is listed first although it was started
    // second.
    EXPECT_EQ(AudioSystem::Get().PlayingNames(), (std::vector<std::string>{"a", "stage_loop"}));
    // Longer than the 0.3 s one-shot, so the loop alone remains.
    Seconds(0.5);
    EXPECT_EQ(AudioSystem::Get().PlayingNames(), (std::vector<std::string>{"stage_loop"}));
}

}  // namespace
}  // namespace pc::test
