/*
 * Checks the map's door buttons: when they show, what a press starts and when a press is refused.
 * Tests place the prince by hand, let the door fade in, then either tap its button through the
 * input system or call OnButtonPress directly. A tap also exercises the camera and the colliders,
 * while a direct call isolates the door's own conditions. Presses that should work come after the
 * opening has finished, because the map ignores them before that.
 */
#include "castle_map/SEL_Button.h"

#include <algorithm>

#include "castle_map/MS_SEL.h"
#include "castle_map/MapFixture.h"
#include "castle_map/SEL_Prince.h"
#include "core/App.h"
#include "core/FadeScene.h"
#include "core/MgrData.h"
#include "core/MgrLoading.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenScale.h"

namespace pc::test {
namespace {

class MapDoorTest : public MapFixture {
protected:
    SEL_Button& Door(const std::string& name) const { return *Find("/Map/" + name)->GetComponent<SEL_Button>(); }
    GameObject& ButtonOf(const std::string& name) const { return *Find("/Map/" + name + "/Button"); }
    float Alpha(const std::string& name) const { return ButtonOf(name).GetComponent<SpriteRenderer>()->Alpha(); }
    // The map's JSON gives the button no "Ready" child, so this lookup relies on the child having
    // been created at run time.
    float GlowAlpha(const std::string& name) const {
        return Find("/Map/" + name + "/Button/Ready")->GetComponent<SpriteRenderer>()->Alpha();
    }
    bool Pressable(const std::string& name) const { return ButtonOf(name).GetComponent<Collider2D>()->Enabled(); }
    bool Pulsing(const std::string& name) const { return ButtonOf(name).GetComponent<TweenScale>()->Enabled(); }
    // Press and release use the same screen point, computed once, and fall in separate frames; the
    // button's own bounce or a camera move between them does not shift the finger.
    void TapButton(const std::string& name) {
        Vector3 screen = MainCamera().WorldToScreenPoint(ButtonOf(name).Position());
        Input::Get().Inject(0, TouchPhase::Began, {screen.x, screen.y});
        Frames(1);
        Input::Get().Inject(0, TouchPhase::Ended, {screen.x, screen.y});
        Frames(1);
    }
    // Puts him on the first floor without walking, then runs frames so that the doors can notice
    // the change. In these tests x 1 lies in the stable door's trigger (0 to 4), and -30 is 18
    // units from the nearest door.
    void PutPrinceAt(float x) {
        PrinceObject().SetPosition({x, -17.4f, 0});
        Frames(2);
    }
};

TEST_F(MapDoorTest, FadesInWhileThePrinceIsInItsTriggerAndOutWhenHeLeaves) {
    WriteMap();
    OpenMap();
    PutPrinceAt(-30);
    Seconds(0.3);
    EXPECT_EQ(Alpha("StableDoor"), 0);
    EXPECT_FALSE(Pressable("StableDoor"));

    PutPrinceAt(1);
    // 0.06 s is 0.4 of the 0.15 s fade, and the frames run by PutPrinceAt add a little, so the
    // bounds of 0.2 and 0.8 leave room on both sides.
    Seconds(0.06);
    EXPECT_GT(Alpha("StableDoor"), 0.2f);
    EXPECT_LT(Alpha("StableDoor"), 0.8f) << "a 0.15 s fade";
    EXPECT_TRUE(Pressable("StableDoor"));
    EXPECT_TRUE(Pulsing("StableDoor"));
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 1);
    EXPECT_EQ(Alpha("KitchenDoor"), 0) << "only the door he stands at";

    PutPrinceAt(-30);
    EXPECT_FALSE(Pressable("StableDoor"));
    EXPECT_FALSE(Pulsing("StableDoor"));
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 0);
}

TEST_F(MapDoorTest, ADoorLeftWhileFadingInFadesOutAgain) {
    OpenMap();
    PutPrinceAt(-30);
    PutPrinceAt(1);
    PutPrinceAt(-30);
    EXPECT_FALSE(Pressable("StableDoor"));
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 0);
}

TEST_F(MapDoorTest, APressedRoomDoorStaysHalfASecondBouncesAndLoadsTheRoomAfterOneAndAHalf) {
    // The room's bundle has to exist, as this test follows the load through to the room itself.
    WriteEmptyBundle("stable");
    OpenMapAndFinishOpening();
    PutPrinceAt(1);
    Seconds(0.3);
    const float restScale = ButtonOf("StableDoor").LocalScale().x;
    TapButton("StableDoor");
    const double pressed = Time::GameTime();
    EXPECT_TRUE(Door("StableDoor").m_Pressed);
    EXPECT_TRUE(SoundPlaying("Stage_click"));
    EXPECT_EQ(Prince().m_FloorState, FloorState::Changing);
    // The stored place is the door's own x of 2 and not the prince's x of 1, so he comes back in
    // front of the door.
    EXPECT_EQ(App::Instance().Data().m_PrincePos, Vector3(2, -17.4f, 0));
    Seconds(0.05);
    EXPECT_GT(ButtonOf("StableDoor").LocalScale().x, restScale * 1.05f) << "the bounce";

    // Each wait is worked out from the moment of the press, so frame rounding does not add up. The
    // checks fall at 0.45 s, before the 0.5 s hold ends; at 0.7 s, after the hold and the 0.15 s
    // fade; and at 1.45 s and 1.6 s, on either side of the load.
    Seconds(0.45 - (Time::GameTime() - pressed));
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 1) << "a pressed door stays visible for 0.5 s";
    Seconds(0.7 - (Time::GameTime() - pressed));
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 0);
    EXPECT_FALSE(Door("StableDoor").m_Pressed);
    EXPECT_FALSE(Pulsing("StableDoor"));

    Seconds(1.45 - (Time::GameTime() - pressed));
    EXPECT_EQ(FadeScene::Alpha(), 0) << "the room loads 1.5 s after the press";
    EXPECT_EQ(ActiveScene(), "select");
    Seconds(0.15);
    EXPECT_GT(FadeScene::Alpha(), 0);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "stable"; }, 5));
}

TEST_F(MapDoorTest, ATapOnAHiddenDoorsSignAnswersSoftlyAndStartsNothing) {
    WriteEmptyBundle("stable");
    OpenMapAndFinishOpening();
    // The opening is finished first, so the prince's distance is the reason the door does not
    // react, and not the opening's block on presses.
    PutPrinceAt(-30);
    Seconds(0.3);
    ASSERT_EQ(Alpha("StableDoor"), 0);
    const float restScale = ButtonOf("StableDoor").LocalScale().x;
    TapButton("StableDoor");
    EXPECT_EQ(EventCount("sound", "soft_tap"), 1);
    EXPECT_EQ(EventCount("sound", "Stage_click"), 0);
    float brightest = 0, largest = 0, glow = 0;
    // Keeps the largest values over 24 frames, because the bounce peaks at a frame the test does
    // not fix. For the glow the same maximum proves that it stayed dark throughout.
    for (int i = 0; i < 24; ++i) {
        brightest = std::max(brightest, Alpha("StableDoor"));
        glow = std::max(glow, GlowAlpha("StableDoor"));
        largest = std::max(largest, ButtonOf("StableDoor").LocalScale().x);
        Frames(1);
    }
    EXPECT_GT(brightest, 0.9f) << "the sign's twin shows for the bounce";
    EXPECT_GT(largest, restScale * 1.05f) << "and bounces";
    EXPECT_EQ(glow, 0) << "without the glow of a door that is ready";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 0) << "then hides again";
    EXPECT_FLOAT_EQ(ButtonOf("StableDoor").LocalScale().x, restScale);
    EXPECT_FALSE(Door("StableDoor").m_Pressed);
    EXPECT_EQ(Prince().m_FloorState, FloorState::FirstFloor);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    EXPECT_EQ(ActiveScene(), "select");

    // Once he stands there the door takes the tap for real.
    PutPrinceAt(1);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(GlowAlpha("StableDoor"), 1) << "a door that is ready glows behind its button";
    TapButton("StableDoor");
    EXPECT_TRUE(Door("StableDoor").m_Pressed);
    // The count is still 1 from the earlier tap, so the real press did not add the soft sound.
    EXPECT_EQ(EventCount("sound", "soft_tap"), 1);
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 1);
}

TEST_F(MapDoorTest, PressingADoorDuringAFloorChangeDoesNothing) {
    OpenMapAndFinishOpening();
    PutPrinceAt(1);
    Seconds(0.3);
    ASSERT_TRUE(Pressable("StableDoor"));
    // Sets the state alone, with no sequence running, so the floor state is what refuses the
    // press. The zero position checked below shows that the refusal comes before the door is
    // stored as the way out.
    Prince().m_FloorState = FloorState::Changing;
    Door("StableDoor").OnButtonPress(true);
    Frames(2);
    EXPECT_FALSE(Door("StableDoor").m_Pressed);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    EXPECT_FALSE(SoundPlaying("Stage_click"));
    EXPECT_EQ(App::Instance().Data().m_PrincePos, Vector3::Zero());
}

TEST_F(MapDoorTest, AReleaseIsNotAPress) {
    OpenMapAndFinishOpening();
    PutPrinceAt(1);
    Seconds(0.3);
    Door("StableDoor").OnButtonPress(false);
    Frames(2);
    EXPECT_FALSE(Door("StableDoor").m_Pressed);
    EXPECT_EQ(Prince().m_FloorState, FloorState::FirstFloor);
}

TEST_F(MapDoorTest, ASequenceStartedElsewhereHidesEveryVisibleDoor) {
    OpenMapAndFinishOpening();
    PutPrinceAt(1);
    Seconds(0.3);
    ASSERT_TRUE(Pulsing("StableDoor"));
    // Starts the kitchen sequence without pressing a door while the stable door is showing, so
    // that door must hide because of the prince's state and not through its own press handling.
    Prince().GoToKitchen();
    Frames(1);
    EXPECT_FALSE(Pressable("StableDoor"));
    EXPECT_FALSE(Pulsing("StableDoor"));
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha("StableDoor"), 0);
}

TEST_F(MapDoorTest, TheStairsDoorSendsHimUpAndLoadsNothing) {
    OpenMapAndFinishOpening();
    PutPrinceAt(-12);
    Seconds(0.3);
    TapButton("StairsDoor");
    EXPECT_EQ(Prince().m_FloorState, FloorState::Changing);
    ASSERT_TRUE(RunUntil([&] { return Find("/Map/PlotStairs/Anim")->ActiveSelf(); }, 1));
    // Two seconds go past the 1.5 s after which a room door would begin its load, so a load
    // started by mistake would show up here.
    Seconds(2);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    EXPECT_EQ(App::Instance().Data().m_PrincePos, Vector3::Zero()) << "the stairs are no way out";
}

// The bounce and the pulse share one TweenScale. If the bounce left its own style or target
// behind, the next pulse would stop or swing to the wrong size, so the test makes a full trip and
// looks at the tween again.
TEST_F(MapDoorTest, APulseBorrowedByTheBounceIsAPulseAgainNextTime) {
    OpenMapAndFinishOpening();
    PutPrinceAt(-12);
    Seconds(0.3);
    TapButton("StairsDoor");
    // The limit of 12 s leaves room for the 7 s stairs clip and the steps around it.
    ASSERT_TRUE(RunUntil([&] { return Prince().m_FloorState == FloorState::SecondFloor; }, 12));
    // Back down by hand, into the stairs door's trigger again.
    PrinceObject().SetPosition({-12, -17.4f, 0});
    Prince().m_FloorState = FloorState::FirstFloor;
    // He first goes far away so that the return counts as a new entry into the trigger, which is
    // what starts the pulse again.
    PutPrinceAt(-30);
    PutPrinceAt(-12);
    auto* pulse = ButtonOf("StairsDoor").GetComponent<TweenScale>();
    ASSERT_TRUE(pulse->Enabled());
    EXPECT_EQ(pulse->Style(), TweenStyle::PingPong);
    EXPECT_EQ(pulse->To(), Vector3(1.1f, 1.1f, 1));
    // 1.5 s is more than two passes of the 0.6 s tween, so one that plays once would have ended by
    // now.
    Seconds(1.5);
    EXPECT_TRUE(pulse->Enabled()) << "a ping-pong never finishes";
}

}  // namespace
}  // namespace pc::test
