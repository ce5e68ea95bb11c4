/*
 * Measures MgrTool's timing frame by frame: random repeats bound to an owner, the scale animations
 * Bounce and Pop, and delayed calls. Repeats live in a list that is walked once per frame, where
 * entries of dead owners are dropped and new ones can be added by the actions themselves. Bounce
 * and Pop run through a table of steps, and StopAllDelays cuts off the steps still to come. Exact
 * sums use Step() with binary fractions, while the longer runs use the fixture's 60 frames per
 * second and allow for rounding.
 */
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "core/App.h"
#include "core/MgrTool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MissingReference.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {

class MgrToolTest : public CoreFixture {
protected:
    // Goes through Boot() on each call, and the tests count on reaching the same MgrTool again:
    // they add entries with one call and inspect them with the next.
    MgrTool& Tool() { return Boot().Tool(); }
    /// One frame of exactly dt seconds (binary fractions keep the sums exact).
    void Step(double dt) {
        // Real time moves by the same amount as game time, so the two clocks stay in step.
        m_Real += dt;
        Engine::Get().Frame(dt, m_Real);
    }
};

TEST_F(MgrToolTest, RepeatFiresOnlyWhenElapsedIsStrictlyGreaterAndTheFiringFrameIsNotCounted) {
    // min = max makes the interval fixed; min 0 also fixes the random start at 0.
    struct Case {
        float interval;
        double dt;
        int period;  // frames between firings
    };
    // Elapsed is compared before the frame's time is added. With 0.3 and frames of 0.25, two
    // frames bring it to 0.25 and 0.5, and the third finds 0.5 > 0.3, fires and resets: a period
    // of 3.
    const Case cases[] = {
        {0.0f, 0.25, 2},  // 0 > 0 fails, so the first frame only advances
        {0.5f, 0.25, 4},  // 0.25, 0.5 (not > 0.5), 0.75, fire
        {1.0f, 0.25, 6},  // equality never fires; the reset frame adds nothing
        {0.3f, 0.25, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval));
        GameObject* owner = GameObject::Create("Owner");
        std::vector<long long> fired;
        Tool().AddRandomRepeat(
            owner, [&] { fired.push_back(Time::FrameCount()); }, c.interval, c.interval);
        for (int i = 0; i < 40; ++i) Step(c.dt);
        ASSERT_GE(fired.size(), 3u);
        for (std::size_t i = 2; i < fired.size(); ++i) EXPECT_EQ(fired[i] - fired[i - 1], c.period);
        GameObject::Destroy(owner);
        // Two frames are needed: the owner dies at the end of the first, and the walk of the
        // second drops its entry.
        Step(c.dt);
        Step(c.dt);
        EXPECT_TRUE(Tool().RandomRepeats().empty());
    }
}

TEST_F(MgrToolTest, FiveSecondRepeatFirstFiresWithinFiveSecondsThenEveryFiveSecondsAndAFrame) {
    for (unsigned seed : {1u, 7u, 99u}) {
        Random::Seed(seed);
        GameObject* owner = GameObject::Create("Owner");
        std::vector<long long> fired;
        const long long start = Time::FrameCount();
        Tool().AddRandomRepeat(
            owner, [&] { fired.push_back(Time::FrameCount()); }, 5, 5);
        Seconds(16);
        ASSERT_GE(fired.size(), 3u);
        // The random start lies within the interval, so the first firing takes at most 300 frames
        // plus two for the strict comparison and the firing frame.
        EXPECT_LE(fired[0] - start, 5 * 60 + 2);
        for (std::size_t i = 1; i < fired.size(); ++i) {
            // After 300 frames the sum is about 5 s. If float rounding puts it just above 5, frame
            // 301 fires; if not, one more frame is added and 302 fires.
            EXPECT_GE(fired[i] - fired[i - 1], 301);
            EXPECT_LE(fired[i] - fired[i - 1], 302);
        }
        // The action holds a reference to `fired`, which ends with this pass, so its owner has to
        // be gone before the next frame runs.
        GameObject::DestroyImmediate(owner);
    }
}

TEST_F(MgrToolTest, EntriesOfDestroyedOwnersGoInOneTickAndTheNextEntryStillAdvances) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    int firedDead = 0;
    Tool().AddRandomRepeat(
        a, [&] { ++firedDead; }, 0, 0);
    Tool().AddRandomRepeat(
        b, [&] { ++firedDead; }, 0, 0);
    Tool().AddRandomRepeat(
        c, [] {}, 100, 100);
    Step(0.25);
    GameObject::Destroy(a);
    GameObject::Destroy(b);
    Step(0.25);  // the owners die at the end of this frame
    // All three entries are still there, because the walk of that frame ran before the owners were
    // destroyed.
    ASSERT_EQ(Tool().RandomRepeats().size(), 3u);
    const float before = Tool().RandomRepeats()[2].Elapsed;
    const int firedBefore = firedDead;
    Step(0.25);
    ASSERT_EQ(Tool().RandomRepeats().size(), 1u);
    // Two neighbouring entries vanish in the same walk, and the third must still get its 0.25. An
    // index that moved on after a removal would pass over it.
    EXPECT_FLOAT_EQ(Tool().RandomRepeats()[0].Elapsed, before + 0.25f);
    EXPECT_EQ(firedDead, firedBefore);
}

TEST_F(MgrToolTest, AnEntryAddedByAnActionIsAdvancedInTheSameWalk) {
    GameObject* owner = GameObject::Create("Owner");
    bool added = false;
    Tool().AddRandomRepeat(
        owner,
        [&] {
            // The interval of 0 makes this action fire again later, and without the flag it would
            // add another entry then.
            if (added) return;
            added = true;
            Tool().AddRandomRepeat(
                owner, [] {}, 0, 10);  // starts at Elapsed 0
        },
        0, 0);
    Step(0.25);
    Step(0.25);  // the first entry fires here and adds the second
    ASSERT_EQ(Tool().RandomRepeats().size(), 2u);
    const RandomRepeat& second = Tool().RandomRepeats()[1];
    // A value of 0.25 means the new entry was reached in the walk that added it. It would still be
    // 0 if the walk had stopped at the earlier size.
    EXPECT_FLOAT_EQ(second.Elapsed, 0.25f);
}

// `peak` is the base scale times the largest step factor, for example 2 × 1.3 = 2.6 for the bounce
// and 2 × 1.1 = 2.2 for the pop. `length` is in seconds and does not include the delay before the
// first step.
struct ScaleCase {
    const char* name;
    bool pop;
    Vector3 base;
    Vector3 peak;
    double length;
};

TEST_F(MgrToolTest, BounceAndPopFollowTheirStepTablesAndEndAtTheCapturedScale) {
    const ScaleCase cases[] = {
        {"bounce", false, {2, 2, 1}, {2.6f, 2.6f, 1.3f}, 0.45},
        {"pop", true, {2, 2, 1}, {2.2f, 2.2f, 1.1f}, 0.34},
        {"bounce unit", false, {1, 1, 1}, {1.3f, 1.3f, 1.3f}, 0.45},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* button = GameObject::Create("Button");
        button->SetLocalScale(c.base);
        if (c.pop) Tool().Pop(button, 0.2f);
        else Tool().Bounce(button, 0.2f);
        Seconds(0.2);
        EXPECT_EQ(button->LocalScale(), c.base) << "nothing moves during the delay";
        float peak = 0;
        double changed = 0;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            Vector3 s = button->LocalScale();
            peak = std::max(peak, s.x);
            // Keeps the time of the last frame on which the scale was still off its base, which is
            // how long the animation lasted.
            if (std::fabs(s.x - c.base.x) > 1e-4f) changed = (i + 1) / 60.0;
        }
        EXPECT_NEAR(peak, c.peak.x, 1e-3);
        // Each UI tween spends its first frame at rest, so the last one settles a few frames late.
        EXPECT_GE(changed, c.length - 1.5 / 60);
        EXPECT_LE(changed, c.length + 5.5 / 60);
        Vector3 end = button->LocalScale();
        EXPECT_NEAR(end.x, c.base.x, 1e-5);
        EXPECT_NEAR(end.y, c.base.y, 1e-5);
        EXPECT_NEAR(end.z, c.base.z, 1e-5);
        GameObject::DestroyImmediate(button);
    }
    // The step tables themselves: six bounce steps of 0.45 s in all, four pop steps.
    double total = 0;
    for (const auto& s : MgrTool::BounceSteps()) total += s.duration;
    EXPECT_NEAR(total, 0.45, 1e-6);
    EXPECT_EQ(MgrTool::BounceSteps().size(), 6u);
    EXPECT_FLOAT_EQ(MgrTool::BounceSteps().front().factor, 1.3f);
    EXPECT_EQ(MgrTool::PopSteps().size(), 4u);
}

TEST_F(MgrToolTest, BouncePeakReachesThirtyPercentOverTheCapturedScaleOnEveryAxis) {
    GameObject* button = GameObject::Create("Button");
    button->SetLocalScale({2, 2, 1});
    Tool().Bounce(button, 0);
    Vector3 peak;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        Vector3 s = button->LocalScale();
        // Copies the whole vector at the frame with the largest x, so the three axes are compared
        // at one moment. The base z of 1 must reach 1.3 and not 2.6, which shows that the factor
        // applies per axis.
        if (s.x > peak.x) peak = s;
    }
    EXPECT_NEAR(peak.x, 2.6f, 1e-3);
    EXPECT_NEAR(peak.y, 2.6f, 1e-3);
    EXPECT_NEAR(peak.z, 1.3f, 1e-3);
}

TEST_F(MgrToolTest, StopAllDelaysDuringABounceLeavesTheRunningTweenToFinish) {
    GameObject* button = GameObject::Create("Button");
    Tool().Bounce(button, 0);
    Frames(3);  // inside step 1 (towards 1.3)
    Tool().StopAllDelays();
    Seconds(0.5);
    // The tween in progress is not a delay and still reaches 1.3. The steps that would bring the
    // scale back to 1 were waiting as delays, so the button stays enlarged.
    EXPECT_NEAR(button->LocalScale().x, 1.3f, 1e-3);
}

TEST_F(MgrToolTest, PopGuardKeepsOneTargetFromPoppingAgainWithinHalfASecond) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tool().Pop(a, 0);
    Seconds(0.2);
    Tool().Pop(a, 0);  // ignored: 0.2 s after the first
    Tool().Pop(b, 0);  // another button pops
    Seconds(0.1);
    EXPECT_GT(b->LocalScale().x, 1.05f);
    // Now 0.45 s after the first pop, which lasts 0.34 s, so A is at rest. A second pop accepted
    // at 0.2 s would still be moving it.
    Seconds(0.15);
    EXPECT_NEAR(a->LocalScale().x, 1.0f, 1e-4) << "the first pop is over and no second one runs";
    // This brings the time to 0.75 s after the accepted pop and 0.55 s after the ignored one,
    // beyond the guard's half second counted from either.
    Seconds(0.3);
    Tool().Pop(a, 0);  // long after: accepted
    Frames(4);
    EXPECT_GT(a->LocalScale().x, 1.0f);
}

TEST_F(MgrToolTest, RandomExceptNeverReturnsTheExcludedValueOrTheUpperBound) {
    std::set<int> seen;
    // The upper bound 3 is exclusive and 1 is left out, so a thousand draws should show both 0 and
    // 2 and nothing else.
    for (int i = 0; i < 1000; ++i) seen.insert(Tool().RandomExcept(0, 3, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
    EXPECT_EQ(Tool().RandomExcept(4, 5, 4), 4) << "no other value: min, with an error instead of a hang";
    EXPECT_TRUE(LogContains("RandomExcept"));
}

TEST_F(MgrToolTest, DelayCallRunsLaterAndStopAllDelaysCancelsIt) {
    int zero = 0, later = 0, cancelled = 0;
    long long calledAt = -1;
    const long long now = Time::FrameCount();
    Tool().DelayCall(
        [&] {
            ++zero;
            calledAt = Time::FrameCount();
        },
        0);
    EXPECT_EQ(zero, 0) << "not at once";
    Tool().DelayCall([&] { ++later; }, 0.5f);
    Frames(1);
    EXPECT_EQ(zero, 1);
    // Even a delay of zero waits for the next frame, so code after DelayCall always runs before
    // the action.
    EXPECT_EQ(calledAt, now + 1);
    Seconds(0.4);
    EXPECT_EQ(later, 0);
    Seconds(0.2);
    EXPECT_EQ(later, 1);
    Tool().DelayCall([&] { ++cancelled; }, 0.5f);
    Seconds(0.3);
    Tool().StopAllDelays();
    Seconds(1);
    EXPECT_EQ(cancelled, 0);
    Tool().DelayCall({}, 0);  // an empty action is skipped silently
    Frames(2);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(MgrToolTest, DelayedActionWhoseTargetIsGoneLogsAMissingReferenceAndTheGameGoesOn) {
    GameObject* prop = GameObject::Create("Prop");
    Ref<GameObject> target(prop);
    // The lambda keeps a Ref and not the raw pointer, so using it at 0.5 s, when the prop is gone,
    // is noticed as a missing reference. The second delay at 1.0 s shows that the error did not
    // stop the remaining ones.
    Tool().DelayCall([target] { target->SetActive(false); }, 0.5f);
    int after = 0;
    Tool().DelayCall([&] { ++after; }, 1.0f);
    GameObject::Destroy(prop);
    Seconds(1.2);
    EXPECT_TRUE(LogContains("MissingReferenceException"));
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace pc::test
