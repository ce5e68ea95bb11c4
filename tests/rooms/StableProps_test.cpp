/*
 * Runs the stable's props in a live engine and checks what the prince, the hot-spots, the sounds
 * and the pictures do. The tests that need a room spawn their prop from a small JSON document, let
 * frames pass so its components wake, set the prince's state by hand, and then start the prop by a
 * direct call, a tap, a walk or a camera move. The prince's m_State is what props and tests share:
 * Control means he is free to walk, and several props take it away and must give it back. Moving
 * the camera matters as much as time does, because leaving the view is what re-arms the bucket,
 * the broom, the mouse and the wash. Only the creak formulas are checked without an engine.
 */
#include <cmath>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Atlas.h"
#include "rooms/RoomFixture.h"
#include "rooms/stable/Besom.h"
#include "rooms/stable/HorseEat.h"
#include "rooms/stable/HorseEye.h"
#include "rooms/stable/HorseReset.h"
#include "rooms/stable/HorseWash.h"
#include "rooms/stable/KickOver.h"
#include "rooms/stable/STA_Mouse.h"
#include "rooms/stable/STA_Prince.h"
#include "rooms/stable/STA_Window.h"
#include "rooms/stable/WoodenHorse.h"

namespace pc {
namespace {

using nlohmann::json;

/// A stable with its camera looking at x = 0 and the prince standing there; each test adds the
/// props it needs. Moving the camera far away takes a prop out of view.
class StablePropsTest : public test::RoomFixture {
protected:
    // The floor's box is 1 high around y = -3.1, so its top is at y = -2.6, and it reaches from x
    // = -200 to 200. The rocking horse further down relies on that height to stand on it.
    void SetUp() override {
        RoomFixture::SetUp();
        SpawnRoom("MS_STA", 46.45f, StandingPrince("STA_Prince"), json::parse(R"([
            {"name": "Floor", "position": [0, -3.1], "components": [{"type": "BoxCollider2D", "size": [400, 1], "friction": 0.8}]}
        ])"));
        // The room's components wake during this frame, so the tests get a prince who has already
        // started.
        Frames(1);
        m_Prince = m_PrinceGo->GetComponent<STA_Prince>();
    }

    STA_Prince* m_Prince = nullptr;
};

// ---------------------------------------------------------------- the bucket

class KickOverTest : public StablePropsTest {
protected:
    // The trigger's centre is at y = -2.34 + 0.84 = -1.5 and it covers x from 2.2 to 3.8. The
    // prince stands at x = 0, so a test decides itself when he walks in, mostly by calling the
    // trigger handler.
    void SetUp() override {
        StablePropsTest::SetUp();
        m_Bucket = Spawn(json::parse(R"([
            {"name": "Bucket", "position": [3, -2.34], "components": [
                {"type": "SpriteRenderer"},
                {"type": "BoxCollider2D", "isTrigger": true, "size": [1.6, 2], "offset": [0, 0.84]},
                {"type": "KickOver", "m_KickOver": "/Bucket/Standing"}],
             "children": [{"name": "Standing", "position": [0, 0.84]}]}
        ])"))[0];
        GivePicture(*m_Bucket, 2, 2);
        Frames(2);
        m_Prop = m_Bucket->GetComponent<KickOver>();
        m_Body = m_PrinceGo->GetComponent<Collider2D>();
    }

    // Counts the live spills among the bucket's children. A destroyed object can still be in the
    // child list for a while, so those being destroyed are left out; otherwise a spill that was
    // just cleared would count as one still lying there.
    int Spills() const {
        int n = 0;
        for (const auto& c : m_Bucket->Children())
            if (c->Name() == names::templ::KickOver && !c->IsDestroying()) ++n;
        return n;
    }

    /// One walk into the bucket; true when it spilled.
    bool Bump() {
        // A stumble leaves him in Action, and the bucket ignores him in that state, so each walk
        // has to start from Control.
        m_Prince->m_State = PrinceState::Control;
        const int before = Spills();
        m_Prop->OnTriggerEnter2D(*m_Body);
        // The spill is a template instance that appears some frames after the stumble, so counting
        // straight after the call would miss it. Comparing with the count from before makes a
        // spill that was already there count as no new one.
        Frames(3);
        return Spills() > before;
    }

    /// Walks into it until it spills (a fair coin: 50 tries are plenty).
    bool BumpUntilSpill() {
        // With a fair coin, 50 misses in a row happen about once in 10^15 runs, so false here
        // means the bucket does not spill at all.
        for (int i = 0; i < 50; ++i)
            if (Bump()) return true;
        return false;
    }

    GameObject* m_Bucket = nullptr;
    KickOver* m_Prop = nullptr;
    Collider2D* m_Body = nullptr;
};

// For 400 fair tosses the standard deviation is sqrt(400 * 0.5 * 0.5) = 10, so the allowed 35 is
// three and a half deviations: 165 to 235 spills pass. A tighter limit would make the test fail by
// chance now and then.
TEST_F(KickOverTest, SpillsAboutEverySecondTime) {
    int spills = 0;
    constexpr int Walks = 400;
    for (int i = 0; i < Walks; ++i) {
        if (Bump()) {
            ++spills;
            // Calls the visibility handler directly instead of moving the camera 200 times.
            // Without it the first spill would block all later ones and the count would stay at 1.
            m_Prop->OnBecameInvisible();  // out of view and back: it may spill again
            Frames(1);
        }
    }
    EXPECT_NEAR(spills, Walks / 2, 35);
}

TEST_F(KickOverTest, SpillsOnceUntilItHasLeftTheView) {
    ASSERT_TRUE(BumpUntilSpill());
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action) << "he stumbles";
    EXPECT_FALSE(m_Prop->m_KickOver->ActiveSelf());
    EXPECT_TRUE(App::Instance().Audio().IsSoundPlaying(names::sound::WaterDown));
    // If the bucket could still spill, 30 more walks would almost surely show it: the chance of
    // missing it is 1 in 2^30. Each Bump puts the prince back in Control, so the state checked
    // below is what the last walk left.
    for (int i = 0; i < 30; ++i) Bump();
    EXPECT_EQ(Spills(), 1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control) << "no second stumble while the spill lies there";

    // This time the camera really moves away, so the engine's own visibility event has to reach
    // the prop. It must clear the spill, stand the bucket up again and empty the prop's reference
    // to the spill.
    LookAt(100);
    EXPECT_EQ(Spills(), 0);
    EXPECT_TRUE(m_Prop->m_KickOver->ActiveSelf());
    EXPECT_FALSE(m_Prop->m_Spill.Get());
    LookAt(0);
    EXPECT_TRUE(BumpUntilSpill()) << "back in view it can spill again";
    EXPECT_EQ(Spills(), 1);
}

// Reaching a second stumble is the point: a failed load must not leave the bucket believing that a
// spill lies there, which would block it until it left the view.
TEST_F(KickOverTest, AMissingSpillIsNamedAndDoesNotStopTheNextStumble) {
    std::filesystem::remove(m_Root + "/streaming/kickover.unity3d");
    int stumbles = 0;
    for (int i = 0; i < 50 && stumbles < 2; ++i) {
        m_Prince->m_State = PrinceState::Control;
        m_Prop->OnTriggerEnter2D(*m_Body);
        // Read before any frame passes, because the stumble begins inside the handler itself,
        // while the template is only found missing later. The wait after it gives the load time to
        // fail and be logged.
        if (m_Prince->m_State == PrinceState::Action) ++stumbles;
        Seconds(1.1);
    }
    EXPECT_EQ(stumbles, 2);
    EXPECT_TRUE(LogContains("template \"kickover\""));
    EXPECT_TRUE(m_Prop->m_KickOver->ActiveSelf()) << "the bucket still stands";
    EXPECT_EQ(Spills(), 0);
}

// The unmirrored spill belongs to a prince facing left; facing right gives a scale of -1 in x, and
// y stays 1. The direction has to be set before the walk that spills, and the spill cleared after
// it, or the second direction would find the bucket blocked.
TEST_F(KickOverTest, TheSpillRunsAwayFromThePrince) {
    for (float facing : {-1.0f, 1.0f}) {
        SCOPED_TRACE(facing > 0 ? "facing right" : "facing left");
        m_Prince->SetDirection({facing, 0, 0});
        ASSERT_TRUE(BumpUntilSpill());
        GameObject* spill = m_Prop->m_Spill.Get();
        ASSERT_NE(spill, nullptr);
        EXPECT_FLOAT_EQ(spill->LocalScale().x, facing > 0 ? -1.0f : 1.0f);
        EXPECT_FLOAT_EQ(spill->LocalScale().y, 1);
        m_Prop->OnBecameInvisible();
        Frames(1);
    }
}

TEST_F(KickOverTest, OnlyTheWalkingPrinceStumbles) {
    // Walking to a hot-spot or acting, the stumble's animation would give him control too soon.
    for (PrinceState state : {PrinceState::WalkTo, PrinceState::Action}) {
        // One quiet walk would prove nothing, since half of them are quiet anyway. A bucket that
        // ignored the state would get through 20 walks without a stumble only once in about a
        // million runs.
        for (int i = 0; i < 20; ++i) {
            m_Prince->m_State = state;
            m_Prop->OnTriggerEnter2D(*m_Body);
            Frames(2);
            EXPECT_EQ(m_Prince->m_State, state);
        }
    }
    EXPECT_EQ(Spills(), 0);
}

// Here the engine's physics has to report the contact, as the handler is not called by hand. A
// pass is 60 steps of 0.2, so 12 units: from x = -6 to 6 and back again on the next pass, which
// crosses the bucket at x = 3 and leaves its trigger on both sides. Each crossing is a new entry
// and so a new toss of the coin.
TEST_F(KickOverTest, WalkingIntoTheBucketIsNoticed) {
    m_PrinceGo->SetPosition({-6, 0, 0});
    bool spilled = false;
    // Back and forth through it, as a child would, until it tips.
    for (int pass = 0; pass < 20 && !spilled; ++pass) {
        for (int i = 0; i < 60 && !spilled; ++i) {
            m_Prince->m_State = PrinceState::Control;
            m_PrinceGo->Translate({(pass % 2 ? -0.2f : 0.2f), 0, 0});
            Frames(1);
            spilled = Spills() == 1;
        }
    }
    EXPECT_TRUE(spilled);
}

// ---------------------------------------------------------------- the wash hot-spot

struct ResetCase {
    PrinceState state;
    // True when leaving the view should set the hot-spot from Pressed to Disappear and show the
    // dirt again.
    bool rearms;
};

// Both conditions are needed together, so each case first stays a second with the horse in view
// and then moves the camera away. The horse's picture is 8.8 wide around x = 2, which puts it in
// view at camera 0 and out of it at 60.
TEST_F(StablePropsTest, HorseResetRearmsTheWashOnlyOffScreenWithThePrinceInControl) {
    const ResetCase cases[] = {
        {PrinceState::Control, true}, {PrinceState::WalkTo, false}, {PrinceState::Action, false}};
    auto roots = Spawn(json::parse(R"([
        {"name": "Horse", "position": [2, 0.6], "components": [
            {"type": "HorseReset", "m_ActionButton": "/HorseWash/Hotspot", "m_Dirty": "/Dirt"}]},
        {"name": "Dirt", "position": [2, 0.6], "active": false},
        {"name": "HorseWash", "position": [7, 0], "children": [
            {"name": "Hotspot", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]},
                                               {"type": "ActionButton", "m_ActionType": "HorseWash"}]}]}
    ])"));
    GivePicture(*roots[0], 8.8f, 6.4f);
    GameObject* dirt = roots[1];
    Frames(2);
    auto* button = GameObject::Find("HorseWash/Hotspot")->GetComponent<ActionButton>();
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(std::string("prince in ") + EnumToString(c.state));
        // Puts the dirt and the button back to how a finished wash leaves them, so that what the
        // case before changed cannot pass for this one's result.
        dirt->SetActive(false);
        button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = c.state;
        LookAt(0);
        Frames(60);
        EXPECT_EQ(button->m_ButtonState, ButtonState::Pressed) << "never while the horse is in view";
        LookAt(60);
        EXPECT_EQ(button->m_ButtonState, c.rearms ? ButtonState::Disappear : ButtonState::Pressed);
        EXPECT_EQ(dirt->ActiveSelf(), c.rearms);
    }
}

// ---------------------------------------------------------------- feeding and washing the horse

/// The template instance of that name under the prop (stand-ins are named after their template).
GameObject* InstanceUnder(GameObject& prop, const std::string& name) {
    // Returns the first live match, or null. The prop's child list keeps ownership, so the pointer
    // is good only until the instance is destroyed.
    for (const auto& child : prop.Children())
        if (child->Name() == name && !child->IsDestroying()) return child.get();
    return nullptr;
}

// The time is bracketed from the moment the eating horse appears: after 3.1 s nothing may have
// changed, and after 3.3 s everything must be back, which leaves only the end at about 3.2 s.
TEST_F(StablePropsTest, FeedingShowsTheEatingHorseForThreePointTwoSecondsThenGivesThePrinceBack) {
    GameObject* feed = Spawn(json::parse(R"([
        {"name": "HorseEat", "position": [1, 0], "components": [
            {"type": "HorseEat", "m_Horse": "/HorseEat/Horse", "m_ActionButton": "/HorseEat/Hotspot"}],
         "children": [
            {"name": "Horse"},
            {"name": "Hotspot", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]},
                                               {"type": "ActionButton", "m_ActionType": "HorseEat"}]}]}
    ])"))[0];
    Frames(2);
    GameObject* horse = GameObject::Find("HorseEat/Horse");
    auto* button = GameObject::Find("HorseEat/Hotspot")->GetComponent<ActionButton>();
    // ActionBegin is called without a press on the button, so the states such a press would have
    // left are set by hand. Without them the later change to Control and Disappear would not show.
    button->m_ButtonState = ButtonState::Pressed;
    m_Prince->m_State = PrinceState::Action;
    feed->GetComponent<HorseEat>()->ActionBegin();
    ASSERT_TRUE(RunUntil([&] { return InstanceUnder(*feed, "horseeat") != nullptr; }, 1));
    EXPECT_FALSE(horse->ActiveSelf()) << "the eating horse takes the standing one's place";
    EXPECT_FALSE(m_Prince->m_Renderer->Enabled());
    Seconds(3.1);
    EXPECT_FALSE(horse->ActiveSelf());
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
    EXPECT_EQ(button->m_ButtonState, ButtonState::Pressed);
    Seconds(0.2);
    EXPECT_TRUE(horse->ActiveSelf());
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
    EXPECT_EQ(button->m_ButtonState, ButtonState::Disappear);
    EXPECT_EQ(InstanceUnder(*feed, "horseeat"), nullptr);
}

// The prince brushes, steps 3.42 left, wets the brush, steps 2.57 further, the horse is washed
// for 3 s, and he carries the brush 5.99 back to the right and puts it down 1 s after arriving.
// He walks at 2 units a second.
TEST_F(StablePropsTest, WashingWalksItsStepsOnTime) {
    // Starting from x = 10 the prince walks to 6.58, then to 4.01, and back to 10, because 3.42 +
    // 2.57 = 5.99. At 2 units a second the three walks last 1.71 s, 1.285 s and 2.995 s.
    GameObject* wash = Spawn(json::parse(R"([
        {"name": "HorseWash", "position": [2, 0], "components": [
            {"type": "HorseWash", "m_Brush": "/HorseWash/Brush", "m_Horse": "/HorseWash/Horse",
             "m_Dirty": "/HorseWash/Dirt"}],
         "children": [{"name": "Brush"}, {"name": "Horse"}, {"name": "Dirt"}]}
    ])"))[0];
    Frames(2);
    GameObject* brush = GameObject::Find("HorseWash/Brush");
    GameObject* horse = GameObject::Find("HorseWash/Horse");
    GameObject* dirt = GameObject::Find("HorseWash/Dirt");
    m_PrinceGo->SetPosition({10, 0, 0});
    m_Prince->m_State = PrinceState::Action;
    wash->GetComponent<HorseWash>()->ActionBegin();
    ASSERT_TRUE(RunUntil([&] { return !brush->ActiveSelf(); }, 1)) << "he picks the brush up";
    // The clock starts in the frame in which the brush disappears, so any time spent before that
    // does not count against the steps below.
    const double start = Time::GameTime();
    const auto x = [&] { return m_PrinceGo->Position().x; };
    // Runs the next walk of the prince to its end and tells how far he went.
    const auto walk = [&](double startsWithin) {
        // A walk is a tween on the prince's object, so it is followed by the number of tweens
        // rising above zero and falling back. The place is noted before waiting, which still gives
        // the full distance if he stands until the tween starts. The checks are EXPECT because
        // gtest's ASSERT cannot be used in a function that returns a value.
        const float from = x();
        EXPECT_TRUE(RunUntil([&] { return Tween::Count(m_PrinceGo) > 0; }, startsWithin)) << "a walk starts";
        EXPECT_TRUE(RunUntil([&] { return Tween::Count(m_PrinceGo) == 0; }, 6)) << "and ends";
        return x() - from;
    };

    Seconds(1.15);
    EXPECT_FLOAT_EQ(x(), 10) << "brushing on the spot for 1.2 s";
    EXPECT_NEAR(walk(1), -3.42f, 1e-3f);
    // The walk ends 1.2 + 1.71 = 2.91 s after the brush was picked up. The next step is timed from
    // its own start, so small frame errors do not add up: 1.6 + 1.285 = 2.885 s for wetting the
    // brush and walking on.
    EXPECT_NEAR(Time::GameTime() - start, 1.2 + 3.42 / 2, 0.05);
    const double wet = Time::GameTime();
    EXPECT_NEAR(walk(2), -2.57f, 1e-3f);
    EXPECT_NEAR(Time::GameTime() - wet, 1.6 + 2.57 / 2, 0.05);

    GameObject* instance = InstanceUnder(*wash, "horsewash");
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->ActiveSelf()) << "the washing is shown";
    EXPECT_FALSE(horse->ActiveSelf());
    EXPECT_FALSE(dirt->ActiveSelf());
    EXPECT_FALSE(m_Prince->m_Renderer->Enabled());
    const double washing = Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return horse->ActiveSelf(); }, 4));
    EXPECT_NEAR(Time::GameTime() - washing, 3.0, 0.05);
    const double back = Time::GameTime();
    const float washedAt = x();  // he sets off back at once
    EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
    EXPECT_FALSE(dirt->ActiveSelf()) << "clean until the washing place has left the view";
    Frames(1);
    EXPECT_EQ(InstanceUnder(*wash, "horsewash"), nullptr);

    // The returned distance is not used: he set off before the frame above, so walk() starts
    // measuring a little late. The place noted when the horse came back gives the full 5.99.
    walk(0.1);
    EXPECT_NEAR(x() - washedAt, 5.99f, 1e-3f);
    EXPECT_NEAR(Time::GameTime() - back, 5.99 / 2, 0.05);
    Frames(1);
    EXPECT_EQ(m_Prince->m_Direction, Vector3::Left()) << "he turns to put the brush down";
    EXPECT_FALSE(brush->ActiveSelf());
    const double arrived = Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return brush->ActiveSelf(); }, 2));
    EXPECT_NEAR(Time::GameTime() - arrived, 1.0, 0.05);
    EXPECT_NE(m_Prince->m_State, PrinceState::Control) << "the wash itself gives the prince back through its animation";
}

// ---------------------------------------------------------------- a missing template

// A prop whose template cannot be had names it and hands the prince (and its hot-spot) back, with
// the horse and the brush where they were.
TEST_F(StablePropsTest, AMissingFeedOrWashTemplateIsNamedAndGivesThePrinceBack) {
    // Both props are called Prop, so one loop can serve them. They differ in their children:
    // feeding has a hot-spot but no brush, washing a brush but no hot-spot, which is why both are
    // looked up and checked only when present.
    const struct {
        const char* templ;
        const char* prop;
    } cases[] = {
        {"horseeat", R"([{"name": "Prop", "position": [1, 0], "components": [
            {"type": "HorseEat", "m_Horse": "/Prop/Horse", "m_ActionButton": "/Prop/Hotspot"}],
          "children": [{"name": "Horse"},
            {"name": "Hotspot", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]},
                                               {"type": "ActionButton", "m_ActionType": "HorseEat"}]}]}])"},
        {"horsewash", R"([{"name": "Prop", "position": [2, 0], "components": [
            {"type": "HorseWash", "m_Brush": "/Prop/Brush", "m_Horse": "/Prop/Horse", "m_Dirty": "/Prop/Dirt"}],
          "children": [{"name": "Brush"}, {"name": "Horse"}, {"name": "Dirt"}]}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ);
        std::filesystem::remove(m_Root + "/streaming/" + c.templ + ".unity3d");
        GameObject* prop = Spawn(json::parse(c.prop))[0];
        Frames(2);
        GameObject* hotspot = prop->FindChild("Hotspot");
        ActionButton* button = hotspot ? hotspot->GetComponent<ActionButton>() : nullptr;
        if (button) button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = PrinceState::Action;
        // Sent by name because the two cases hold different component types.
        prop->SendMessage("ActionBegin");
        EXPECT_TRUE(RunUntil([&] { return m_Prince->m_State == PrinceState::Control; }, 1));
        EXPECT_TRUE(LogContains(std::string("template \"") + c.templ + "\""));
        EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
        EXPECT_TRUE(prop->FindChild("Horse")->ActiveSelf());
        if (GameObject* brush = prop->FindChild("Brush")) {
            EXPECT_TRUE(brush->ActiveSelf());
        }
        if (button) {
            EXPECT_EQ(button->m_ButtonState, ButtonState::Disappear);
        }
        // Removed at once, before the next case spawns another root called Prop; with two of them,
        // paths such as /Prop/Horse could lead to the old one.
        GameObject::DestroyImmediate(prop);
    }
}

// ---------------------------------------------------------------- the mouse

class MouseTest : public StablePropsTest {
protected:
    void SetUp() override {
        StablePropsTest::SetUp();
        // The camera is moved away before the hole is spawned, so the mouse is not seen during
        // setup and each test chooses the moment at which its second starts to run.
        LookAt(60);
        m_Hole = Spawn(json::parse(R"([
            {"name": "MouseHole", "position": [2, -1.8], "components": [
                {"type": "Animator", "controller": "mouse"}, {"type": "STA_Mouse"}]}
        ])"),
                       json::parse(R"({"clips": {"still": {"length": 0.5}, "run": {"length": 2}},
                                       "controllers": {"mouse": {"states": [{"name": "Stop", "clip": "still"},
                                                                            {"name": "Idle", "clip": "run"}],
                                                                 "default": "Stop"}}})"))[0];
        GivePicture(*m_Hole, 2.2f, 1.6f);
        Frames(2);
        m_Animator = m_Hole->GetComponent<Animator>();
    }
    GameObject* m_Hole = nullptr;
    Animator* m_Animator = nullptr;
};

TEST_F(MouseTest, RunsOffOneSecondAfterItIsSeenWhileThePrinceFacesRight) {
    m_Prince->SetDirection({1, 0, 0});
    LookAt(0);
    // Checks at 0.9 s and 1.1 s enclose the one second. The run clip lasts 2 s, so the mouse is
    // still in Idle at the second check.
    Seconds(0.9);
    EXPECT_TRUE(m_Animator->IsInState(names::state::Stop));
    Seconds(0.2);
    EXPECT_TRUE(m_Animator->IsInState(names::state::Idle));
    LookAt(60);
    EXPECT_TRUE(m_Animator->IsInState(names::state::Stop)) << "back in its hole out of view";
}

TEST_F(MouseTest, StaysPutWhenThePrinceFacesLeftOrTurnsAway) {
    m_Prince->SetDirection({-1, 0, 0});
    LookAt(0);
    Seconds(2);
    EXPECT_TRUE(m_Animator->IsInState(names::state::Stop));
    LookAt(60);
    m_Prince->SetDirection({1, 0, 0});
    LookAt(0);
    // He turns away halfway through the second, and the check comes 1.5 s after the mouse was
    // seen. A mouse that looked at his direction only when it came into view would be running by
    // then.
    Seconds(0.5);
    m_Prince->SetDirection({-1, 0, 0});
    Seconds(1);
    EXPECT_TRUE(m_Animator->IsInState(names::state::Stop)) << "he turned away before it ran";
}

// ---------------------------------------------------------------- the window

TEST_F(StablePropsTest, WindowViewSlidesByFourHundredthsOfTheCameraOffset) {
    // The offset is measured from the window's own x = 10. With the camera at 40 it is 30, so the
    // view moves by 30 * 0.04 = 1.2 to 1.7; at -20 it moves to -0.7.
    auto roots = Spawn(json::parse(R"([
        {"name": "Window", "position": [10, 1.5], "components": [{"type": "STA_Window", "m_BGTra": "/Window/View"}],
         "children": [{"name": "View", "position": [0.5, 0.25, 3]}]}
    ])"));
    Frames(1);
    auto* window = roots[0]->GetComponent<STA_Window>();
    EXPECT_FLOAT_EQ(window->m_Factor, 0.04f);
    EXPECT_FLOAT_EQ(window->m_BGStartX, 0.5f);
    GameObject* view = roots[0]->FindChild("View");
    // The camera jumps back and forth on purpose: the place must follow from the start value each
    // time, and a slide that added up steps would drift.
    for (float cam : {10.0f, 40.0f, -20.0f, 13.5f}) {
        SCOPED_TRACE(cam);
        LookAt(cam);
        EXPECT_NEAR(window->m_CameraDelta, cam - 10, 1e-4);
        EXPECT_NEAR(view->LocalPosition().x, 0.5f + (cam - 10) * 0.04f, 1e-4);
        EXPECT_FLOAT_EQ(view->LocalPosition().y, 0.25f);
        // The view is spawned at z = 3, so this shows that sliding sets z to 0 while y keeps its
        // value.
        EXPECT_FLOAT_EQ(view->LocalPosition().z, 0);
    }
}

// ---------------------------------------------------------------- the broom

TEST_F(StablePropsTest, BroomFallsOncePerVisit) {
    // Both states play the same clip, as only the state's name is checked. The broom's trigger is
    // centred at (3, 0), the point the taps aim at.
    auto roots = Spawn(json::parse(R"([
        {"name": "Broom", "tag": "Prop", "position": [3, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 5.2]},
            {"type": "Animator", "controller": "broom"}, {"type": "Besom"}]}
    ])"),
                       json::parse(R"({"clips": {"pose": {"length": 0.5}},
                                       "controllers": {"broom": {"states": [{"name": "Stop", "clip": "pose"},
                                                                            {"name": "Idle", "clip": "pose"}],
                                                                 "default": "Stop"}}})"));
    GivePicture(*roots[0], 1.8f, 5.2f);
    Frames(2);
    auto* animator = roots[0]->GetComponent<Animator>();
    auto* collider = roots[0]->GetComponent<Collider2D>();
    // Worked out once for the camera at x = 0, so the point hits the broom only while the camera
    // is there. That is why the view goes back to 0 before the last tap.
    const Vector3 screen = Camera::Main()->WorldToScreenPoint({3, 0, 0});
    auto tap = [&] {
        // A frame passes between touching and letting go, so that the two phases arrive in
        // different frames, as with a real finger.
        Input::Get().Inject(0, TouchPhase::Began, {screen.x, screen.y});
        Frames(1);
        Input::Get().Inject(0, TouchPhase::Ended, {screen.x, screen.y});
        Frames(1);
    };
    MgrAudio& audio = App::Instance().Audio();
    tap();
    EXPECT_TRUE(animator->IsInState(names::state::Idle));
    // The switched-off collider is what marks this visit as used; it comes back on when the broom
    // leaves the view.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(audio.IsSoundPlaying(names::sound::WoodHit));
    EXPECT_FALSE(audio.IsSoundPlaying(names::sound::GrassDown));
    Seconds(0.5);
    EXPECT_TRUE(audio.IsSoundPlaying(names::sound::GrassDown));
    Seconds(1);
    animator->Play(names::state::Stop);  // as if it were standing again, to see a second tap do nothing
    tap();
    EXPECT_TRUE(animator->IsInState(names::state::Stop)) << "a second tap in the same visit is ignored";
    LookAt(60);
    EXPECT_TRUE(collider->Enabled());
    LookAt(0);
    tap();
    EXPECT_TRUE(animator->IsInState(names::state::Idle)) << "after leaving the view it reacts again";
}

// ---------------------------------------------------------------- the horse's eye

TEST_F(StablePropsTest, HorseEyeBlinksAtStartAndThenEveryFiveToEightSeconds) {
    // A small atlas of five eye pictures, as the cooked art has them.
    WriteFile("art/horse/.keep", "");
    // The pictures are blank and all alike, because the test tells them apart by name. The folder
    // has to exist first, since saving a PNG does not create it.
    for (int i = 0; i < 5; ++i) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (m_Root + "/art/horse/eye_0" + std::to_string(i) + ".png").c_str());
        SDL_FreeSurface(s);
    }
    // Done after the pictures are written and before the eye is spawned, so that the horse atlas
    // is looked up with them in place.
    Atlas::Forget();
    GameObject* eye = Spawn(json::parse(R"([
        {"name": "Eye", "components": [
            {"type": "UISprite", "atlas": "horse", "spriteName": "eye_00"}, {"type": "SpriteRenderer"},
            {"type": "HorseEye", "m_Prefix": "eye_", "m_AutoPlay": false, "m_LastFrameType": "FirstFrame",
             "m_DefaultDelta": 0.06}]}
    ])"))[0];
    auto* picture = eye->GetComponent<SpriteRenderer>();
    std::vector<std::string> seen;
    std::vector<double> blinks;  // game times at which the eye began to close
    std::string last = "horse/eye_00";
    // Thirty seconds at 60 frames a second. The names seen are kept for the first 30 frames only,
    // and only when they change, so that half second must hold the whole first blink. A blink
    // counts from the frame in which the open picture, eye_00, is left.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        const std::string now = picture->Sprite();
        if (frame < 30 && (seen.empty() || seen.back() != now)) seen.push_back(now);
        if (last == "horse/eye_00" && now != last) blinks.push_back(frame / 60.0);
        last = now;
    }
    const std::vector<std::string> once = {"horse/eye_00", "horse/eye_01", "horse/eye_02",
                                           "horse/eye_03", "horse/eye_04", "horse/eye_00"};
    // Checked before the resize below, which would otherwise fill a short list with empty names.
    ASSERT_GE(seen.size(), once.size());
    seen.resize(once.size());  // the first repeat may follow at once: it starts 0 to 8 s in
    EXPECT_EQ(seen, once) << "one blink as it starts, ending open";
    // Even the slowest eye manages four: one at the start, one by 8.1 s, and two more at most 8.5
    // s apart, the last at 25.1 s of the 30.
    ASSERT_GE(blinks.size(), 4u);
    EXPECT_LT(blinks[1], 8.1) << "the first repeat comes within the longest interval";
    // Starts at 2 because the gap between the first blink and the first repeat may be shorter than
    // 5 s. The limits allow three frames of rounding below and half a second above.
    for (std::size_t i = 2; i < blinks.size(); ++i) {
        EXPECT_GE(blinks[i] - blinks[i - 1], 5.0 - 0.05);
        EXPECT_LE(blinks[i] - blinks[i - 1], 8.0 + 0.5);
    }
}

// ---------------------------------------------------------------- the rocking horse

TEST(WoodenHorseCreak, PitchAndVolumeFollowTheAngularSpeed) {
    // The sign of the speed does not matter: pitch is 0.6 + |omega| / 1000 and volume 0.3 +
    // |omega| / 400. At -400 that gives 1.0 and 1.3, so the volume is not capped at 1.
    const struct {
        float omega, pitch, volume;
    } cases[] = {{0, 0.6f, 0.3f}, {5, 0.605f, 0.3125f}, {-5, 0.605f, 0.3125f}, {100, 0.7f, 0.55f}, {-400, 1.0f, 1.3f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(WoodenHorse::PitchFor(c.omega), c.pitch) << c.omega;
        EXPECT_FLOAT_EQ(WoodenHorse::VolumeFor(c.omega), c.volume) << c.omega;
    }
}

TEST_F(StablePropsTest, RockingHorseRocksWhenPressedAndCreaksWhileFast) {
    // The lower points form the curved rocker. Its lowest one is 2 below the centre at y = -0.6,
    // so at -2.6, exactly the top of the floor: the horse starts standing on it and does not drop.
    auto horse = Spawn(json::parse(R"([
        {"name": "RockingHorse", "tag": "Prop", "position": [-3, -0.6], "components": [
            {"type": "Rigidbody2D", "mass": 0.5, "angularDrag": 0.3},
            {"type": "PolygonCollider2D", "friction": 1, "points": [
                [-2.4, -1.53], [-1.6, -1.8], [-0.8, -1.95], [0, -2], [0.8, -1.95], [1.6, -1.8], [2.4, -1.53],
                [2.4, 1.8], [-2.4, 1.8]]},
            {"type": "WoodenHorse"}]}
    ])"))[0];
    Seconds(1.5);
    auto* wooden = horse->GetComponent<WoodenHorse>();
    auto* body = horse->GetComponent<Rigidbody2D>();
    MgrAudio& audio = App::Instance().Audio();
    // The spawned document gives no centre of mass, so these values come from the prop.
    EXPECT_FLOAT_EQ(body->CenterOfMass().x, 0);
    EXPECT_FLOAT_EQ(body->CenterOfMass().y, -0.3f);
    EXPECT_FALSE(audio.IsSoundPlaying(names::sound::ShakeLoop)) << "standing still it is quiet";

    horse->Translate({0.3f, 0, 0});
    wooden->OnPress(1);
    EXPECT_FLOAT_EQ(horse->LocalPosition().x, wooden->m_StartLocalPosition.x) << "a press puts it back first";
    float fastest = 0;
    bool creaked = false;
    // Stops at the first creaking frame, within half a second, so the checks that follow see the
    // first swing before it turns back. The fastest speed is kept for the failure message.
    for (int i = 0; i < 30 && !creaked; ++i) {
        Frames(1);
        fastest = std::max(fastest, std::fabs(body->AngularVelocity()));
        creaked = audio.IsSoundPlaying(names::sound::ShakeLoop);
    }
    ASSERT_TRUE(creaked) << "fastest swing " << fastest << " deg/s";
    EXPECT_LT(body->AngularVelocity(), 0) << "pushed from the left, it tips clockwise first";
    AudioSource* source = wooden->m_Source.Get();
    ASSERT_NE(source, nullptr);
    // Pitch and volume come from one angular speed, above the creak threshold.
    const float omega = (source->Pitch() - 0.6f) * 1000;
    // The speed was worked back from the pitch: 0.605 would mean 5 deg/s. It is not compared with
    // the body's speed, which may have changed since the sound was last set.
    EXPECT_GT(omega, 5.0f) << "it creaks only above 5 deg/s";
    EXPECT_NEAR(source->Volume(), omega / 400 + 0.3f, 1e-4);
    wooden->OnPress(0);  // a release does nothing
    Seconds(6);
    EXPECT_LT(std::fabs(body->AngularVelocity()), 30) << "it settles";
}

}  // namespace
}  // namespace pc
