/*
 * Drives the prince of the castle map with touches and direct calls to his Go methods, then checks
 * him, the camera, the basket and the sounds at set moments of game time. An action runs over many
 * frames with his floor state at Changing, and ends when that state names a floor again or when a
 * plot or a scene load takes over. On the way his picture may give way to a plot animation, his
 * parent may become the basket, and the camera may stop following him. Positions assume a map of
 * normal size, with the floors at y -17.4 and -2.4.
 */
#include "castle_map/SEL_Prince.h"

#include "castle_map/MS_SEL.h"
#include "castle_map/MapFixture.h"
#include "castle_map/Rope.h"
#include "core/App.h"
#include "core/MgrData.h"
#include "core/MgrLoading.h"
#include "interaction/CameraFollow.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Document.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <vector>

namespace pc::test {
namespace {

using nlohmann::json;

class MapPrinceTest : public MapFixture {
protected:
    bool Walking() const { return Prince().m_Animator->GetBool("Walk"); }
    // Only the renderer is switched off while a plot shows him; his object keeps its position, so
    // tests can go on reading it. The frame in which this turns false also serves as the zero
    // point for timing a plot.
    bool PictureShown() const { return Prince().m_Renderer->Enabled(); }
    bool BodyOn() const { return PrinceObject().GetComponent<Collider2D>()->Enabled(); }
    bool FollowOn() const { return MainCamera().GetComponent<CameraFollow>()->Enabled(); }
    bool MaskShown() const { return Find("/Map/Mask")->ActiveSelf(); }
    // The state name tells what the basket is doing: Up and Down are its three-second rides,
    // PreDown and UpAfter the short moves before the one and after the other.
    std::string BasketState() const {
        return Find("/Map/RopeLift/Basket")->GetComponent<Animator>()->CurrentStateName();
    }
    GameObject* PrinceParent() const { return PrinceObject().Parent(); }
    /// Puts him somewhere on a floor without walking there.
    void PlaceAt(Vector3 p, FloorState floor) {
        // Position and floor state are set together because the walking limits depend on the
        // floor. The frame afterwards lets the map take in the new place before a test acts on it.
        PrinceObject().SetPosition(p);
        Prince().m_FloorState = floor;
        Frames(1);
    }
    /// Seconds of game time passed since `start`.
    static double Since(double start) { return Time::GameTime() - start; }
};

TEST_F(MapPrinceTest, AFingerWithinOneAndAHalfUnitsDoesNotMoveHim) {
    OpenMapAndFinishOpening();
    const Vector3 start = PrinceObject().Position();
    // 1.4 is just inside the dead zone of 1.5 around him and the 1.6 used below is just outside
    // it, so the two touches enclose the threshold from both sides.
    HoldAtWorld({start.x + 1.4f, start.y, 0});
    Seconds(0.5);
    EXPECT_EQ(PrinceObject().Position(), start);
    EXPECT_FALSE(Walking());
    Release();

    // He covers 3 units in the second although the finger was put down only 1.6 away, so the
    // finger gives a direction to walk in and not a spot to stop at.
    HoldAtWorld({start.x - 1.6f, start.y, 0});
    Seconds(1);
    EXPECT_NEAR(PrinceObject().Position().x, start.x - 3, 0.1) << "3 units a second, toward the finger";
    EXPECT_EQ(PrinceObject().Position().y, start.y) << "only along his floor";
    EXPECT_TRUE(Walking());
    EXPECT_LT(PrinceObject().LocalScale().x, 0) << "mirrored when facing left";
    Release();
    EXPECT_FALSE(Walking());
}

// The limits are x -40 to 40 on the first floor and -25 to 22 on the second. Each case starts him
// 0.2 beyond one of them, so a check that froze him whenever he is outside would leave him stuck;
// only the outward direction may be refused.
TEST_F(MapPrinceTest, AtAFloorLimitHeStopsOutwardButCanWalkBack) {
    struct Case {
        const char* where;
        Vector3 at;
        FloorState floor;
        // Sign of the direction that leads off the floor, +1 to the right and -1 to the left. It
        // lets the same arithmetic place the finger and compute the expected position at both
        // ends.
        float outward;
    };
    const Case cases[] = {
        {"first floor, right end", {40.2f, -17.4f, 0}, FloorState::FirstFloor, +1},
        {"first floor, left end", {-40.2f, -17.4f, 0}, FloorState::FirstFloor, -1},
        {"second floor, right end", {22.2f, -2.4f, 0}, FloorState::SecondFloor, +1},
        {"second floor, left end", {-25.2f, -2.4f, 0}, FloorState::SecondFloor, -1},
    };
    OpenMapAndFinishOpening();
    for (const Case& c : cases) {
        PlaceAt(c.at, c.floor);
        HoldAtWorld({c.at.x + 6 * c.outward, c.at.y, 0});
        Seconds(0.5);
        // The tight tolerance also shows that he is not pulled back onto the limit: at 40.2 he
        // stays at 40.2 and is not set to 40.
        EXPECT_NEAR(PrinceObject().Position().x, c.at.x, 1e-4) << c.where;
        EXPECT_FALSE(Walking()) << c.where;
        Release();
        HoldAtWorld({c.at.x - 6 * c.outward, c.at.y, 0});
        Seconds(0.5);
        // Half a second at 3 units a second is 1.5 units, so from 40.2 he should be near 38.7.
        EXPECT_NEAR(PrinceObject().Position().x, c.at.x - 1.5f * c.outward, 0.1) << c.where << ": back inward";
        Release();
    }
}

TEST_F(MapPrinceTest, AFingerOnTheInterfaceStopsHim) {
    // The map has to be rewritten before it is opened, since the scene is built from what is
    // written here. The UI camera stands at x 1000, far from the map, so the panel can meet the
    // finger only through that camera's view. The panel is centred on 1020 and 40 wide, so it
    // begins at 1000, the middle of the screen.
    WriteMap([](json& objects) {
        objects.push_back(
            {{"name", "UI Camera"},
             {"tag", "UICamera"},
             {"position", {1000, 0, -10}},
             {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 30}, {"depth", 1}}})}});
        // A panel over the right half of the screen, as the UI camera sees it.
        objects.push_back({{"name", "Panel"},
                           {"tag", "UI"},
                           {"position", {1020, 0}},
                           {"components", json::array({{{"type", "BoxCollider2D"}, {"size", {40, 60}}}})}});
    });
    OpenMapAndFinishOpening();
    const Vector3 start = PrinceObject().Position();
    HoldAtWorld({start.x + 10, start.y, 0});
    Seconds(0.5);
    EXPECT_EQ(PrinceObject().Position().x, start.x);
    EXPECT_FALSE(Walking());
    Release();
    // The same distance to the left misses the panel and must move him. Without this half, a touch
    // that never reached him at all would pass the checks above.
    HoldAtWorld({start.x - 10, start.y, 0});
    Seconds(0.5);
    EXPECT_LT(PrinceObject().Position().x, start.x - 1);
}

TEST_F(MapPrinceTest, HeBlinksEveryThreeToEightSecondsWhileStandingAndNeverWhileWalking) {
    OpenMapAndFinishOpening();
    const auto blinking = [&] { return Prince().m_Animator->CurrentStateName() == "Blink"; };
    std::vector<double> blinks;
    bool was = blinking();
    // 90 seconds at 60 frames a second. With gaps of at most 8 s that gives at least 11 blinks (90
    // / 8 = 11.25), which is the count asserted below.
    for (int frame = 0; frame < 90 * 60; ++frame) {
        Frames(1);
        const bool now = blinking();
        // Only the change into Blink counts; the state lasts several frames, and counting each of
        // them would give gaps of a single frame.
        if (now && !was) blinks.push_back(Time::GameTime());
        was = now;
    }
    ASSERT_GE(blinks.size(), 11u);
    double shortest = 10, longest = 0;
    for (std::size_t i = 1; i < blinks.size(); ++i) {
        const double gap = blinks[i] - blinks[i - 1];
        // Blinks are noticed once a frame, so a gap may read up to one frame short or long; the
        // bounds are widened by 1/60 s for that.
        EXPECT_GE(gap, 3.0 - 1.0 / 60) << "blink " << i;
        EXPECT_LE(gap, 8.0 + 1.0 / 60) << "blink " << i;
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
    }
    // A constant interval would satisfy the 3 to 8 s bounds, but it cannot be both below 4.5 and
    // above 6.5.
    EXPECT_LT(shortest, 4.5) << "the intervals spread over 3 to 8 s";
    EXPECT_GT(longest, 6.5);

    // Walking to and fro for longer than the longest interval: the blinks that come due are skipped.
    // The map's controller would leave a wrong blink for the walk within the same frame; this one
    // has no ways out of a state, so a blink played while walking stays to be seen.
    Prince().m_Animator->SetController("stiff", Document::Parse(R"({
        "clips": {"walk": {"length": 0.5, "loop": true}, "blink": {"length": 0.2}},
        "controllers": {"stiff": {"parameters": [{"name": "Walk", "type": "bool"}], "default": "Walk",
                                  "states": [{"name": "Walk", "clip": "walk"}, {"name": "Blink", "clip": "blink"}]}}})",
                                                                "stiff controller"));
    const Vector3 start = PrinceObject().Position();
    // Six legs of 3 s make 18 s of walking, more than twice the longest interval, so at least two
    // blinks come due. Even legs go right and odd ones left, about 9 units each, which keeps him
    // near the start and away from the floor limits.
    for (int leg = 0; leg < 6; ++leg) {
        // The finger of the previous leg is still down here; the first leg has none to lift.
        if (leg > 0) Release();
        HoldAtWorld({start.x + (leg % 2 ? -8.0f : 8.0f), start.y, 0});
        for (int frame = 0; frame < 3 * 60; ++frame) {
            Frames(1);
            // Checked in each frame because a pause in the walk would make a blink legitimate and
            // the next line meaningless.
            ASSERT_TRUE(Walking());
            ASSERT_FALSE(blinking()) << "leg " << leg;
        }
    }
    Release();
}

// Timeline from the moment his picture goes: the plot plays until 7 s, then he reappears upstairs
// while the camera travels until 9 s. Control returns only at the end, when floor state, body and
// camera follow are restored together.
TEST_F(MapPrinceTest, StairsUpTakeSevenSecondsThenTheCameraMovesForTwo) {
    OpenMapAndFinishOpening();
    PlaceAt({-12, -17.4f, 0}, FloorState::FirstFloor);
    Prince().GoUpStairs();
    EXPECT_EQ(Prince().m_FloorState, FloorState::Changing);
    // The clock starts at the hand-over and not at the call, so the time he needs to reach the
    // stairs does not shift the checks.
    ASSERT_TRUE(RunUntil([&] { return !PictureShown(); }, 1));
    const double start = Time::GameTime();
    GameObject* plot = Find("/Map/PlotStairs/Anim");
    EXPECT_TRUE(plot->ActiveSelf());
    EXPECT_EQ(plot->GetComponent<Animator>()->CurrentStateName(), "Idle");
    EXPECT_TRUE(MaskShown());
    EXPECT_FALSE(BodyOn());
    EXPECT_FALSE(FollowOn());

    // The checks at 6.9 and 7.1 enclose the end of the plot, with enough room for frame rounding.
    Seconds(6.9 - Since(start));
    EXPECT_TRUE(plot->ActiveSelf());
    EXPECT_FALSE(PictureShown());
    Seconds(7.1 - Since(start));
    EXPECT_FALSE(plot->ActiveSelf());
    EXPECT_TRUE(PictureShown());
    EXPECT_NEAR(PrinceObject().LocalPosition().x, -25, 1e-4);
    EXPECT_NEAR(PrinceObject().LocalPosition().y, -2.4f, 1e-4);
    EXPECT_GT(PrinceObject().LocalScale().x, 0) << "facing right";
    EXPECT_FALSE(FollowOn()) << "the camera is still on its way up";
    EXPECT_EQ(Prince().m_FloorState, FloorState::Changing);

    // From (-12, -13) at the foot of the stairs to (-25, 0.6), linearly over 2 s.
    Seconds(8.0 - Since(start));
    // At 8 s the camera is one second into its two, so halfway: x (-12 - 25) / 2 = -18.5 and y
    // (-13 + 0.6) / 2 = -6.2. It moves at nearly 7 units a second, hence the tolerance of 0.5.
    Vector3 camera = MainCamera().Owner().Position();
    EXPECT_NEAR(camera.x, -18.5f, 0.5);
    EXPECT_NEAR(camera.y, -6.2f, 0.5);
    EXPECT_FALSE(BodyOn());
    Seconds(8.95 - Since(start));
    EXPECT_FALSE(FollowOn());
    Seconds(9.1 - Since(start));
    camera = MainCamera().Owner().Position();
    EXPECT_NEAR(camera.x, -25, 1e-3);
    // The offset is 3: he stands at -2.4 and the camera ends at 0.6. It stops where the follow
    // wants it, so there is no jump when the follow is switched on again.
    EXPECT_NEAR(camera.y, 0.6f, 1e-3) << "his y raised by the follow's offset";
    EXPECT_EQ(Prince().m_FloorState, FloorState::SecondFloor);
    EXPECT_TRUE(FollowOn());
    EXPECT_TRUE(BodyOn());
    EXPECT_TRUE(MaskShown()) << "the mask stays until he goes down again";
}

// Going down is not the mirror of going up. At 5 s he is already moved to the foot of the stairs,
// but stays hidden, with the plot still showing, until the camera arrives at 9 s.
TEST_F(MapPrinceTest, StairsDownTakeFiveSecondsThenTheCameraMovesForFour) {
    OpenMapAndFinishOpening();
    PlaceAt({-26, -2.4f, 0}, FloorState::SecondFloor);
    // PlaceAt skips the climb that would have shown the mask, so it is turned on by hand;
    // otherwise its removal at the end would prove nothing.
    Find("/Map/Mask")->SetActive(true);
    Prince().GoDownStairs();
    ASSERT_TRUE(RunUntil([&] { return !PictureShown(); }, 1));
    const double start = Time::GameTime();
    GameObject* plot = Find("/Map/PlotStairsDown/Anim");
    EXPECT_TRUE(plot->ActiveSelf());

    Seconds(4.9 - Since(start));
    EXPECT_NEAR(PrinceObject().Position().y, -2.4f, 1e-4);
    Seconds(5.1 - Since(start));
    EXPECT_NEAR(PrinceObject().Position().x, -12, 1e-4) << "at the foot of the stairs";
    EXPECT_NEAR(PrinceObject().Position().y, -17.4f, 1e-4);
    EXPECT_LT(PrinceObject().LocalScale().x, 0) << "facing left";
    EXPECT_FALSE(PictureShown()) << "the plot still shows him";

    // From (-26, 0.6) to the foot of the stairs, (-12, -14.4), linearly over 4 s.
    Seconds(7.0 - Since(start));
    Vector3 camera = MainCamera().Owner().Position();
    // Two of the four seconds have passed, so halfway again: x (-26 - 12) / 2 = -19 and y (0.6 -
    // 14.4) / 2 = -6.9.
    EXPECT_NEAR(camera.x, -19, 0.5);
    EXPECT_NEAR(camera.y, -6.9f, 0.5);
    Seconds(8.9 - Since(start));
    EXPECT_EQ(Prince().m_FloorState, FloorState::Changing);
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(plot->ActiveSelf());
    Seconds(9.1 - Since(start));
    EXPECT_EQ(Prince().m_FloorState, FloorState::FirstFloor);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(plot->ActiveSelf());
    EXPECT_TRUE(PictureShown());
    EXPECT_TRUE(FollowOn());
    EXPECT_TRUE(BodyOn());
}

// The longest rope sequence: the empty basket rises for 3 s while he waits, PreDown follows, he
// sets off half a second later, boards, and rides down for 3 s.
TEST_F(MapPrinceTest, RopeDownWithTheBasketBelowFirstBringsItUpThenLowersHim) {
    OpenMapAndFinishOpening();
    // The rope's state alone decides that the basket must be fetched; the basket's animation is
    // left as the map opened it.
    TheRope().m_State = RopeState::Down;
    PlaceAt({20, -2.4f, 0}, FloorState::SecondFloor);
    Prince().GoDownRope();
    const double start = Time::GameTime();
    Frames(1);
    EXPECT_EQ(BasketState(), "Up") << "the empty basket comes up";
    EXPECT_TRUE(SoundPlaying("Pulley_loop"));
    Seconds(2.9 - Since(start));
    // The rope is at x 28. He needs only one second from 20 to the waiting place at 23, so at 2.9
    // s he has long been standing there.
    EXPECT_NEAR(PrinceObject().Position().x, 23, 1e-3) << "he waits 5 left of the rope";
    EXPECT_FALSE(Walking());
    EXPECT_EQ(BasketState(), "Up");
    Seconds(3.1 - Since(start));
    EXPECT_EQ(BasketState(), "PreDown");
    EXPECT_FALSE(SoundPlaying("Pulley_loop"));
    Seconds(3.45 - Since(start));
    EXPECT_NEAR(PrinceObject().Position().x, 23, 1e-3) << "he sets off half a second after PreDown";

    // Becoming a child of the basket marks the moment of boarding and carries him along with it.
    // The length of the ride is measured from here.
    ASSERT_TRUE(RunUntil([&] { return PrinceParent() == Find("/Map/RopeLift/Basket"); }, 3));
    EXPECT_EQ(BasketState(), "Down");
    EXPECT_EQ(TheRope().m_State, RopeState::Change);
    EXPECT_TRUE(SoundPlaying("Pulley_loop"));
    EXPECT_FALSE(BodyOn());
    EXPECT_TRUE(FollowOn()) << "the camera follows the ride";
    const double ride = Time::GameTime();
    Seconds(2.9 - Since(ride));
    EXPECT_EQ(Prince().m_FloorState, FloorState::Changing);
    EXPECT_LT(PrinceObject().Position().y, -15) << "he rides down with the basket";
    Seconds(3.1 - Since(ride));
    EXPECT_EQ(PrinceParent(), Find("/Map"));
    EXPECT_EQ(Prince().m_FloorState, FloorState::FirstFloor);
    EXPECT_EQ(TheRope().m_State, RopeState::Down);
    EXPECT_TRUE(BodyOn());
    EXPECT_FALSE(SoundPlaying("Pulley_loop"));
    EXPECT_NEAR(PrinceObject().Position().y, -17.4f, 0.05);
    // Changing the parent twice could leave the basket's scale in his own, so his local scale is
    // compared with its normal value of 2.
    EXPECT_NEAR(PrinceObject().LocalScale().y, 2, 1e-4) << "his size survives the ride";
}

// The map opens with the basket above, so the rope state needs no setting. The 3 s of fetching
// drop out, and PreDown starts with the call.
TEST_F(MapPrinceTest, RopeDownWithTheBasketAboveTakesHimStraightIn) {
    OpenMapAndFinishOpening();
    PlaceAt({20, -2.4f, 0}, FloorState::SecondFloor);
    Find("/Map/Mask")->SetActive(true);
    Prince().GoDownRope();
    const double start = Time::GameTime();
    Frames(1);
    EXPECT_EQ(BasketState(), "PreDown");
    EXPECT_TRUE(SoundPlaying("Pulley_loop"));
    // The wait after PreDown is half a second; 0.45 and 0.6 lie on either side of it.
    Seconds(0.45 - Since(start));
    EXPECT_NEAR(PrinceObject().Position().x, 20, 1e-3);
    Seconds(0.6 - Since(start));
    EXPECT_FALSE(SoundPlaying("Pulley_loop"));
    EXPECT_GT(PrinceObject().Position().x, 20) << "on his way to the basket";
    ASSERT_TRUE(RunUntil([&] { return PrinceParent() == Find("/Map/RopeLift/Basket"); }, 4));
    EXPECT_FALSE(MaskShown()) << "the stairs mask goes with the first ride down";
    ASSERT_TRUE(RunUntil([&] { return Prince().m_FloorState == FloorState::FirstFloor; }, 3.2));
    EXPECT_EQ(TheRope().m_State, RopeState::Down);
}

TEST_F(MapPrinceTest, RopeUpWithTheBasketBelowRidesUpAndStepsOut) {
    OpenMapAndFinishOpening();
    TheRope().m_State = RopeState::Down;
    // Starts the Down state at its end, normalized time 1, so the basket stands at the bottom
    // without a ride being played. The rope state set above does not move the basket, so both are
    // needed for a consistent start.
    Find("/Map/RopeLift/Basket")->GetComponent<Animator>()->Play("Down", -1, 1);
    Frames(2);
    PlaceAt({25, -17.4f, 0}, FloorState::FirstFloor);
    Prince().GoUpRope();
    ASSERT_TRUE(RunUntil([&] { return PrinceParent() == Find("/Map/RopeLift/Basket"); }, 2));
    const double ride = Time::GameTime();
    EXPECT_EQ(BasketState(), "Up");
    EXPECT_EQ(TheRope().m_State, RopeState::Change);
    EXPECT_TRUE(SoundPlaying("Pulley_loop"));
    Seconds(3.1 - Since(ride));
    EXPECT_EQ(PrinceParent(), Find("/Map"));
    EXPECT_FALSE(SoundPlaying("Pulley_loop"));
    // Leaving the basket and arriving on the floor are separate steps: he is back under the map
    // after 3 s, but stays in Changing until he has walked out to x 24.
    EXPECT_EQ(Prince().m_FloorState, FloorState::Changing) << "until he has stepped out";
    EXPECT_LT(PrinceObject().LocalScale().x, 0) << "he turns to step out to the left";

    ASSERT_TRUE(RunUntil([&] { return Prince().m_FloorState == FloorState::SecondFloor; }, 2));
    const double out = Time::GameTime();
    EXPECT_NEAR(PrinceObject().Position().x, 24, 1e-3);
    EXPECT_NEAR(PrinceObject().Position().y, -2.4f, 0.05);
    EXPECT_EQ(BasketState(), "UpAfter");
    EXPECT_EQ(TheRope().m_State, RopeState::Up);
    EXPECT_TRUE(BodyOn());
    // The pulley sound stops with the ride and starts again for the basket's UpAfter move, for
    // about half a second.
    EXPECT_TRUE(SoundPlaying("Pulley_loop"));
    Seconds(0.6 - Since(out));
    EXPECT_FALSE(SoundPlaying("Pulley_loop"));
}

// He waits at x 23 here as well, this time coming from the right: 7 units at 3 a second take about
// 2.3 s, less than the 3 s the basket needs to come down.
TEST_F(MapPrinceTest, RopeUpWithTheBasketAboveCallsItDownFirst) {
    OpenMapAndFinishOpening();
    PlaceAt({30, -17.4f, 0}, FloorState::FirstFloor);
    Prince().GoUpRope();
    const double start = Time::GameTime();
    Frames(1);
    EXPECT_EQ(BasketState(), "Down") << "the empty basket comes down";
    EXPECT_TRUE(SoundPlaying("Pulley_loop"));
    EXPECT_LT(PrinceObject().LocalScale().x, 0) << "he goes left to wait beside the shaft";
    Seconds(2.9 - Since(start));
    EXPECT_NEAR(PrinceObject().Position().x, 23, 1e-3);
    EXPECT_TRUE(SoundPlaying("Pulley_loop"));
    Seconds(3.1 - Since(start));
    EXPECT_FALSE(SoundPlaying("Pulley_loop"));
    ASSERT_TRUE(RunUntil([&] { return PrinceParent() == Find("/Map/RopeLift/Basket"); }, 2));
    EXPECT_NEAR(PrinceObject().Position().y, -17.4f, 0.05) << "the basket is down where he boards";
    // The limit of 5 s covers the 3 s ride and the step out of the basket.
    ASSERT_TRUE(RunUntil([&] { return Prince().m_FloorState == FloorState::SecondFloor; }, 5));
    EXPECT_EQ(TheRope().m_State, RopeState::Up);
}

TEST_F(MapPrinceTest, StableAndKitchenDoorsRememberTheDoorAndStepThrough) {
    struct Case {
        const char* room;
        // A pointer to member lets one loop run the same checks on methods that differ only in
        // door and step.
        void (SEL_Prince::*go)();
        float door;
        float step;
    };
    const Case cases[] = {{"stable", &SEL_Prince::GoToStable, 2, 1}, {"kitchen", &SEL_Prince::GoToKitchen, 16, 1.4f}};
    for (const Case& c : cases) {
        OpenMapAndFinishOpening();
        PlaceAt({c.door - 4, -17.4f, 0}, FloorState::FirstFloor);
        (Prince().*c.go)();
        EXPECT_EQ(Prince().m_FloorState, FloorState::Changing) << c.room;
        // The door is stored at the call, while he is still 4 units away from it, so the map can
        // bring him back there later.
        EXPECT_EQ(App::Instance().Data().m_PrincePos, Vector3(c.door, -17.4f, 0)) << c.room;
        ASSERT_TRUE(RunUntil([&] { return Prince().m_Animator->CurrentStateName() == "Enter"; }, 2)) << c.room;
        EXPECT_NEAR(PrinceObject().Position().x, c.door, 0.1) << c.room;
        Seconds(0.3);
        // Halfway through the step: 2 + 0.5 = 2.5 at the stable and 16 + 0.7 = 16.7 at the
        // kitchen.
        EXPECT_NEAR(PrinceObject().Position().x, c.door + c.step / 2, 0.1) << c.room << ": a 0.6 s step";
        Seconds(0.4);
        EXPECT_NEAR(PrinceObject().Position().x, c.door + c.step, 1e-3) << c.room;
        EXPECT_TRUE(PictureShown()) << c.room;
        // The app's data outlives the scene, so the stored door is cleared before the next round
        // opens the map; otherwise that map would start with him at the previous door.
        App::Instance().Data().m_PrincePos = Vector3::Zero();
    }
}

TEST_F(MapPrinceTest, ArmouryAndBedroomDoorsHandOverToTheirPlots) {
    struct Case {
        const char* room;
        void (SEL_Prince::*go)();
        float door;
        const char* plot;
    };
    const Case cases[] = {{"armoury", &SEL_Prince::GoToArmour, -14, "/Map/PlotArmour/Anim"},
                          {"bedroom", &SEL_Prince::GoToBedroom, 4, "/Map/PlotBedroom/Anim"}};
    for (const Case& c : cases) {
        OpenMapAndFinishOpening();
        EXPECT_FALSE(Find(c.plot)->ActiveSelf()) << c.room << ": hidden until used";
        PlaceAt({c.door + 3, -2.4f, 0}, FloorState::SecondFloor);
        (Prince().*c.go)();
        EXPECT_EQ(App::Instance().Data().m_PrincePos, Vector3(c.door, -2.4f, 0)) << c.room;
        // He starts 3 units from the door, a walk of one second, so a limit of 2 s is enough.
        // Unlike at the stable and the kitchen, his picture vanishes and the plot takes over.
        ASSERT_TRUE(RunUntil([&] { return !PictureShown(); }, 2)) << c.room;
        EXPECT_NEAR(PrinceObject().Position().x, c.door, 1e-3) << c.room;
        GameObject* plot = Find(c.plot);
        EXPECT_TRUE(plot->ActiveSelf()) << c.room;
        EXPECT_EQ(plot->GetComponent<Animator>()->CurrentStateName(), "Idle") << c.room;
        App::Instance().Data().m_PrincePos = Vector3::Zero();
    }
}

// He walks on from the gate at 37 to 45, beyond the floor limit of 40 that stops a walk led by the
// finger. The 8 units take about 2.7 s, and loading must wait for them.
TEST_F(MapPrinceTest, FieldDoorsWalkPastTheGateAndLoadTheField) {
    struct Case {
        const char* field;
        void (SEL_Prince::*go)();
        float gate;
        float walkTo;
    };
    const Case cases[] = {{"archery", &SEL_Prince::GoToArchery, -37, -45},
                          {"hunting", &SEL_Prince::GoToHunting, 37, 45}};
    for (const Case& c : cases) {
        OpenMapAndFinishOpening();
        PlaceAt({c.gate, -17.4f, 0}, FloorState::FirstFloor);
        (Prince().*c.go)();
        EXPECT_EQ(App::Instance().Data().m_PrincePos, Vector3(c.gate, -17.4f, 0)) << c.field;
        // Loading that began with the call would cut off the walk, so it must not be under way
        // yet.
        EXPECT_FALSE(App::Instance().Loading().IsLoading()) << c.field;
        ASSERT_TRUE(RunUntil([&] { return App::Instance().Loading().IsLoading(); }, 4)) << c.field;
        EXPECT_NEAR(PrinceObject().Position().x, c.walkTo, 1e-3) << c.field;
        EXPECT_FALSE(Walking()) << c.field;
        // No field exists in this fixture: the loader logs the error and goes back to the map.
        ASSERT_TRUE(RunUntil([&] { return !App::Instance().Loading().IsLoading(); }, 5)) << c.field;
        EXPECT_EQ(ActiveScene(), "select") << c.field;
        EXPECT_TRUE(LogContains(std::string(c.field) + ".unity3d")) << c.field;
        EXPECT_TRUE(LogContains("back to \"select\"")) << c.field;
        App::Instance().Data().m_PrincePos = Vector3::Zero();
    }
}

TEST_F(MapPrinceTest, APlotWithAnUnknownKeyIsAnErrorNamingThePlotAndTheKey) {
    // Replaces the whole stable plot of the prince's component with an object whose one key,
    // m_Anim, is not known to it. The loops use references, so the change lands in the scene that
    // gets written.
    WriteMap([](nlohmann::json& objects) {
        for (auto& o : objects)
            if (o["name"] == "Map")
                for (auto& child : o["children"])
                    if (child["name"] == "Prince")
                        for (auto& c : child["components"])
                            if (c["type"] == "SEL_Prince") c["m_PlotStable"] = {{"m_Anim", "/Map/PlotStable"}};
    });
    App::Instance();
    // Loaded directly because failure is the expected result here: the load reports false, and the
    // log must let the reader find both the field and the key.
    EXPECT_FALSE(SceneManager::Get().LoadSceneNow("select"));
    EXPECT_TRUE(LogContains("m_PlotStable")) << "the field at fault";
    EXPECT_TRUE(LogContains("m_Anim")) << "the key at fault";
}

}  // namespace
}  // namespace pc::test
