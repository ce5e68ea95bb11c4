/*
 * Drives Mixer without a sound card for most tests and checks its two separate clocks. Advance
 * moves the logical position that decides whether a voice still plays, while Render moves the
 * audio position that decides which samples come out; neither moves the other. Steady clips make
 * levels easy to predict, and ramp clips show from any sample which frame was read. Later tests
 * cover the limiter with its ceiling of 0.9, real content files, and an SDL output device that is
 * removed and reopened.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Log.h"

namespace pc {
namespace {

constexpr double Frame = 1.0 / 60.0;

std::shared_ptr<AudioClip> SteadyClip(double seconds, float left, float right) {
    // Rounds instead of truncating, so a product that falls just under a whole number doesn't lose
    // a frame.
    const std::size_t frames = std::size_t(std::llround(seconds * AudioClip::SampleRate));
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        samples.push_back(right);
    }
    return std::make_shared<AudioClip>("steady", std::move(samples));
}

// Left rises 0, 1, 2, ... (scaled), right is its negative: any sample tells where the voice was.
std::shared_ptr<AudioClip> RampClip(std::size_t frames, float step = 0.01f) {
    // At the default step the values pass 1.0 after frame 100, so the tests read the first few
    // frames, where the limiter has nothing to do.
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(float(i) * step);
        samples.push_back(-float(i) * step);
    }
    return std::make_shared<AudioClip>("ramp", std::move(samples));
}

// Output is interleaved: frame n has its left sample at out[2n] and its right at out[2n + 1], so
// out[10] and out[11] below are frame 5.
std::vector<float> RenderFrames(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2, 123.0f);  // Render must overwrite, not add to, what is there
    mixer.Render(out.data(), frames);
    return out;
}

// Frames of 1/60 s until the voice stops; the voice's true length lies within the last frame.
double SecondsUntilStopped(Mixer& mixer, VoiceId voice) {
    int frames = 0;
    // The cap turns a voice that never ends into a failed check instead of a hang.
    while (mixer.IsPlaying(voice) && frames < 100000) {
        mixer.Advance(Frame);
        ++frames;
    }
    return frames * Frame;
}

class MixerTest : public testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }
    Mixer m_Mixer;
};

TEST_F(MixerTest, AVoicePlaysForItsClipLengthOverPitch) {
    struct Case {
        float pitch;
        double seconds;
    };
    const auto clip = SteadyClip(1.0, 0.1f, 0.1f);
    for (const Case c : {Case{1, 1.0}, Case{2, 0.5}, Case{0.5f, 2.0}, Case{1.5f, 1.0 / 1.5}}) {
        SCOPED_TRACE(c.pitch);
        const VoiceId voice = m_Mixer.Play(clip, 1, c.pitch);
        ASSERT_TRUE(m_Mixer.IsPlaying(voice));
        const double played = SecondsUntilStopped(m_Mixer, voice);
        // The voice may end up to one frame late but not early. At pitch 1.5 the length is 0.667
        // s, exactly 40 frames, hence the small allowance for rounding.
        EXPECT_GE(played, c.seconds - 1e-9);
        EXPECT_LT(played, c.seconds + Frame);
    }
}

TEST_F(MixerTest, PositionFollowsTheClockAndStopEndsAtOnce) {
    const auto clip = SteadyClip(1.0, 0.1f, 0.1f);
    const VoiceId voice = m_Mixer.Play(clip);
    m_Mixer.Advance(0.25);
    EXPECT_NEAR(m_Mixer.Position(voice), 0.25, 1e-6);
    m_Mixer.SetPitch(voice, 2);
    // Position counts seconds of the clip, not of the clock: 0.25 at pitch 1, then 0.25 x 2 = 0.5
    // more, gives 0.75. The new pitch leaves the part already played alone.
    m_Mixer.Advance(0.25);
    EXPECT_NEAR(m_Mixer.Position(voice), 0.75, 1e-6);
    m_Mixer.SetPosition(voice, 0.1);
    EXPECT_NEAR(m_Mixer.Position(voice), 0.1, 1e-6);

    m_Mixer.Stop(voice);
    EXPECT_FALSE(m_Mixer.IsPlaying(voice));
    // The id of a stopped voice can still be asked about and reads as position 0.
    EXPECT_EQ(m_Mixer.Position(voice), 0.0);
    EXPECT_EQ(m_Mixer.PlayingCount(), 0u);
    const auto silent = RenderFrames(m_Mixer, 64);
    for (float s : silent) ASSERT_EQ(s, 0.0f);
}

TEST_F(MixerTest, ALoopKeepsPlayingUntilLoopIsSwitchedOff) {
    const auto clip = SteadyClip(0.5, 0.1f, 0.1f);
    const VoiceId voice = m_Mixer.Play(clip, 1, 1, true);
    for (int i = 0; i < 600; ++i) m_Mixer.Advance(Frame);  // ten seconds, twenty lengths
    ASSERT_TRUE(m_Mixer.IsPlaying(voice));
    EXPECT_NEAR(m_Mixer.Position(voice), std::fmod(10.0, 0.5), 1e-3);

    m_Mixer.Advance(0.1);
    // Switching the loop off lets the current pass finish. From 0.1 the voice moves to 0.45, still
    // inside the 0.5 s clip, and the next 0.1 takes it past the end.
    m_Mixer.SetLoop(voice, false);
    EXPECT_FALSE(m_Mixer.Loop(voice));
    m_Mixer.Advance(0.35);
    EXPECT_TRUE(m_Mixer.IsPlaying(voice));
    m_Mixer.Advance(0.1);
    EXPECT_FALSE(m_Mixer.IsPlaying(voice));
}

TEST_F(MixerTest, AnOldIdNeverReachesTheSoundThatReusedItsSlot) {
    // A single slot forces the second sound into the place of the first, so the slot number alone
    // can't tell the two ids apart.
    Mixer mixer(1);
    const auto clip = SteadyClip(0.1, 0.1f, 0.1f);
    const VoiceId first = mixer.Play(clip);
    mixer.Advance(0.2);
    ASSERT_FALSE(mixer.IsPlaying(first));
    const VoiceId second = mixer.Play(clip, 1, 1, true);
    ASSERT_EQ(second.slot, first.slot);
    EXPECT_FALSE(mixer.IsPlaying(first));
    // Calls with the outdated id must be ignored. If they went by slot, they would stop, mute or
    // speed up the second sound.
    mixer.Stop(first);
    mixer.SetVolume(first, 0);
    mixer.SetPitch(first, 3);
    EXPECT_TRUE(mixer.IsPlaying(second));
    EXPECT_EQ(mixer.Volume(second), 1.0f);
    EXPECT_EQ(mixer.Pitch(second), 1.0f);
    EXPECT_FALSE(mixer.IsPlaying(VoiceId{}));
}

TEST_F(MixerTest, RefusesPastCapacityAndRecoversWhenAVoiceEnds) {
    Mixer mixer(2);
    const auto shortClip = SteadyClip(0.1, 0.1f, 0.1f);
    const auto longClip = SteadyClip(1.0, 0.1f, 0.1f);
    const VoiceId a = mixer.Play(shortClip);
    const VoiceId b = mixer.Play(longClip);
    // A full mixer answers with an invalid id and takes no voice away from a sound already
    // playing. After 0.2 s the short clip is over and its slot can be used again.
    EXPECT_FALSE(mixer.Play(longClip).IsValid());
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    mixer.Advance(0.2);
    EXPECT_TRUE(mixer.Play(longClip).IsValid());
}

TEST_F(MixerTest, BadArgumentsAreHarmless) {
    EXPECT_FALSE(m_Mixer.Play(nullptr).IsValid());
    EXPECT_FALSE(m_Mixer.Play(std::make_shared<AudioClip>("empty", std::vector<float>{})).IsValid());

    const auto clip = SteadyClip(1.0, 0.5f, 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN volume falls back to 1 and a pitch of 0 is raised to MinPitch, so the voice still
    // moves and can end.
    const VoiceId voice = m_Mixer.Play(clip, nan, 0);
    EXPECT_EQ(m_Mixer.Volume(voice), 1.0f);
    EXPECT_EQ(m_Mixer.Pitch(voice), Mixer::MinPitch);
    // Volume is capped at 1, and a NaN pitch leaves the voice at MinPitch.
    m_Mixer.SetVolume(voice, 7);
    m_Mixer.SetPitch(voice, nan);
    EXPECT_EQ(m_Mixer.Volume(voice), 1.0f);
    EXPECT_EQ(m_Mixer.Pitch(voice), Mixer::MinPitch);
    // Negative, infinite and NaN steps must not touch the clock: an infinite one would end the
    // voice, and a NaN would spoil its position for good.
    m_Mixer.Advance(-5);
    m_Mixer.Advance(std::numeric_limits<double>::infinity());
    m_Mixer.Advance(nan);
    EXPECT_TRUE(m_Mixer.IsPlaying(voice));
    EXPECT_EQ(m_Mixer.Position(voice), 0.0);
    // There is nothing to compare here; the test passes if a null buffer is not written to.
    m_Mixer.Render(nullptr, 16);
}

TEST_F(MixerTest, RenderScalesByVoiceAndMasterVolume) {
    const auto clip = SteadyClip(1.0, 0.5f, -0.25f);
    const VoiceId voice = m_Mixer.Play(clip, 0.5f);
    auto out = RenderFrames(m_Mixer, 32);
    // 0.5 x 0.5 = 0.25 on the left and -0.25 x 0.5 = -0.125 on the right. The second round moves
    // the half from voice to master volume and expects the same result, as the two multiply.
    EXPECT_FLOAT_EQ(out[10], 0.25f);
    EXPECT_FLOAT_EQ(out[11], -0.125f);

    m_Mixer.SetVolume(voice, 1);
    m_Mixer.SetMasterVolume(0.5f);
    out = RenderFrames(m_Mixer, 32);
    EXPECT_FLOAT_EQ(out[10], 0.25f);
    EXPECT_FLOAT_EQ(out[11], -0.125f);

    m_Mixer.SetVolume(voice, 0);
    out = RenderFrames(m_Mixer, 32);
    EXPECT_EQ(out[10], 0.0f);
}

TEST_F(MixerTest, PitchResamplesWithLinearInterpolation) {
    const auto clip = RampClip(1000);
    struct Case {
        float pitch;
        std::vector<float> left;  // first rendered left samples
    };
    const Case cases[] = {
        {1, {0.0f, 0.01f, 0.02f, 0.03f}},
        {2, {0.0f, 0.02f, 0.04f, 0.06f}},
        {0.5f, {0.0f, 0.005f, 0.01f, 0.015f}},
        {0.25f, {0.0f, 0.0025f, 0.005f, 0.0075f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        // A new mixer per case keeps the voice of the previous case out of the sum.
        Mixer mixer;
        mixer.Play(clip, 1, c.pitch);
        const auto out = RenderFrames(mixer, c.left.size());
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_NEAR(out[i * 2], c.left[i], 1e-6) << "frame " << i;
            EXPECT_NEAR(out[i * 2 + 1], -c.left[i], 1e-6) << "frame " << i;
        }
    }
}

TEST_F(MixerTest, VolumeAndPitchChangedWhilePlayingReachTheRenderedSound) {
    const VoiceId voice = m_Mixer.Play(RampClip(1000), 1, 1);
    auto out = RenderFrames(m_Mixer, 4);
    EXPECT_NEAR(out[6], 0.03f, 1e-6);
    m_Mixer.SetPitch(voice, 2);
    m_Mixer.SetVolume(voice, 0.5f);
    out = RenderFrames(m_Mixer, 3);
    // The first render used frames 0 to 3, so this one starts at frame 4 and steps by 2: 0.04,
    // 0.06, 0.08, halved to 0.02, 0.03, 0.04. Both changes hold from the first new frame, without
    // a fade.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(out[i * 2], 0.5f * (0.04f + 0.02f * float(i)), 1e-6) << "frame " << i;
    EXPECT_FLOAT_EQ(m_Mixer.Pitch(voice), 2);
    EXPECT_FLOAT_EQ(m_Mixer.Volume(voice), 0.5f);
}

TEST_F(MixerTest, RenderWrapsLoopsAndEndsOneShotsWithSilence) {
    const auto clip = RampClip(3, 0.1f);  // 0, 0.1, 0.2
    {
        Mixer mixer;
        mixer.Play(clip, 1, 1, true);
        const auto out = RenderFrames(mixer, 7);
        // The fourth output frame is the clip's first again: the wrap neither repeats a frame nor
        // inserts silence.
        const float expected[] = {0, 0.1f, 0.2f, 0, 0.1f, 0.2f, 0};
        for (int i = 0; i < 7; ++i) EXPECT_NEAR(out[std::size_t(i) * 2], expected[i], 1e-6) << "frame " << i;
    }
    {
        Mixer mixer;
        const VoiceId voice = mixer.Play(clip);
        const auto out = RenderFrames(mixer, 6);
        const float expected[] = {0, 0.1f, 0.2f, 0, 0, 0};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[std::size_t(i) * 2], expected[i], 1e-6) << "frame " << i;
        // The audio side running dry does not end the voice: only the frame clock does.
        EXPECT_TRUE(mixer.IsPlaying(voice));
        // Three frames of sound are far shorter than 1/60 s, so one step of the frame clock ends
        // the voice.
        mixer.Advance(Frame);
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
}

TEST_F(MixerTest, ManyVoicesSumAndTheLimiterHoldsThemUnderFullScale) {
    const auto up = SteadyClip(1.0, 0.3f, -0.3f);
    m_Mixer.Play(up);
    m_Mixer.Play(up);
    auto out = RenderFrames(m_Mixer, 8);
    EXPECT_NEAR(out[4], 0.6f, 1e-6) << "a mix below the ceiling is left as it is";
    EXPECT_NEAR(out[5], -0.6f, 1e-6);

    // With these there are 32 voices, which would add up to 9.6. Every sample has to stay within
    // the ceiling, so the gain must be down from the very first frame and not catch up later.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(m_Mixer.Play(up).IsValid());
    out = RenderFrames(m_Mixer, 4096);
    for (float s : out) ASSERT_LE(std::abs(s), 0.9f);
    EXPECT_NEAR(out[4], 0.9f, 1e-3) << "turned down to the ceiling, not to silence";

    m_Mixer.StopAll();
    EXPECT_EQ(m_Mixer.PlayingCount(), 0u);
    out = RenderFrames(m_Mixer, 8);
    EXPECT_EQ(out[4], 0.0f);
}

// After a loud moment the gain comes back, so the next quiet sound is heard at its own level.
TEST_F(MixerTest, TheLimiterLetsGoSoonAfterTheLoudMomentEnds) {
    m_Mixer.Play(SteadyClip(0.1, 1.0f, 1.0f));
    m_Mixer.Play(SteadyClip(0.1, 1.0f, 1.0f));
    m_Mixer.Play(SteadyClip(2.0, 0.2f, 0.2f));
    const std::size_t rate = AudioClip::SampleRate;
    const auto out = RenderFrames(m_Mixer, rate);  // one second
    // At 0.05 s the sum is 1 + 1 + 0.2 = 2.2, held to 0.9. At 0.5 s just the quiet voice is left,
    // and its 0.2 shows that the gain has returned to 1.
    EXPECT_NEAR(out[2 * (rate / 20)], 0.9f, 1e-3f) << "held at the ceiling during the loud moment";
    EXPECT_NEAR(out[2 * (rate / 2)], 0.2f, 0.002f) << "back at its own level 0.4 s after the loud voices ended";
}

// The loudest moment the game has: the logo ride's neigh, and 0.2 s later the gallop under it,
// as the ride's animation events start them. Rendered through the mixer, nothing may clip.
TEST_F(MixerTest, TheLogoRideNeighOverTheGallopNeverClips) {
    const std::string audios = std::string(PC_CONTENT_DIR) + "/resources/Audios/";
    const auto neigh = AudioClip::LoadFile(audios + "horse_neighs.wav");
    const auto gallop = AudioClip::LoadFile(audios + "horsewalk_loop.wav");
    ASSERT_NE(neigh, nullptr);
    ASSERT_NE(gallop, nullptr);

    const std::size_t rate = AudioClip::SampleRate;
    m_Mixer.Play(neigh);
    // A fifth of a second of the neigh alone, before the gallop joins. No Advance is needed, since
    // Render moves the audio by itself.
    std::vector<float> mix = RenderFrames(m_Mixer, rate / 5);
    m_Mixer.Play(gallop, 1, 1, true);
    // Covers the rest of the neigh and more than a second of the looping gallop after it, so the
    // limiter's release is checked as well.
    const auto rest = RenderFrames(m_Mixer, neigh->Frames() + rate);
    mix.insert(mix.end(), rest.begin(), rest.end());

    int clipped = 0;
    float peak = 0;
    for (float s : mix) {
        if (std::abs(s) >= 1.0f) ++clipped;
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_EQ(clipped, 0);
    EXPECT_LE(peak, 0.9f);
    EXPECT_GT(peak, 0.8f) << "the ride is meant to be loud: the sounds went missing or silent";
}

// With an output device the game sees exactly what it sees headless; unplugging the device
// reopens it and the sound carries on where it was.
TEST_F(MixerTest, DeviceModeKeepsTheSameLogicalTimeline) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The 0 passed to setenv keeps a driver already chosen in the environment; the dummy one is a
    // default for machines without sound. It has to be set before OpenDevice starts SDL audio.
    Mixer mixer;
    ASSERT_TRUE(mixer.OpenDevice());
    ASSERT_TRUE(mixer.HasDevice());
    const auto clip = SteadyClip(1.0, 0.1f, 0.1f);
    const VoiceId voice = mixer.Play(clip, 1, 2);
    SDL_Delay(50);  // let the audio thread render for a while; it must not move the game's clock
    // 0.2 s at pitch 2 is 0.4 s of clip. The 50 ms rendered by the audio thread must not show up
    // in the position.
    mixer.Advance(0.2);
    EXPECT_NEAR(mixer.Position(voice), 0.4, 1e-6);

    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.which = 9999;  // someone else's device
    EXPECT_FALSE(mixer.HandleEvent(removed));
    // The right id is not enough: a removed capture device is also ignored, as iscapture marks a
    // recording device and the mixer only plays.
    removed.adevice.which = mixer.DeviceId();
    removed.adevice.iscapture = 1;
    EXPECT_FALSE(mixer.HandleEvent(removed));

    removed.adevice.iscapture = 0;
    EXPECT_TRUE(mixer.HandleEvent(removed));
    EXPECT_TRUE(mixer.HasDevice());
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // 0.6 s of clip are left after position 0.4, and pitch 2 plays them in 0.3 s, so reopening the
    // device neither restarted the voice nor lost its pitch.
    EXPECT_NEAR(SecondsUntilStopped(mixer, voice), 0.3, Frame);

    mixer.OpenHeadless();
    EXPECT_FALSE(mixer.HasDevice());
    // In headless mode there is no device to lose, so a removal reports false and doesn't open
    // one.
    EXPECT_FALSE(mixer.HandleDeviceRemoved());
}

}  // namespace
}  // namespace pc
