#include <gtest/gtest.h>

#include <cmath>

#include "InteractionFixture.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "interaction/TapAnswer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc::test {
namespace {

using nlohmann::json;

// A tap on an animal or a prop that has nothing to do gets a soft sound and a little bounce, and
// nothing else happens: no walk, no action, no hot-spot.
class TapAnswerTest : public InteractionFixture {
protected:
    /// A mirrored animal at x (a 1 x 1 picture) and, around it, the corner whose hot-spot (2 x 2,
    /// over the animal) starts the "Dog" action.
    static json Animal(float x) {
        json dog = {
            {"name", "Dog"},
            {"position", {x, -2}},
            {"scale", {-1, 1}},
            {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/prop"}, {"sortingOrder", 6}},
                                        {{"type", "TapAnswer"}}})}};
        return dog;
    }
    static json Corner(float x) {
        json corner = PropObject("Corner", x, "Dog");
        corner["children"][0]["position"] = {0, 0};
        corner["children"][0]["components"][2]["size"] = {2, 2};
        return corner;
    }
    GameObject* Dog() { return GameObject::Find("Dog"); }
    ActionButton* Hotspot() { return GameObject::Find("Corner/Button")->GetComponent<ActionButton>(); }
    Prince* ThePrince() { return GameObject::FindObjectOfType<Prince>(); }

    /// Taps at the animal and follows its x scale for 0.6 s: the largest |x scale| seen.
    float TapAndWatch(Vector2 where) {
        Tap(where);
        float largest = 0;
        for (int i = 0; i < 36; ++i) {
            largest = std::max(largest, std::fabs(Dog()->LocalScale().x));
            Frames(1);
        }
        return largest;
    }
};

TEST_F(TapAnswerTest, ATapOnAnAnimalUnderAHiddenHotSpotGetsASoftSoundAndABounceAndNothingElse) {
    // The prince stands far away: the hot-spot over the dog does not show and catches the tap.
    ASSERT_TRUE(OpenRoom(-4, json::array({Animal(2), Corner(2)})));
    Frames(2);
    ASSERT_EQ(Hotspot()->m_ButtonState, ButtonState::Disappear);
    const Vector3 princeAt = ThePrince()->Owner().Position();
    const int blinking = SoundCount("touch_blinking");

    EXPECT_GT(TapAndWatch(ScreenOf(Dog())), 1.05f) << "a little bounce";
    EXPECT_EQ(SoundCount("soft_tap"), 1);
    EXPECT_FLOAT_EQ(Dog()->LocalScale().x, -1) << "back to its size, still mirrored";
    EXPECT_FLOAT_EQ(Dog()->LocalScale().y, 1);
    EXPECT_EQ(ThePrince()->m_State, PrinceState::Control);
    EXPECT_EQ(ThePrince()->Owner().Position(), princeAt) << "the tap did not walk him";
    EXPECT_EQ(Hotspot()->m_ButtonState, ButtonState::Disappear);
    EXPECT_EQ(SoundCount("touch_blinking"), blinking);
    EXPECT_TRUE(ProbeProp::s_Log.empty()) << "no action began";
}

TEST_F(TapAnswerTest, ATapBesideAnyHotSpotReachesTheAnimalThroughItsOwnTapArea) {
    ASSERT_TRUE(OpenRoom(-4, json::array({Animal(2)})));
    Frames(2);
    const Vector3 princeAt = ThePrince()->Owner().Position();
    EXPECT_GT(TapAndWatch(ScreenOf(Dog())), 1.05f);
    EXPECT_EQ(SoundCount("soft_tap"), 1);
    Seconds(0.6);
    EXPECT_NEAR(ThePrince()->Owner().Position().x, princeAt.x, 0.1) << "no more walk than any tap's frame";
    // Next to the picture: nothing answers there.
    Tap(ScreenOf(Vector3{3.2f, -2, 0}));
    Seconds(0.6);
    EXPECT_EQ(SoundCount("soft_tap"), 1);
}

TEST_F(TapAnswerTest, AShownHotSpotTakesTheTapForItsActionAndTheAnimalDoesNotAnswer) {
    ASSERT_TRUE(OpenRoom(0.5f, json::array({Animal(2), Corner(2)})));
    ASSERT_TRUE(RunUntil([&] { return Hotspot()->m_ButtonState == ButtonState::Appear; }, 1.0));
    Tap(ScreenOf(Dog()));
    EXPECT_EQ(Hotspot()->m_ButtonState, ButtonState::Pressed);
    EXPECT_EQ(SoundCount("touch_blinking"), 1);
    EXPECT_EQ(SoundCount("soft_tap"), 0);
}

TEST_F(TapAnswerTest, QuickTapsAnswerOnceInHalfASecondAndNotAtAllWhileThePrinceActs) {
    ASSERT_TRUE(OpenRoom(-4, json::array({Animal(2)})));
    Frames(2);
    for (int i = 0; i < 4; ++i) Tap(ScreenOf(Dog()));  // 8 frames
    EXPECT_EQ(SoundCount("soft_tap"), 1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Dog()->LocalScale().x, -1) << "no bounce piled onto another";
    Tap(ScreenOf(Dog()));
    EXPECT_EQ(SoundCount("soft_tap"), 2);
    Seconds(0.6);

    ThePrince()->ActionBegin(ActionType::Dog, Dog());
    ASSERT_EQ(ThePrince()->m_State, PrinceState::Action);
    EXPECT_FLOAT_EQ(TapAndWatch(ScreenOf(Dog())), 1) << "the prop's scene is not disturbed";
    EXPECT_EQ(SoundCount("soft_tap"), 2);
}

}  // namespace
}  // namespace pc::test
