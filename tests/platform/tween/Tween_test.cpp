/*
 * Drives tweens frame by frame and checks positions, values and callbacks at chosen frames. A
 * tween is started on a GameObject from a list of keys and values; the engine then advances it and
 * calls methods by name on a TweenProbe, which notes them in static vectors. Those vectors are
 * shared between tests, so the fixture empties them and stops leftover tweens first. The frame
 * counts rest on sixty frames to a second and on a tween made between frames taking its first step
 * in the next one. The easing functions are tested apart, without the engine.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "support/EngineFixture.h"

namespace pc {

/// Receives tween callbacks by name and writes them down.
class TweenProbe : public Component {
    PC_COMPONENT(TweenProbe, Component)
public:
    // Static so that the notes can still be read after the probe that wrote them is destroyed.
    static std::vector<std::string> s_Calls;
    static std::vector<float> s_Values;
    static std::function<void(TweenProbe&)> s_OnComplete;

    void OnComplete() {
        s_Calls.push_back("complete:" + Name());
        // The hook may destroy this very component, so the name is noted before it and no member
        // may be used after it.
        if (s_OnComplete) s_OnComplete(*this);
    }
    void Arrived(const std::string& s) { s_Calls.push_back("arrived:" + s); }
    void CameraMove(float v) { s_Values.push_back(v); }
    // std::to_string writes six decimals, so a vector (2, 4, 0) is noted as
    // "drift:2.000000,4.000000"; z is left out.
    void Drift(Vector3 v) { s_Calls.push_back("drift:" + std::to_string(v.x) + "," + std::to_string(v.y)); }
};
std::vector<std::string> TweenProbe::s_Calls;
std::vector<float> TweenProbe::s_Values;
std::function<void(TweenProbe&)> TweenProbe::s_OnComplete;

// Binds the names that the tests pass as "onstart", "onupdate" and "oncomplete" to the methods.
PC_REGISTER(TweenProbe) {
    r.Method("OnComplete", &TweenProbe::OnComplete)
        .Method("Arrived", &TweenProbe::Arrived)
        .Method("CameraMove", &TweenProbe::CameraMove)
        .Method("Drift", &TweenProbe::Drift);
}

namespace {

using Calls = std::vector<std::string>;

class TweenTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TweenProbe::s_Calls.clear();
        TweenProbe::s_Values.clear();
        TweenProbe::s_OnComplete = nullptr;
        Tween::StopAll();
        m_Go = Make("Prince");
    }
    void TearDown() override {
        // Cleared before the base tears down, so a callback that comes during it cannot run a
        // test's lambda.
        TweenProbe::s_OnComplete = nullptr;
        EngineFixture::TearDown();
    }
    // Every object made here carries a probe, so a callback sent to the wrong object would show up
    // in the notes.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<TweenProbe>();
        return go;
    }
    GameObject* m_Go = nullptr;
};

TEST_F(TweenTest, MoveOverTimeReachesTheTargetExactlyAtTheEndAndCompletesOnce) {
    // Values for which start + (end - start) * 1 is not exactly the end in floats.
    m_Go->SetPosition({1.1f, 0.7f, 0});
    const Vector3 target(-2.7f, 0.1f, 0);
    ASSERT_TRUE(Tween::MoveTo(
        m_Go, {{"position", target}, {"time", 1.0f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}}));
    Frames(30);
    // Half of the way: 1.1 + (-2.7 - 1.1) * 0.5 = -0.8, and 0.7 + (0.1 - 0.7) * 0.5 = 0.4.
    EXPECT_NEAR(m_Go->Position().x, -0.8f, 1e-3);
    EXPECT_NEAR(m_Go->Position().y, 0.4f, 1e-3);
    Frames(29);
    EXPECT_TRUE(TweenProbe::s_Calls.empty());
    EXPECT_NE(m_Go->Position(), target);
    Frames(1);
    // The last step has to set the target itself, since the interpolated sum may miss it by a
    // rounding error.
    EXPECT_EQ(m_Go->Position(), target);
    EXPECT_EQ(TweenProbe::s_Calls, (Calls{"complete:Prince"}));
    // Runs well past the end to show that the completion does not come again.
    Frames(30);
    EXPECT_EQ(TweenProbe::s_Calls.size(), 1u);
    EXPECT_EQ(Tween::Count(m_Go), 0);
}

TEST_F(TweenTest, SpeedGivesTheDurationFromTheDistance) {
    m_Go->SetPosition({0, 0, 0});
    Tween::MoveTo(
        m_Go, {{"position", Vector3(3, 4, 0)}, {"speed", 2.5f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
    Frames(60);  // 5 units at 2.5 a second: two seconds
    // Half of the two seconds are over, so x is half of 3.
    EXPECT_NEAR(m_Go->Position().x, 1.5f, 1e-3);
    Frames(59);
    EXPECT_TRUE(TweenProbe::s_Calls.empty());
    Frames(1);
    EXPECT_EQ(m_Go->Position(), Vector3(3, 4, 0));
    EXPECT_EQ(TweenProbe::s_Calls.size(), 1u);
}

TEST_F(TweenTest, ValueToCallsOnUpdateWithEveryValueEndingExactlyOnTheTarget) {
    // Whole numbers are accepted for "from" and "to"; the values still arrive as floats.
    Tween::ValueTo(m_Go, {{"from", 30},
                          {"to", 17},
                          {"time", 1.5f},
                          {"easetype", "linear"},
                          {"ignoretimescale", false},
                          {"onupdate", "CameraMove"}});
    Frames(120);
    const auto& v = TweenProbe::s_Values;
    // 1.5 seconds are 90 frames with one call each; the 30 frames left over add none.
    ASSERT_EQ(v.size(), 90u);
    // The first call already carries one step, 30 - 13/90 or about 29.856; the start value itself
    // is not reported.
    EXPECT_NEAR(v.front(), 30 - 13.0f / 90, 1e-3);
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_LT(v[i], v[i - 1]) << i;
    EXPECT_EQ(v.back(), 17.0f);
}

TEST_F(TweenTest, VectorValuesArriveAsVectors) {
    Tween::ValueTo(m_Go, {{"from", Vector3(0, 0, 0)},
                          {"to", Vector3(2, 4, 0)},
                          {"time", 0.5f},
                          {"easetype", "linear"},
                          {"onupdate", "Drift"}});
    Frames(40);
    // 0.5 seconds give 30 calls, and the ten frames after the end give none.
    ASSERT_EQ(TweenProbe::s_Calls.size(), 30u);
    EXPECT_EQ(TweenProbe::s_Calls.back(), "drift:2.000000,4.000000");
}

TEST_F(TweenTest, IgnoreTimeScaleRunsWhileTheGameIsPaused) {
    GameObject* paused = Make("Paused");
    Tween::MoveTo(
        m_Go,
        {{"x", 2.0f}, {"time", 0.5f}, {"easetype", "linear"}, {"ignoretimescale", true}, {"oncomplete", "OnComplete"}});
    Tween::MoveTo(paused, {{"x", 2.0f}, {"time", 0.5f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 2);
    // Only the tween with "ignoretimescale" used the 30 frames; this one has not moved yet.
    EXPECT_FLOAT_EQ(paused->Position().x, 0);
    EXPECT_EQ(TweenProbe::s_Calls, (Calls{"complete:Prince"}));
    Time::SetTimeScale(1);
    // The paused tween still has its full half second ahead, hence another 30 frames.
    Frames(30);
    EXPECT_FLOAT_EQ(paused->Position().x, 2);
}

TEST_F(TweenTest, StopEndsTheObjectsTweensWithoutCompletion) {
    GameObject* other = Make("Other");
    Tween::MoveTo(m_Go, {{"x", 10.0f}, {"time", 1.0f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
    Tween::ScaleTo(m_Go, {{"scale", Vector3(2, 2, 2)}, {"time", 1.0f}, {"oncomplete", "OnComplete"}});
    Tween::MoveTo(
        other, {{"x", 10.0f}, {"time", 1.0f}, {"easetype", "linear"}, {"name", "run"}, {"oncomplete", "OnComplete"}});
    Tween::MoveTo(other, {{"y", 10.0f}, {"time", 1.0f}, {"delay", 5.0f}, {"name", "later"}});
    Frames(30);
    // The move and the scale run side by side and count as two.
    EXPECT_EQ(Tween::Count(m_Go), 2);
    Tween::Stop(m_Go);
    EXPECT_EQ(Tween::Count(m_Go), 0);
    const float x = m_Go->Position().x;
    Tween::StopByName("run");
    // The tween left is "later": one that is still in its delay counts, and its five seconds are
    // far from over when the test ends.
    EXPECT_EQ(Tween::Count(other), 1);
    Frames(60);
    EXPECT_FLOAT_EQ(m_Go->Position().x, x);
    // "run" was stopped after 30 of its 60 frames, halfway to 10, and stays there.
    EXPECT_NEAR(other->Position().x, 5.0f, 1e-3);
    EXPECT_TRUE(TweenProbe::s_Calls.empty());
}

TEST_F(TweenTest, AGoneObjectOrCallbackTargetIsSkippedQuietly) {
    GameObject* doomed = Make("Doomed");
    GameObject* listener = Make("Listener");
    Tween::MoveTo(doomed, {{"x", 5.0f}, {"time", 1.0f}, {"oncomplete", "OnComplete"}});
    Tween::MoveTo(m_Go, {{"x", 5.0f}, {"time", 0.5f}, {"oncomplete", "OnComplete"}, {"oncompletetarget", listener}});
    Frames(10);
    GameObject::Destroy(doomed);
    // The moved object is destroyed with Destroy and the callback target with DestroyImmediate, so
    // both ways are covered. m_Go's move must still reach its end.
    GameObject::DestroyImmediate(listener);
    Frames(60);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 5);
    // With its listener gone the completion is dropped; it does not fall back to m_Go, whose own
    // probe would have noted it.
    EXPECT_TRUE(TweenProbe::s_Calls.empty());
    EXPECT_EQ(TweenSystem::Get().Count(), 0u);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TweenTest, ACallbackThatDestroysItsObjectIsSafe) {
    GameObject* second = Make("Second");
    // Both tweens of m_Go end in the same frame, the sixth. The first completion destroys the
    // object, so the second must not call into it, yet the system has to go on to the tween of
    // "Second".
    TweenProbe::s_OnComplete = [](TweenProbe& p) { GameObject::DestroyImmediate(&p.Owner()); };
    Tween::MoveTo(m_Go, {{"x", 1.0f}, {"time", 0.1f}, {"oncomplete", "OnComplete"}});
    Tween::ScaleTo(m_Go, {{"x", 3.0f}, {"time", 0.1f}, {"oncomplete", "OnComplete"}});
    Tween::MoveTo(second, {{"x", 1.0f}, {"time", 0.1f}, {"oncomplete", "OnComplete"}});
    Frames(20);
    EXPECT_EQ(TweenProbe::s_Calls, (Calls{"complete:Prince", "complete:Second"}));
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartPointIsTakenWhenItEnds) {
    Tween::MoveTo(m_Go,
                  {{"x", 4.0f}, {"time", 1.0f}, {"delay", 0.5f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
    Frames(20);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 0);
    // Moved during the delay: the tween must start from 2 and not from the 0 it saw when it was
    // made.
    m_Go->SetPosition({2, 0, 0});
    Frames(20);  // the delay ends at frame 30; ten frames of moving since
    // Ten of sixty frames cover a sixth of the way from 2 to 4, about 2.333; a start point of 0
    // would give 0.667.
    EXPECT_NEAR(m_Go->Position().x, 2 + 2 * (10.0f / 60), 1e-3);
    Frames(60);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 4);
    EXPECT_EQ(TweenProbe::s_Calls.size(), 1u);
}

TEST_F(TweenTest, ASecondMoveReplacesTheFirstWithoutItsCompletion) {
    Tween::MoveTo(m_Go, {{"x", 10.0f}, {"time", 1.0f}, {"oncomplete", "Arrived"}, {"oncompleteparams", "first"}});
    Frames(10);
    // Names only y, so x stays where the first move left it, short of 10.
    Tween::MoveTo(m_Go, {{"y", 3.0f}, {"time", 0.5f}, {"oncomplete", "Arrived"}, {"oncompleteparams", "second"}});
    Tween::ScaleTo(m_Go, {{"scale", Vector3(2, 2, 1)}, {"time", 0.5f}});
    // The first move would have ended at its frame 60, so 120 frames are enough for its completion
    // to show if it were still alive.
    Frames(120);
    EXPECT_EQ(TweenProbe::s_Calls, (Calls{"arrived:second"}));
    EXPECT_FLOAT_EQ(m_Go->Position().y, 3);
    EXPECT_LT(m_Go->Position().x, 10);
    EXPECT_EQ(m_Go->LocalScale(), Vector3(2, 2, 1)) << "a scale tween is no move and goes on";
}

/// Starts a one-second move from its first Update.
class TweenStarter : public Component {
    PC_COMPONENT(TweenStarter, Component)
public:
    void Update() override {
        // Update comes every frame; without this guard a new move would replace the running one
        // each time and none would finish.
        if (m_Started) return;
        m_Started = true;
        Tween::MoveTo(&Owner(), {{"x", 1.0f}, {"time", 1.0f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
    }
    bool m_Started = false;
};
PC_REGISTER(TweenStarter) {}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInTheNextOne) {
    m_Go->AddComponent<TweenStarter>();
    Frames(1);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 0);
    // Frame 1 only made the tween, so its sixty steps fall on frames 2 to 61.
    Frames(59);
    EXPECT_TRUE(TweenProbe::s_Calls.empty());
    Frames(1);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 1);
    EXPECT_EQ(TweenProbe::s_Calls.size(), 1u);
}

TEST_F(TweenTest, OnStartComesOnceWhenTheDelayEndsAndMayStopTheTween) {
    GameObject* stopper = Make("Stopper");
    // The hook is reached through "onstart" here, so the note "complete:Stopper" marks a start,
    // not a completion.
    TweenProbe::s_OnComplete = [](TweenProbe& p) { Tween::Stop(&p.Owner()); };
    Tween::MoveTo(m_Go,
                  {{"x", 1.0f}, {"time", 0.5f}, {"delay", 0.25f}, {"onstart", "Arrived"}, {"onstartparams", "go"}});
    Tween::MoveTo(stopper, {{"x", 1.0f}, {"time", 0.5f}, {"onstart", "OnComplete"}});
    // The delay of 0.25 seconds is 15 frames; at frame 14 only the tween without a delay has
    // started.
    Frames(14);
    EXPECT_EQ(TweenProbe::s_Calls, (Calls{"complete:Stopper"}));
    Frames(60);
    EXPECT_EQ(TweenProbe::s_Calls, (Calls{"complete:Stopper", "arrived:go"}));
    EXPECT_FLOAT_EQ(stopper->Position().x, 0) << "stopped before its first step";
    EXPECT_FLOAT_EQ(m_Go->Position().x, 1);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsNextFrame) {
    TweenProbe::s_OnComplete = [](TweenProbe& p) {
        // Comparing floats for equality works because a finished tween stands exactly on its
        // target.
        if (p.Owner().Position().x == 1)
            Tween::MoveTo(&p.Owner(), {{"x", 2.0f}, {"time", 0.5f}, {"easetype", "linear"}});
    };
    Tween::MoveTo(m_Go, {{"x", 1.0f}, {"time", 0.5f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
    Frames(30);
    ASSERT_EQ(TweenProbe::s_Calls.size(), 1u);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 1);
    Frames(1);
    // One of thirty steps from 1 to 2. The tween made in the callback of frame 30 did not move in
    // that frame.
    EXPECT_NEAR(m_Go->Position().x, 1 + 1.0f / 30, 1e-4);
}

TEST_F(TweenTest, LocalMovesFollowTheParentAndRotationTakesTheShortWay) {
    GameObject* child = Make("Child", m_Go);
    m_Go->SetPosition({100, 0, 0});
    // With "islocal" the target is relative to the parent at x = 100, so the child's local
    // position is what ends at (0, 2, 0).
    Tween::MoveTo(child, {{"position", Vector3(0, 2, 0)}, {"islocal", true}, {"time", 0.5f}});
    Tween::RotateTo(m_Go, {{"rotation", -170.0f}, {"time", 0.5f}, {"easetype", "linear"}});
    // Set after RotateTo was called, which works because the start angle is read when the tween
    // takes its first step. From 170 the short way to -170 is 20 degrees upwards.
    m_Go->SetLocalRotation(170);
    Frames(15);
    EXPECT_NEAR(m_Go->LocalRotation(), 180.0f, 1e-3) << "170 to -170 goes through 180, not through 0";
    Frames(15);
    EXPECT_EQ(child->LocalPosition(), Vector3(0, 2, 0));
    // The angle ends as 190, the same direction as -170; it is not wrapped back into the range of
    // the argument.
    EXPECT_NEAR(m_Go->LocalRotation(), 190.0f, 1e-3);
}

TEST_F(TweenTest, LoopsCompleteEveryLegAndPingPongRunsBack) {
    Tween::MoveTo(
        m_Go,
        {{"x", 1.0f}, {"time", 0.25f}, {"easetype", "linear"}, {"looptype", "pingPong"}, {"oncomplete", "OnComplete"}});
    Frames(15);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 1);
    // The second leg of 15 frames runs from 1 back to 0; the third goes forward again, so seven
    // frames later x is 7/15.
    Frames(15);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 0);
    Frames(7);
    EXPECT_NEAR(m_Go->Position().x, 7.0f / 15, 1e-3);
    EXPECT_EQ(TweenProbe::s_Calls.size(), 2u);
    // A looping tween stays in the count after its completions, as it has no last leg.
    EXPECT_EQ(Tween::Count(m_Go), 1);
}

TEST_F(TweenTest, AnInactiveObjectsTweenWaits) {
    Tween::MoveTo(m_Go, {{"x", 1.0f}, {"time", 0.5f}, {"easetype", "linear"}});
    Frames(15);
    m_Go->SetActive(false);
    // The 60 frames spent inactive use up none of the tween's time: it stands at 15 of 30 frames
    // and needs 15 more afterwards.
    Frames(60);
    EXPECT_NEAR(m_Go->Position().x, 0.5f, 1e-3);
    m_Go->SetActive(true);
    Frames(15);
    EXPECT_FLOAT_EQ(m_Go->Position().x, 1);
}

TEST_F(TweenTest, BadParametersAreRefusedNamingTheKey) {
    struct Case {
        TweenArgs args;
        const char* expected;
    };
    // Each case has a single fault, and `expected` is the part of the message that must name it.
    const Case cases[] = {
        {{{"x", 1.0f}, {"easetype", "wobbly"}}, "unknown \"easetype\" \"wobbly\""},
        {{{"x", 1.0f}, {"time", -1.0f}}, "\"time\" must not be negative"},
        {{{"x", 1.0f}, {"speed", 0.0f}}, "\"speed\" must be above 0"},
        {{{"position", "home"}}, "\"position\" must be a vector or an object"},
        {{{"x", 1.0f}, {"looptype", "forever"}}, "unknown \"looptype\""},
        {{{"x", 1.0f}, {"oncomplete", 3}}, "\"oncomplete\" must be a string"},
        {{{"x", 1.0f}, {"colour", 1}}, "unknown key \"colour\""},
        {{{"time", 1.0f}}, "needs a destination"},
        {{{"x", std::nan("")}}, "\"x\" must be a finite number"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, or a message from an earlier one could satisfy the checks, the
        // second of which is the same for every case.
        m_Log.clear();
        EXPECT_FALSE(Tween::MoveTo(m_Go, c.args)) << c.expected;
        EXPECT_TRUE(LogContains(c.expected)) << c.expected;
        EXPECT_TRUE(LogContains("Tween.MoveTo on \"/Prince\"")) << c.expected;
    }
    EXPECT_FALSE(Tween::ValueTo(m_Go, {{"from", 1}, {"to", 2}}));
    EXPECT_TRUE(LogContains("needs \"onupdate\""));
    EXPECT_FALSE(Tween::ValueTo(m_Go, {{"from", 1}, {"to", Vector3(1, 2, 3)}, {"onupdate", "CameraMove"}}));
    EXPECT_TRUE(LogContains("must both be numbers or both vectors"));
    // A null object is refused with false, like a bad parameter.
    EXPECT_FALSE(Tween::MoveTo(nullptr, {{"x", 1.0f}}));
    Frames(5);
    // The refused calls must leave no tween behind that would move the object in the following
    // frames.
    EXPECT_FLOAT_EQ(m_Go->Position().x, 0);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Goes through the name table, so an ease added there is tested without a change here.
    for (const auto& [type, name] : EnumNames<EaseType>::items) {
        EXPECT_EQ(Ease(type, 0), 0) << name;
        EXPECT_EQ(Ease(type, 1), 1) << name;
        EXPECT_EQ(EaseFromName(name), type) << name;
        // Just before the end the value must be close to 1, or the final step onto the target
        // would be a visible jump.
        float before = Ease(type, 0.999f);
        EXPECT_NEAR(before, 1.0f, 0.05f) << name << " must end smoothly";
    }
    // 0.5 squared is 0.25, and the ease-out is its mirror image, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseInQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseOutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseInOutSine, 0.5f), 0.5f);
    // An eased value may pass 1, so code that uses it must not rely on the range 0 to 1.
    EXPECT_GT(Ease(EaseType::EaseOutBack, 0.7f), 1.0f) << "overshoots";
    // Names are matched without regard to case, and an unknown one gives an empty result that
    // tests as false.
    EXPECT_EQ(EaseFromName("EASEOUTBACK"), EaseType::EaseOutBack);
    EXPECT_FALSE(EaseFromName("wobbly"));
}

}  // namespace
}  // namespace pc
