/*
 * Drives a SpriteAnimation on a UISprite and checks which atlas picture is shown, when it changes
 * and what is left after the last one. Make puts the settings in place before the object enters
 * the world, and stores the sprite in m_Sprite; FramesUntilChange polls that sprite, so it needs
 * Make to have run. The tests let time pass so that the animation starts, then read or steer it.
 * Durations are counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "InteractionFixture.h"
#include "interaction/SpriteAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/UISprite.h"

namespace pc::test {
namespace {

class SpriteAnimationTest : public InteractionFixture {
protected:
    /// A sprite on the "frames" atlas (blink_01 .. blink_05) with an animation set up by `setup`
    /// before it starts.
    SpriteAnimation* Make(const std::function<void(SpriteAnimation&)>& setup = nullptr) {
        // The object stays detached until `setup` has run, because fields such as m_AutoPlay and
        // m_Prefix must be set before the animation starts. AddRoot takes over ownership; the raw
        // pointers to the components are used after that.
        auto go = GameObject::CreateDetached("Eyes");
        auto* sprite = go->AddComponent<UISprite>();
        sprite->SetAtlasName("frames");
        sprite->SetSpriteName("blink_01");
        auto* anim = go->AddComponent<SpriteAnimation>();
        if (setup) setup(*anim);
        m_Sprite = sprite;
        World::Get().Active().AddRoot(std::move(go));
        return anim;
    }
    /// Frames until the shown picture changes; the frames that took.
    int FramesUntilChange(int limit = 100) {
        const std::string before = m_Sprite->SpriteName();
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (m_Sprite->SpriteName() != before) return i;
        }
        // -1 fails both the lower bound of 6 and the exact counts that tests compare with, so a
        // stuck animation cannot pass for a quick change.
        return -1;
    }
    UISprite* m_Sprite = nullptr;
};

TEST_F(SpriteAnimationTest, FramesAreThePrefixedPicturesSortedByName) {
    MakeArt("frames/other_01", 20, 20);
    // Called after the new picture is made, so that an atlas list read earlier cannot leave out
    // other_01.
    Atlas::Forget();
    SpriteAnimation* anim = Make([](SpriteAnimation& a) {
        a.m_Prefix = "blink_";
        a.m_AutoPlay = false;
    });
    Frames(1);
    EXPECT_EQ(anim->m_Frames, (std::vector<std::string>{"blink_01", "blink_02", "blink_03", "blink_04", "blink_05"}));
    EXPECT_EQ(anim->m_FixedDeltas, std::vector<float>(5, 0.1f)) << "one default time per frame";
    // No frame runs between SetPrefix and the checks after it, so the frame list has to be rebuilt
    // within the call.
    anim->SetPrefix("");
    EXPECT_EQ(anim->m_Frames.size(), 6u) << "an empty prefix takes every picture";
    EXPECT_EQ(anim->m_Frames.back(), "other_01");
    anim->SetPrefix("other_");
    EXPECT_EQ(anim->m_Frames, (std::vector<std::string>{"other_01"}));
}

TEST_F(SpriteAnimationTest, PlaysForwardAtTheDefaultFrameTimeAndLoops) {
    SpriteAnimation* anim = Make();
    Frames(1);
    ASSERT_TRUE(anim->IsPlaying());
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_01");
    std::vector<std::string> seen;
    // Six changes go one step past the wrap: the fifth leads from blink_05 back to blink_01 and
    // the sixth on to blink_02.
    for (int i = 0; i < 6; ++i) {
        int took = FramesUntilChange();
        EXPECT_GE(took, 6) << "0.1 s a frame at 60 frames a second";
        EXPECT_LE(took, 7);
        seen.push_back(m_Sprite->SpriteName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"blink_02", "blink_03", "blink_04", "blink_05", "blink_01", "blink_02"}));
}

TEST_F(SpriteAnimationTest, FixedDeltasGiveEachFrameItsOwnTime) {
    // Times off the frame grid, so float sums cannot tip a frame either way.
    Make([](SpriteAnimation& a) { a.m_FixedDeltas = {0.51f, 0.11f, 0.11f, 0.11f, 0.11f}; });
    Frames(1);
    // 0.51 s is 30.6 frames, so the picture changes on the 31st; the frame run above was the
    // first, which leaves 30. The next 0.11 s is 6.6 frames, which makes 7 whether or not the 0.4
    // frame left over is carried on.
    EXPECT_EQ(FramesUntilChange(), 30);
    EXPECT_EQ(FramesUntilChange(), 7);
}

// The end settings put on the animation and the state expected after one pass. A null pictureAfter
// skips the picture check, for a loop that is still moving or a sprite that is hidden.
struct EndCase {
    LastFrameType type;
    bool loopOnObject;
    bool playingAfter;
    bool hiddenAfter;
    const char* pictureAfter;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << "last frame type " << int(c.type) << (c.loopOnObject ? ", looping" : "");
}

class SpriteAnimationEndTest : public SpriteAnimationTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SpriteAnimationEndTest, AfterTheLastFrame) {
    const EndCase c = GetParam();
    SpriteAnimation* anim = Make([&](SpriteAnimation& a) {
        a.m_LastFrameType = c.type;
        a.m_Loop = c.loopOnObject;
        a.m_StartFrame = 1;
    });
    // At no more than 7 game frames a picture, a pass takes up to 35 frames, about 0.58 s, so 0.8
    // s lies past its end. The looping case is then inside its second pass.
    Seconds(0.8);  // five frames of about 0.1 s each have passed
    EXPECT_EQ(anim->IsPlaying(), c.playingAfter) << EnumToString(c.type);
    EXPECT_EQ(anim->IsHidden(), c.hiddenAfter);
    if (c.pictureAfter) {
        EXPECT_EQ(m_Sprite->SpriteName(), c.pictureAfter);
    }
}

// With LastFrameType::Null the object's own m_Loop decides whether play goes on, so that type is
// listed with both values.
INSTANTIATE_TEST_SUITE_P(Ends, SpriteAnimationEndTest,
                         ::testing::Values(EndCase{LastFrameType::Null, true, true, false, nullptr},
                                           EndCase{LastFrameType::Null, false, false, false, "blink_05"},
                                           // Empty and FirstFrame play once even when the object asked for a loop.
                                           EndCase{LastFrameType::Empty, true, false, true, nullptr},
                                           EndCase{LastFrameType::FirstFrame, true, false, false, "blink_01"}));

TEST_F(SpriteAnimationTest, PlayedBackwardItLoopsLikeForwardPlay) {
    SpriteAnimation* anim = Make([](SpriteAnimation& a) { a.m_AutoPlay = false; });
    Frames(1);
    anim->Play(false);
    // Read straight after Play(false) with no frame between, so the jump to the last picture has
    // to happen inside the call.
    std::vector<std::string> seen{m_Sprite->SpriteName()};
    // Eleven changes after the starting picture give two full backward passes and two pictures of
    // a third, so the wrap from blink_01 to blink_05 is timed twice.
    for (int i = 0; i < 11; ++i) {
        int took = FramesUntilChange();
        EXPECT_GE(took, 6) << "0.1 s a frame, after pass " << i / 5;
        EXPECT_LE(took, 7);
        seen.push_back(m_Sprite->SpriteName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"blink_05", "blink_04", "blink_03", "blink_02", "blink_01", "blink_05",
                                              "blink_04", "blink_03", "blink_02", "blink_01", "blink_05", "blink_04"}));
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(SpriteAnimationTest, PlayBackwardFromFrameZeroStartsAtTheLastFrame) {
    SpriteAnimation* anim = Make([](SpriteAnimation& a) {
        a.m_AutoPlay = false;
        a.m_Loop = false;
    });
    Frames(1);
    anim->Play(false);
    EXPECT_EQ(anim->m_Frame, 4);
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_05");
    FramesUntilChange();
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_04");
    // ShowFrame counts from 0, so 2 shows blink_03, and it stops play. The Play(false) below is
    // nevertheless at 3, the index of blink_04 reached by the change above, not at the 2 put on
    // view here.
    anim->ShowFrame(2);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_03");
    anim->Play(false);
    EXPECT_EQ(anim->m_Frame, 3) << "backward from the frame it had reached";
    anim->Stop();
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_01");
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(SpriteAnimationTest, ADelayKeepsAHiddenSpriteHiddenAndLengthensTheFirstFrame) {
    SpriteAnimation* anim = Make([](SpriteAnimation& a) {
        a.m_Delay = 0.5f;
        a.m_StartHide = true;
    });
    Frames(1);
    EXPECT_TRUE(anim->IsHidden());
    // With the first frame this makes about 0.42 s, short of the 0.5 s delay. The next wait
    // reaches about 0.57 s, between the delay and the first picture's end at 0.6 s, and the last
    // one, at about 0.67 s, is past that end.
    Seconds(0.4);
    EXPECT_TRUE(anim->IsHidden());
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_01");
    Seconds(0.15);
    EXPECT_FALSE(anim->IsHidden()) << "shown once the delay has passed";
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_01") << "the first frame lasts its time plus the delay";
    Seconds(0.1);
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_02");
}

TEST_F(SpriteAnimationTest, ASingleMatchingPictureNeverAnimates) {
    SpriteAnimation* anim = Make([](SpriteAnimation& a) { a.m_Prefix = "blink_03"; });
    // Ten default frame times pass, yet the index stays 0. The picture is the one matching the
    // prefix, not the blink_01 that Make put on the sprite.
    Seconds(1.0);
    EXPECT_EQ(anim->m_Frames.size(), 1u);
    EXPECT_EQ(anim->m_Frame, 0);
    EXPECT_EQ(m_Sprite->SpriteName(), "blink_03");
    // Pause, Resume, Hide and Show must take effect at once even with a single picture, as no
    // frame runs between these calls and their checks.
    anim->Pause();
    EXPECT_FALSE(anim->IsPlaying());
    anim->Resume();
    EXPECT_TRUE(anim->IsPlaying());
    anim->Hide();
    EXPECT_TRUE(anim->IsHidden());
    anim->Show();
    EXPECT_FALSE(anim->IsHidden());
}

}  // namespace
}  // namespace pc::test
