/*
 * Tests the Animator at run time: state changes, normalised time, events, variants, switching on
 * and off, and access through its class fields. Each test gets a new prince in "Idle" and moves it
 * with Frames, where 60 frames make one second, or with Step for one long frame. Setting a
 * parameter only stores it, and a transition follows on the next advance, whereas Play changes the
 * state at once. Expected values follow from the clip lengths and key times in the shared
 * document.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

using Calls = std::vector<std::string>;

class AnimatorTest : public test::AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        m_Prince = MakePrince();
        m_Anim = m_Prince->GetComponent<Animator>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_Anim
        // without a check.
        ASSERT_NE(m_Anim, nullptr);
    }
    // Plain pointers to objects the scene holds; a test that destroys the prince must not use them
    // afterwards.
    GameObject* m_Prince = nullptr;
    Animator* m_Anim = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(m_Anim->CurrentStateName(), "Idle");
    EXPECT_FALSE(m_Anim->GetBool("Walk"));
    EXPECT_EQ(m_Anim->GetInteger("AnimState"), 0);
    Frames(30);
    // 30 frames are 0.5 s, which is half of the 1 s "idle" clip.
    EXPECT_NEAR(m_Anim->NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, BoolConditionsSwitchBothWays) {
    m_Anim->SetBool("Walk", true);
    EXPECT_TRUE(m_Anim->IsInState("Idle"));  // transitions are taken when the animator advances
    Frames(1);
    EXPECT_TRUE(m_Anim->IsInState("Walk"));
    // The frame that takes the transition leaves the new state at time 0; its clip moves from the
    // next frame on.
    EXPECT_FLOAT_EQ(m_Anim->NormalizedTime(), 0);
    Frames(10);
    EXPECT_TRUE(m_Anim->IsInState("Walk"));
    m_Anim->SetBool("Walk", false);
    Frames(1);
    EXPECT_TRUE(m_Anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeReturnsToIdle) {
    m_Anim->SetTrigger("Hit");
    EXPECT_TRUE(m_Anim->GetBool("Hit"));
    Frames(1);
    EXPECT_TRUE(m_Anim->IsInState("Hit"));
    EXPECT_FALSE(m_Anim->GetBool("Hit"));  // consumed, so the Any State transition does not re-enter
    Frames(28);                            // 0.5 s clip: normalised time 28/30
    EXPECT_TRUE(m_Anim->IsInState("Hit"));
    EXPECT_LT(m_Anim->NormalizedTime(), 1.0f);
    // 31 frames after entry the time is 31/30, past the exit time of 1, so the state returns to
    // "Idle".
    Frames(3);
    EXPECT_TRUE(m_Anim->IsInState("Idle"));
    EXPECT_EQ(AnimProbe::s_Calls, (Calls{"mark:hit-start"}));
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartItsOwnTarget) {
    m_Anim->SetBool("Sit", true);
    Frames(1);
    ASSERT_TRUE(m_Anim->IsInState("Sit"));
    // "Sit" stays true throughout, so its Any State condition holds on every frame. If it
    // re-entered its own target, the time would stay near 0 instead of reaching 30/60.
    Frames(30);
    EXPECT_NEAR(m_Anim->NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, IntConditionAndExitTimeMustBothHold) {
    m_Anim->SetInteger("AnimState", 2);
    Frames(1);
    ASSERT_TRUE(m_Anim->IsInState("Soup"));
    Frames(12);  // 0.2 s of a 1 s clip
    m_Anim->SetInteger("AnimState", 0);
    // The condition now holds, but 24 frames give only 0.4 of the 1 s clip.
    Frames(12);
    EXPECT_TRUE(m_Anim->IsInState("Soup")) << "exit time 0.5 not reached yet";
    // 32 frames give 0.53, so the exit time is reached as well and the transition is taken.
    Frames(8);
    EXPECT_TRUE(m_Anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, PlayGoesOnInTheCurrentStateAndRestartsOnlyFromTimeZero) {
    m_Anim->Play("Hit");
    EXPECT_EQ(m_Anim->CurrentStateName(), "Hit");  // current at once
    // Unlike a transition, Play lets the very next frame advance the clip: 15 frames are 0.25 s of
    // 0.5 s.
    Frames(15);
    EXPECT_NEAR(m_Anim->NormalizedTime(), 0.5f, 1e-4);
    EXPECT_EQ(AnimProbe::s_Calls, (Calls{"mark:hit-start"}));

    // Without a start time, playing the current state changes nothing; an explicit time of 0
    // restarts it and makes the event at 0 fire again.
    m_Anim->Play("Hit");
    EXPECT_NEAR(m_Anim->NormalizedTime(), 0.5f, 1e-4);
    m_Anim->Play("Hit", 0, 0);
    EXPECT_FLOAT_EQ(m_Anim->NormalizedTime(), 0);
    Frames(1);
    EXPECT_EQ(AnimProbe::s_Calls, (Calls{"mark:hit-start", "mark:hit-start"}));

    // Layer -1 is accepted like layer 0, and the state begins a quarter of the way in.
    m_Anim->Play("Soup", -1, 0.25f);
    EXPECT_FLOAT_EQ(m_Anim->NormalizedTime(), 0.25f);
    m_Anim->CrossFade("Walk", 0.1f);
    EXPECT_TRUE(m_Anim->IsInState("Walk"));
    EXPECT_FLOAT_EQ(m_Anim->NormalizedTime(), 0);
}

TEST_F(AnimatorTest, PlayOfAnUnknownStateOrLayerIsLoggedAndIgnored) {
    // No frame runs in this test. With the parameter "Walk" still false, one advance would already
    // lead from "Walk" back to "Idle".
    m_Anim->Play("Walk");
    m_Anim->Play("Dance");
    EXPECT_TRUE(LogContains("state could not be found"));
    EXPECT_TRUE(LogContains("\"Dance\""));
    m_Anim->Play("Soup", 2);
    EXPECT_TRUE(LogContains("layer 2 does not exist"));
    EXPECT_TRUE(m_Anim->IsInState("Walk"));
    m_Anim->SetBool("Nope", true);
    m_Anim->SetBool("Nope", true);
    int warnings = 0;
    for (const auto& [level, line] : m_Log)
        if (line.find("\"Nope\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << "an unknown parameter is reported once, not every frame";
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneAndThePoseHoldsTheLastKey) {
    m_Anim->Play("Arm", 0, 0);
    GameObject* arm = m_Prince->FindChild("Arm");
    GameObject* hand = m_Prince->FindChild("Arm/Hand");
    Frames(15);
    // At 0.25 s of a 1 s clip the linear curves are a quarter through: x is 2 * 0.25, rotation 90
    // * 0.25, and scale 1 + 2 * 0.25.
    EXPECT_NEAR(arm->LocalPosition().x, 0.5f, 1e-3);
    EXPECT_NEAR(arm->LocalRotation(), 22.5f, 1e-2);
    EXPECT_NEAR(arm->LocalScale().y, 1.5f, 1e-3);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 0) << "a stepping curve keeps its key until the next";
    // 33 frames are 0.55 s, just past the key at 0.5 that switches the hand off.
    Frames(18);
    EXPECT_FALSE(hand->ActiveSelf());
    // The clip does not loop, so its time grows to 2.55 while each curve stays at its last key.
    Frames(120);
    EXPECT_NEAR(m_Anim->NormalizedTime(), 153.0f / 60.0f, 1e-3);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 4);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(AnimatorTest, LoopingStateCountsLoopsInItsNormalisedTime) {
    // Without the parameter set, the transition back to "Idle" would end the state on the first
    // advance.
    m_Anim->SetBool("Walk", true);
    m_Anim->Play("Walk", 0, 0);
    Frames(75);  // 1.25 s of a 0.5 s loop
    // 1.25 / 0.5 is 2.5: two full loops, and a third that is half done, which puts y halfway from
    // 0 to 1.
    EXPECT_NEAR(m_Anim->NormalizedTime(), 2.5f, 1e-3);
    EXPECT_NEAR(m_Prince->LocalPosition().y, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingInOrderAcrossLoopsAndSmallFrames) {
    m_Anim->Play("Ticks", 0, 0);
    Frames(56);  // 0.933 s of a 0.1 s loop: zero at 0..0.9, half at 0.05..0.85
    Calls expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back("mark:zero");
        // The tenth "half" would come at 0.95 s, after the last frame, so the list ends with a
        // "zero" and has 19 entries.
        if (i < 9) expected.push_back("mark:half");
    }
    EXPECT_EQ(AnimProbe::s_Calls, expected);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingWhenAFrameJumpsSeveralLoops) {
    m_Anim->Play("Ticks", 0, 0);
    // The first step alone crosses 0, 0.05, 0.1, 0.15 and 0.2, so one frame has to deliver events
    // from several loops in order.
    for (int i = 0; i < 4; ++i) Step(0.23);  // each frame passes more than two loops; 0.92 s in all
    Calls expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back("mark:zero");
        if (i < 9) expected.push_back("mark:half");
    }
    EXPECT_EQ(AnimProbe::s_Calls, expected);
}

TEST_F(AnimatorTest, SpeedScalesStateTimeAndEvents) {
    m_Anim->SetSpeed(2);
    m_Anim->Play("Ticks", 0, 0);
    Frames(28);  // 0.467 s at double speed: 0.933 s of clip
    EXPECT_EQ(AnimProbe::s_Calls.size(), 19u);
    m_Anim->SetSpeed(-1);
    EXPECT_FLOAT_EQ(m_Anim->Speed(), 2) << "a negative speed is refused";
}

TEST_F(AnimatorTest, EventArgumentsReachTheirMethodsAndAMissingReceiverIsLoggedOnce) {
    m_Anim->Play("Args", 0, 0);
    // 0.5 s passes all four event times, the last of which is 0.4.
    Frames(30);
    // std::to_string prints a float with six decimals, hence "2.500000".
    EXPECT_EQ(AnimProbe::s_Calls, (Calls{"say:hello", "num:2.500000", "int:7"}));
    EXPECT_TRUE(LogContains("\"AE_Nobody\""));
    EXPECT_TRUE(LogContains("has no receiver"));
    m_Anim->Play("Args", 0, 0);
    Frames(30);
    // The list is not emptied between the two runs: three calls from each make six.
    EXPECT_EQ(AnimProbe::s_Calls.size(), 6u);
    int warnings = 0;
    for (const auto& [level, line] : m_Log)
        if (line.find("AE_Nobody") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldStatesEvents) {
    AnimProbe::s_OnMark = [](AnimProbe& p, const std::string& s) {
        // Reacts to "half" only, so the "hit-start" mark that follows from this Play does not
        // start it again.
        if (s == "half") p.GetComponent<Animator>()->Play("Hit", 0, 0);
    };
    m_Anim->Play("Ticks", 0, 0);
    Step(0.23);  // would cross four more Ticks events
    // The new state's event at time 0 fires within the same step, and no later "Ticks" event
    // follows it.
    EXPECT_EQ(AnimProbe::s_Calls, (Calls{"mark:zero", "mark:half", "mark:hit-start"}));
    EXPECT_TRUE(m_Anim->IsInState("Hit"));
}

TEST_F(AnimatorTest, AnEventThatDestroysItsObjectStopsTheWalkSafely) {
    AnimProbe::s_OnMark = [](AnimProbe& p, const std::string& s) {
        if (s == "half") GameObject::DestroyImmediate(&p.Owner());
    };
    GameObject* other = MakePrince("Other");
    other->GetComponent<Animator>()->Play("Ticks", 0, 0);
    m_Anim->Play("Ticks", 0, 0);
    Step(0.23);
    // Both princes are gone by now, so this step must add no calls; it also shows that a frame
    // runs on without them.
    Step(0.23);
    // Each prince dies at its first "half"; the other one goes on unharmed.
    EXPECT_EQ(AnimProbe::s_Calls, (Calls{"mark:zero", "mark:half", "mark:zero", "mark:half"}));
    EXPECT_EQ(GameObject::Find("Prince"), nullptr);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AnimatorTest, AnEventThatSwitchesTheAnimatorOffFreezesIt) {
    AnimProbe::s_OnMark = [](AnimProbe& p, const std::string& s) {
        if (s == "half") p.GetComponent<Animator>()->SetEnabled(false);
    };
    m_Anim->Play("Ticks", 0, 0);
    Step(0.23);
    // Taken from the animator rather than computed, since what matters is that the value no longer
    // changes.
    float frozen = m_Anim->NormalizedTime();
    Frames(20);
    EXPECT_EQ(AnimProbe::s_Calls, (Calls{"mark:zero", "mark:half"}));
    EXPECT_FLOAT_EQ(m_Anim->NormalizedTime(), frozen);
}

TEST_F(AnimatorTest, VariantParameterPicksTheNearestClipWhileTheStatePlays) {
    m_Anim->Play("Dress");
    Frames(1);
    EXPECT_FLOAT_EQ(m_Prince->LocalPosition().x, 10);
    struct Case {
        float cloth;
        float x;
    };
    // 0.29 lies 0.09 from the clip at 0.2 and 0.11 from the one at 0.4, so it picks 11. 0.8 is
    // beyond the last entry and still picks 12.
    for (Case c : {Case{0.2f, 11}, Case{0.4f, 12}, Case{0.29f, 11}, Case{0.8f, 12}, Case{0.0f, 10}}) {
        m_Anim->SetFloat("Cloth", c.cloth);
        Frames(1);
        EXPECT_FLOAT_EQ(m_Prince->LocalPosition().x, c.x) << "Cloth " << c.cloth;
    }
    EXPECT_TRUE(m_Anim->IsInState("Dress"));
}

TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZero) {
    GameObject* other = MakePrince("Unscaled");
    Animator* unscaled = other->GetComponent<Animator>();
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Set after both animators exist, so the update mode is the one difference between them.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(m_Anim->NormalizedTime(), 0);
    EXPECT_NEAR(unscaled->NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, SwitchedOffItFreezesAndSwitchedOnItStartsTheDefaultState) {
    m_Anim->Play("Arm", 0, 0);
    Frames(15);
    GameObject* arm = m_Prince->FindChild("Arm");
    const float x = arm->LocalPosition().x;
    const float t = m_Anim->NormalizedTime();
    m_Anim->SetEnabled(false);
    // A parameter set while the animator is off is stored but moves nothing until it runs again.
    m_Anim->SetBool("Walk", true);
    Frames(30);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, x);
    EXPECT_FLOAT_EQ(m_Anim->NormalizedTime(), t);
    EXPECT_TRUE(m_Anim->IsInState("Arm"));

    m_Anim->SetEnabled(true);
    EXPECT_TRUE(m_Anim->IsInState("Idle"));
    EXPECT_TRUE(m_Anim->GetBool("Walk")) << "parameters survive a restart";
    Frames(1);
    // The restart goes through "Idle" first, and the stored parameter then takes its transition on
    // the next frame.
    EXPECT_TRUE(m_Anim->IsInState("Walk"));
}

TEST_F(AnimatorTest, AStatePlayedWhileOffIsKeptWhenSwitchedOn) {
    m_Anim->SetEnabled(false);
    m_Anim->Play("Soup", 0, 0);
    m_Anim->SetEnabled(true);
    EXPECT_TRUE(m_Anim->IsInState("Soup"));

    // The same rule for the whole object: a Play made while it is inactive decides the state it
    // wakes in.
    m_Prince->SetActive(false);
    m_Anim->Play("Hit", 0, 0);
    m_Prince->SetActive(true);
    EXPECT_TRUE(m_Anim->IsInState("Hit"));

    // The earlier Play was used up by the last activation, so this round falls back to the default
    // state.
    m_Prince->SetActive(false);
    m_Prince->SetActive(true);
    EXPECT_TRUE(m_Anim->IsInState("Idle")) << "re-activation without a play restarts the machine";
}

TEST_F(AnimatorTest, StateIsDumpedAndSettableByName) {
    const ClassInfo& cls = Animator::StaticClass();
    m_Anim->SetBool("Walk", true);
    m_Anim->SetFloat("Cloth", 0.4f);
    // Lets the transition to "Walk" happen, and leaves its time at exactly 0 for the check below.
    Frames(1);
    EXPECT_EQ(cls.FindField("state")->write(*m_Anim), "Walk");
    EXPECT_EQ(cls.FindField("controller")->write(*m_Anim), "prince");
    EXPECT_EQ(cls.FindField("enabled")->write(*m_Anim), true);
    EXPECT_EQ(cls.FindField("updateMode")->write(*m_Anim), "Normal");
    // The float literal matters: 0.4f widened to double differs from 0.4, and the JSON comparison
    // is exact.
    EXPECT_EQ(cls.FindField("parameters")->write(*m_Anim),
              (nlohmann::json{{"AnimState", 0}, {"Cloth", 0.4f}, {"Hit", false}, {"Sit", false}, {"Walk", true}}));
    EXPECT_FLOAT_EQ(cls.FindField("normalizedTime")->write(*m_Anim).get<float>(), 0);

    ReadContext ctx;
    cls.FindField("state")->read(*m_Anim, "Soup", ctx);
    EXPECT_TRUE(m_Anim->IsInState("Soup"));
    // A partial object is enough; it is applied without a frame, so "Hit" has not been consumed
    // yet.
    cls.FindField("parameters")->read(*m_Anim, {{"AnimState", 2}, {"Hit", true}}, ctx);
    EXPECT_EQ(m_Anim->GetInteger("AnimState"), 2);
    EXPECT_TRUE(m_Anim->GetBool("Hit"));
    // Through the field an unknown state throws, while Play only logs it. The int parameter
    // likewise refuses 1.5 rather than rounding it.
    EXPECT_THROW(cls.FindField("state")->read(*m_Anim, "Dance", ctx), FieldError);
    EXPECT_THROW(cls.FindField("parameters")->read(*m_Anim, {{"AnimState", 1.5}}, ctx), FieldError);
}

TEST_F(AnimatorTest, DestroyedAnimatorsLeaveTheSystem) {
    Frames(1);  // purges what earlier tests left
    // The count is compared with this starting value, because the fixture's own prince may be in
    // it.
    const std::size_t before = AnimatorSystem::Get().Count();
    GameObject* extra = MakePrince("Extra");
    EXPECT_EQ(AnimatorSystem::Get().Count(), before + 1);
    GameObject::Destroy(extra);
    // Destroy is not immediate, so frames have to run before the system's count is checked.
    Frames(2);
    EXPECT_EQ(AnimatorSystem::Get().Count(), before);
}

}  // namespace
}  // namespace pc
