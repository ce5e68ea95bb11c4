/*
 * Drives the playground scene with simulated touches and game time, then checks where the prince
 * stands, which PrinceState he is in and what his animator's Walk flag says. PrinceTest loads the
 * playground afresh for each of its cases and caches the prince, while Down, Up and Tap feed him
 * fingers and Frames, Seconds and RunUntil move the clock. Some cases skip the touches and call
 * his methods directly to check the walk, action and facing rules on their own. The retinue case
 * builds its own room and places the prince by position instead of walking him.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "InteractionFixture.h"
#include "core/App.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "interaction/Retinue.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace pc::test {
namespace {

using nlohmann::json;

class PrinceTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        ASSERT_TRUE(LoadPlayground());
        m_Prince = GameObject::FindObjectOfType<Prince>();
        ASSERT_NE(m_Prince, nullptr);
        // Past the tap guard, which counts from game time 0.
        Seconds(0.6);
    }
    float X() const { return m_Prince->Owner().Position().x; }
    bool Walking() const { return m_Prince->m_Animator->GetBool("Walk"); }
    /// Holds a finger for `seconds` and reports how far he went.
    float HoldAndMeasure(Vector2 screen, double seconds, int finger = 0) {
        // The result is signed, so a walk to the left comes out negative. It is read while the
        // finger is still down, so nothing that happens on release counts.
        float before = X();
        Down(screen, finger);
        Seconds(seconds);
        float moved = X() - before;
        Up(screen, finger);
        return moved;
    }

    // Belongs to the scene that SetUp loaded; the test that opens a second scene looks the prince
    // up again instead of using this.
    Prince* m_Prince = nullptr;
};

TEST_F(PrinceTest, FollowsTheHeldFingerAlongXAndStopsWhenItLifts) {
    const Vector2 right = ScreenOf(Vector3{4, 1, 0});
    Down(right);
    Seconds(0.5);
    // Half a second at 2 units a second is 1.0; the added 2/60 is one more frame of walking, and
    // the tolerance of 0.05 is about one and a half frames.
    EXPECT_NEAR(X(), 1.0f + 2.0f / 60.0f, 0.05f) << "2 units a second";
    EXPECT_FLOAT_EQ(m_Prince->Owner().Position().y, -2.0f) << "x only";
    EXPECT_TRUE(Walking());
    EXPECT_EQ(m_Prince->m_Speed, (Vector3{2, 0, 0}));
    EXPECT_EQ(m_Prince->GetDirection(), (Vector3{1, 0, 0}));
    Up(right);
    // No further time is advanced here, so the speed and the Walk flag must already be cleared
    // when Up returns.
    EXPECT_EQ(m_Prince->m_Speed, Vector3{});
    EXPECT_FALSE(Walking());

    // 0.3 s at 2 units a second is 0.6 units to the left, so the bound of -0.5 leaves about three
    // frames of slack.
    EXPECT_LT(HoldAndMeasure(ScreenOf(Vector3{-4, 1, 0}), 0.3), -0.5f);
    // The finger has already lifted inside HoldAndMeasure, so this also shows that he keeps facing
    // the way he last walked.
    EXPECT_EQ(m_Prince->GetDirection(), (Vector3{-1, 0, 0}));
    EXPECT_FLOAT_EQ(m_Prince->Owner().LocalScale().x, -1.0f) << "mirrored";
}

TEST_F(PrinceTest, AFingerOnAnInterfaceButtonOrOnThePrinceNeverWalksHim) {
    GameObject* home = GameObject::Find("UI Root/Home");
    ASSERT_NE(home, nullptr);
    // One second outlasts the half-second tap guard, so standing still must come from what lies
    // under the finger and not from the guard.
    EXPECT_FLOAT_EQ(HoldAndMeasure({100, 100}, 1.0), 0.0f) << "the Home button";
    EXPECT_FALSE(Walking());
    // The point is half a unit below his position of (0, -2), which is still on his body.
    EXPECT_FLOAT_EQ(HoldAndMeasure(ScreenOf(Vector3{0, -2.5f, 0}), 1.0), 0.0f) << "on the prince";
    EXPECT_FALSE(Walking());
}

TEST_F(PrinceTest, ATapOnAPropKeepsAHoldElsewhereFromWalkingForHalfASecond) {
    // The shooting target's hot-spot is out of reach and hidden: the tap itself does nothing.
    const Vector2 prop = ScreenOf(GameObject::Find("Target/Button"));
    Tap(prop);
    // Tap is reckoned as two frames of 1/60 s, so the moment of the touch is worked back from the
    // clock after it.
    const double tapped = Time::GameTime() - 2.0 / 60.0;
    const Vector2 ground = ScreenOf(Vector3{-4, 1, 0});
    Down(ground);
    while (Time::GameTime() - tapped < 0.45) Frames(1);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "still guarded";
    // The guard holds him back without taking him out of Control, so the same held finger can move
    // him later.
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    while (Time::GameTime() - tapped < 0.7) Frames(1);
    // At 0.7 s the guard has been over for about 0.2 s, worth 0.4 units of walking, so -0.2 is
    // passed with room to spare.
    EXPECT_LT(X(), -0.2f) << "walks once the guard has passed";
    Up(ground);
}

TEST_F(PrinceTest, WithTwoFingersDownTheLastOneRules) {
    const Vector2 left = ScreenOf(Vector3{-4, 1, 0});
    const Vector2 right = ScreenOf(Vector3{4, 1, 0});
    Down(left, 0);
    Seconds(0.2);
    EXPECT_LT(X(), 0.0f);
    float before = X();
    // Finger 0 stays down on the left from here on; only the order of the presses decides which
    // one he follows.
    Down(right, 1);
    Seconds(0.3);
    EXPECT_GT(X(), before) << "follows the finger that went down last";
    Up(right, 1);
    before = X();
    Seconds(0.3);
    EXPECT_LT(X(), before) << "back to the one still down";
    Up(left, 0);
}

TEST_F(PrinceTest, WalkToPointWithHisOwnXArrivesAtOnce) {
    int arrived = 0;
    const Vector3 scale = m_Prince->Owner().LocalScale();
    // The target differs from his place only in y, 3 against -2, yet it counts as reached: only x
    // is compared, and the callback runs inside the call itself.
    m_Prince->WalkToPoint({0, 3, 0}, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::WalkTo);
    EXPECT_EQ(Tween::Count(&m_Prince->Owner()), 0);
    EXPECT_EQ(m_Prince->Owner().LocalScale(), scale);
    EXPECT_FALSE(Walking());
    // The extra frames show that the arrival is not reported a second time later on.
    Frames(3);
    EXPECT_EQ(arrived, 1);
}

TEST_F(PrinceTest, WalkToPointTweensAllThreeCoordinatesAtWalkSpeed) {
    int arrived = 0;
    const Vector3 target{-2, -1, 0.5f};
    const double start = Time::GameTime();
    m_Prince->WalkToPoint(target, [&] { ++arrived; });
    EXPECT_EQ(m_Prince->GetDirection(), (Vector3{-1, 0, 0}));
    EXPECT_TRUE(Walking());
    ASSERT_TRUE(RunUntil([&] { return arrived > 0; }, 3.0));
    // From (0, -2, 0) to (-2, -1, 0.5) the differences are 2, 1 and 0.5, so the distance is the
    // root of 5.25, about 2.29 units, and the walk takes about 1.15 s.
    const double distance = std::sqrt(4.0 + 1.0 + 0.25);
    EXPECT_NEAR(Time::GameTime() - start, distance / 2.0, 0.06);
    EXPECT_EQ(m_Prince->Owner().Position(), target);
    EXPECT_EQ(m_Prince->m_State, PrinceState::WalkTo) << "the arrival callback starts the action";
    EXPECT_TRUE(Walking()) << "cleared only by the next UpdateControl in Action";
    // Calling the completion again by hand must find no callback left to run.
    m_Prince->OnComplete();
    EXPECT_EQ(arrived, 1) << "an arrival runs once";
    m_Prince->ActionBegin(ActionType::Fat, nullptr);
    Frames(1);
    EXPECT_FALSE(Walking());
}

TEST_F(PrinceTest, InActionHeStandsStillAndTheIdleCheckLeavesHisAnimationAlone) {
    Animator* animator = m_Prince->m_Animator.Get();
    bool registered = false;
    for (const RandomRepeat& r : App::Instance().Tool().RandomRepeats())
        if (r.Owner.Get() == &m_Prince->Owner()) registered = r.Min == 5 && r.Max == 10;
    EXPECT_TRUE(registered) << "CheckIdle every 5 to 10 s";

    m_Prince->ActionBegin(ActionType::Fat, nullptr);
    EXPECT_FLOAT_EQ(HoldAndMeasure(ScreenOf(Vector3{4, 1, 0}), 0.5), 0.0f);
    EXPECT_EQ(m_Prince->m_Speed, Vector3{});
    animator->Play("Exit");
    Frames(1);
    // The state "Exit" plays the part of an action's animation. CheckIdle must leave it alone
    // during an action, while the same call after ActionEnd brings him back to "Idle".
    m_Prince->CheckIdle();
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Exit"));

    m_Prince->ActionEnd();
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    m_Prince->CheckIdle();
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(PrinceTest, ForbidHidesHimAndActionEndGivesHimBack) {
    auto* renderer = m_Prince->GetComponent<SpriteRenderer>();
    auto* body = m_Prince->GetComponent<Collider2D>();
    m_Prince->ActionBegin(ActionType::Horse, nullptr);
    // Forbid switches off only his own renderer and collider; the collider on his child object
    // Reach keeps working.
    m_Prince->Forbid();
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_FALSE(body->Enabled());
    EXPECT_TRUE(GameObject::Find("Prince/Reach")->GetComponent<Collider2D>()->Enabled()) << "his reach stays";
    // The method is looked up by its string name, so renaming ActionEnd would break this route
    // without a compile error.
    m_Prince->Owner().SendMessage("ActionEnd");  // as an animation event would
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_TRUE(body->Enabled());
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
}

TEST_F(PrinceTest, SubscribesToActionsAndFacingMirrorsTheBaseScale) {
    // The action is announced through the shared event and not by calling ActionBegin, so the
    // state can change only if he has subscribed.
    ActionButton::OnAction().Invoke("test", ActionType::Dog, nullptr);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);

    json tall = PrinceObject(0);
    // A scale other than 1 shows whether facing keeps the size: a plain -1 or 1 written to x would
    // fail below.
    tall["scale"] = {2, 3, 1};
    ASSERT_TRUE(OpenScene("tall", json::array({MainCameraObject(), tall}), PrinceControllers()));
    Frames(1);
    Prince* prince = GameObject::FindObjectOfType<Prince>();
    // Facing left turns 2 into -2 and facing right gives 2 again, while m_BaseScale itself must
    // stay as it was.
    prince->SetDirection({-1, 0, 0});
    EXPECT_EQ(prince->Owner().LocalScale(), (Vector3{-2, 3, 1}));
    prince->SetDirection({1, 0, 0});
    EXPECT_EQ(prince->Owner().LocalScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(prince->m_BaseScale, (Vector3{2, 3, 1}));
}

class RetinueTest : public InteractionFixture {};

TEST_F(RetinueTest, AnAttendantAppearsTwoToFiveSecondsAfterThePrinceComesBy) {
    json controllers = PrinceControllers();
    controllers["attendant"] = {
        {"default", "Idle"},
        {"states", json::array({{{"name", "Idle"}, {"clip", "idle"}}, {{"name", "Appear"}, {"clip", "exit"}}})}};
    json attendant = {{"name", "Maid"},
                      {"position", {4, -2}},
                      {"components", json::array({{{"type", "Animator"}, {"controller", "attendant"}},
                                                  {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 2}}},
                                                  {{"type", "Retinue"}, {"m_Animator", "/Maid"}}})}};
    ASSERT_TRUE(OpenRoom(-4, json::array({attendant}), "Prince", controllers));
    Frames(2);
    Animator* animator = GameObject::Find("Maid")->GetComponent<Animator>();
    GameObject& prince = GameObject::FindObjectOfType<Prince>()->Owner();
    // Many visits, so that a wait drawn from a wrong range shows: every one lies in 2..5 s and
    // together they reach both ends of it.
    double shortest = 10, longest = 0;
    for (int visit = 0; visit < 16; ++visit) {
        SCOPED_TRACE(visit);
        // Without this reset the animator could still be in "Appear" from the last visit, and the
        // wait below would end at once.
        animator->Play("Idle");
        prince.SetPosition({4, -2, 0});
        const double came = Time::GameTime();
        ASSERT_TRUE(RunUntil([&] { return animator->IsInState("Appear"); }, 6.0));
        const double waited = Time::GameTime() - came;
        EXPECT_GE(waited, 2.0);
        EXPECT_LE(waited, 5.0 + 0.05);
        shortest = std::min(shortest, waited);
        longest = std::max(longest, waited);
        // He has to leave, and frames have to pass, so that the next placement counts as a new
        // arrival.
        prince.SetPosition({-4, -2, 0});
        Frames(2);
    }
    // Each bound leaves 0.8 s at its end of the range; waits drawn from 3 to 4 s would pass every
    // check in the loop and fail here.
    EXPECT_LT(shortest, 2.8);
    EXPECT_GT(longest, 4.2);
}

}  // namespace
}  // namespace pc::test
