/*
 * Plays through the bedroom's props, the wardrobe, window, bed and wash, and the prince's changes
 * of outfit, checking state just before and just after each timed step. BedroomTest lays out the
 * whole room from JSON, keeps pointers to its parts and lets Arrive imitate a tapped hot-spot. The
 * props meet in the prince: they put him in Action, may hide him, and give him back through an
 * outfit, a message or a failed load. WashTest adds a real wash template and starts the wash in
 * its SetUp, so its tests begin with the wash already running.
 */
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "rooms/RoomFixture.h"
#include "rooms/bedroom/BED_Cloth.h"
#include "rooms/bedroom/BED_Prince.h"
#include "rooms/bedroom/Bed.h"
#include "rooms/bedroom/Cat.h"
#include "rooms/bedroom/EndCloth.h"
#include "rooms/bedroom/Wash.h"
#include "rooms/bedroom/Window.h"

namespace pc {
namespace {

using nlohmann::json;

// Clips long enough to watch; states named as the bedroom's content names them.
const char* kSections = R"({
  "clips": {
    "still": {"length": 1},
    "loop": {"length": 1, "loop": true},
    "cat_appear": {"length": 2, "curves": [{"property": "position.x", "keys": [[0, 5], [1, 1]]}]}
  },
  "controllers": {
    "prince": {"parameters": [{"name": "Walk", "type": "bool"}, {"name": "Cloth", "type": "float"}],
               "states": [{"name": "Idle", "clip": "loop"}, {"name": "Walk", "clip": "loop"},
                          {"name": "GoToBed", "clip": "still"}, {"name": "WakeUp", "clip": "still"},
                          {"name": "OpenWindow", "clip": "still"}, {"name": "CloseWindow", "clip": "still"}]},
    "window": {"states": [{"name": "Rest", "clip": "still"}, {"name": "Open", "clip": "still"}, {"name": "Close", "clip": "still"}]},
    "bird": {"states": [{"name": "Idle", "clip": "loop"}, {"name": "Bird", "clip": "still"}]},
    "cat": {"states": [{"name": "Idle", "clip": "loop"}, {"name": "Appear", "clip": "cat_appear"}]},
    "door": {"states": [{"name": "Idle", "clip": "loop"}, {"name": "Open", "clip": "still"}]}
  }
})";

/// The bedroom laid out as its scene lays it out, with stand-in templates (the fixture's empty
/// objects named after each template) unless a test writes a real one.
class BedroomTest : public test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // Fields such as m_Window link objects by their path, so renaming an object here breaks
        // those links as well as the GameObject::Find calls in the tests.
        SpawnRoom("MS_BED", 59.07f, StandingPrince("BED_Prince", "prince"), json::parse(R"([
            {"name": "Window", "components": [{"type": "Window", "m_WindowAnimator": "/Window/Picture", "m_ActionButton": "/Window/Hotspot"}],
             "children": [{"name": "Picture", "components": [{"type": "Animator", "controller": "window"}]},
                          {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Window"}]}]},
            {"name": "Bird", "components": [{"type": "Animator", "controller": "bird"}]},
            {"name": "Cat", "position": [5, -1.3], "scale": [-1, 1], "components": [{"type": "Animator", "controller": "cat"}, {"type": "Cat"}]},
            {"name": "Bed", "components": [{"type": "Bed", "m_Bird": "/Bird", "m_Cat": "/Cat", "m_ActionButton": "/Bed/Hotspot", "m_Window": "/Window"}],
             "children": [{"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Sleep"}]}]},
            {"name": "Wash", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 5]},
                                            {"type": "Wash", "m_WashOrg": "/Wash/Basin", "m_ActionButton": "/Wash/Hotspot"}],
             "children": [{"name": "Basin"}, {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Wash"}]}]},
            {"name": "Wardrobe", "components": [{"type": "BED_Cloth", "m_Close": "/Wardrobe/Close", "m_Open": "/Wardrobe/Open",
                                                 "m_OutPos": "/Wardrobe/OutPos", "m_ActionButton": "/Wardrobe/Hotspot"}],
             "children": [{"name": "Close"}, {"name": "Open", "components": [{"type": "Animator", "controller": "door"}]},
                          {"name": "OutPos", "position": [-2, 0]},
                          {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Cloth"}]}]}
        ])"),
                  json::parse(kSections));
        // The sleep test asks whether this sound is playing, so there has to be a file for it.
        WriteSound(names::sound::SnoringLoop, 0.5);
        Frames(2);
        m_Prince = m_PrinceGo->GetComponent<BED_Prince>();
        m_Bed = GameObject::Find("Bed")->GetComponent<Bed>();
        m_Window = GameObject::Find("Window")->GetComponent<Window>();
        m_Wash = GameObject::Find("Wash")->GetComponent<Wash>();
        m_Wardrobe = GameObject::Find("Wardrobe")->GetComponent<BED_Cloth>();
    }

    // Relies on each tappable prop having a child named "Hotspot".
    static ActionButton* Button(const std::string& prop) {
        return GameObject::Find(prop)->FindChild("Hotspot")->GetComponent<ActionButton>();
    }
    static Animator* AnimatorOf(const std::string& path) { return GameObject::Find(path)->GetComponent<Animator>(); }
    /// As when the hot-spot was tapped and the prince has arrived.
    void Arrive(ActionType action, const std::string& prop) {
        Button(prop)->m_ButtonState = ButtonState::Pressed;
        GameObject* target = GameObject::Find(prop);
        // Two signals are given: the message goes to the prop alone, the event to whoever listens
        // to OnAction. Tests that call ActionBegin on a component directly give only the first.
        target->SendMessage("ActionBegin");
        ActionButton::OnAction().Invoke("test", action, target);
    }
    static bool IsPlaying(const char* sound) { return App::Instance().Audio().IsSoundPlaying(sound); }
    // A template may come some frames after it was asked for. Tests wait here first and count
    // their times from the moment the instance shows, not from the call.
    bool WaitForInstance(GameObject& parent, const std::string& name) {
        return RunUntil([&] { return Instances(parent, name) > 0; }, 2);
    }

    BED_Prince* m_Prince = nullptr;
    Bed* m_Bed = nullptr;
    Window* m_Window = nullptr;
    Wash* m_Wash = nullptr;
    BED_Cloth* m_Wardrobe = nullptr;
};

// ---------------------------------------------------------------- outfits

TEST_F(BedroomTest, SetClothWritesTheOutfitOverFiveToTheAnimator) {
    // The parameter is the outfit's number over five: Cloth3 gives 3 / 5 = 0.6. Cloth0 stands last
    // because he already wears it at the start, and setting a worn outfit does nothing.
    const struct {
        ClothKind cloth;
        float parameter;
    } cases[] = {{ClothKind::Cloth2, 0.4f},
                 {ClothKind::Cloth3, 0.6f},
                 {ClothKind::Cloth4, 0.8f},
                 {ClothKind::Cloth1, 0.2f},
                 {ClothKind::Cloth0, 0.0f}};
    for (const auto& c : cases) {
        m_Prince->SetCloth(c.cloth);
        EXPECT_EQ(m_Prince->m_Cloth, c.cloth);
        EXPECT_FLOAT_EQ(m_Prince->m_Animator->GetFloat("Cloth"), c.parameter) << EnumToString(c.cloth);
    }
}

TEST_F(BedroomTest, TheEntryOutfitRearmsTheWashOnlyWhenItIsAChange) {
    ActionButton* wash = Button("Wash");
    wash->m_ButtonState = ButtonState::Pressed;
    m_Prince->SetCloth(ClothKind::Cloth0);  // already worn: nothing at all
    EXPECT_EQ(wash->m_ButtonState, ButtonState::Pressed);
    // A change to another outfit does not touch the wash. It also makes the next Cloth0 a real
    // change, which is what re-arms it.
    m_Prince->SetCloth(ClothKind::Cloth3);
    EXPECT_EQ(wash->m_ButtonState, ButtonState::Pressed);
    m_Prince->SetCloth(ClothKind::Cloth0);
    EXPECT_EQ(wash->m_ButtonState, ButtonState::Disappear);
}

TEST_F(BedroomTest, TheWashedOutfitGivesTheHiddenPrinceBack) {
    // Puts him by hand into the state the wash leaves him in. Setting Cloth1 must then return
    // state, picture and collider on its own, without any wash running.
    m_Prince->m_State = PrinceState::Action;
    m_Prince->Forbid();
    m_Prince->SetCloth(ClothKind::Cloth1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
    EXPECT_TRUE(m_PrinceGo->GetComponent<Collider2D>()->Enabled());
}

TEST_F(BedroomTest, ChangeClothSetsAt04ControlAt12AndContinuesAt14) {
    for (bool withContinuation : {false, true}) {
        SCOPED_TRACE(withContinuation ? "with a continuation" : "without one");
        // Each round ends in Cloth0, so the old outfit has to be put on again for the change to be
        // seen.
        m_Prince->SetCloth(ClothKind::Cloth3);
        m_Prince->m_State = PrinceState::Control;
        int continued = 0;
        m_Prince->ChangeCloth(ClothKind::Cloth0,
                              withContinuation ? std::function<void()>([&] { ++continued; }) : nullptr);
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
        ASSERT_TRUE(WaitForInstance(*m_PrinceGo, names::templ::ChangeEffect));
        // Counted from the appearance of the effect, the checks fall 0.02 s before and after each
        // step: 0.38 and 0.42, 1.18 and 1.22, 1.38 and 1.42. Waits added in between would shift
        // all the later ones.
        Seconds(0.38);
        EXPECT_EQ(m_Prince->m_Cloth, ClothKind::Cloth3);
        Seconds(0.04);
        EXPECT_EQ(m_Prince->m_Cloth, ClothKind::Cloth0);
        Seconds(0.76);  // 1.18 s
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
        Seconds(0.04);  // 1.22 s
        // A continuation keeps him in Action at this step, so control is not handed back before
        // the callback has run at 1.4 s.
        EXPECT_EQ(m_Prince->m_State, withContinuation ? PrinceState::Action : PrinceState::Control);
        Seconds(0.16);  // 1.38 s
        EXPECT_EQ(continued, 0);
        EXPECT_EQ(Instances(*m_PrinceGo, names::templ::ChangeEffect), 1);
        Seconds(0.04);  // 1.42 s
        EXPECT_EQ(continued, withContinuation ? 1 : 0);
        Frames(1);
        EXPECT_EQ(Instances(*m_PrinceGo, names::templ::ChangeEffect), 0);
    }
}

TEST_F(BedroomTest, AMissingChangeEffectStillChangesAndGivesControlBack) {
    WriteFile("streaming/changeeffect.unity3d", "{ not a bundle");
    m_Prince->SetCloth(ClothKind::Cloth2);
    m_Prince->ChangeCloth(ClothKind::Cloth0, nullptr);
    // No effect ever appears to count from, so this wait runs from the call and has to cover the
    // failed load as well as the change.
    Seconds(3.1);
    EXPECT_EQ(m_Prince->m_Cloth, ClothKind::Cloth0);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
}

// ---------------------------------------------------------------- wardrobe

TEST_F(BedroomTest, TheWardrobeNeverGivesTheOutfitHeWears) {
    for (ClothKind start :
         {ClothKind::Cloth0, ClothKind::Cloth1, ClothKind::Cloth2, ClothKind::Cloth3, ClothKind::Cloth4}) {
        SCOPED_TRACE(EnumToString(start));
        std::set<ClothKind> seen;
        // The outfit is drawn at random, so twelve uses give each permitted one many chances to
        // enter the set.
        for (int use = 0; use < 12; ++use) {
            m_Prince->SetCloth(ClothKind::Cloth0);
            m_Prince->SetCloth(start);
            m_Wardrobe->ActionBegin();
            // entercloth, 2 s, "kitchen", 1.5 s, then the outfit's template puts it on.
            ASSERT_TRUE(RunUntil([&] { return m_Prince->m_Cloth != start; }, 4.5));
            // The wardrobe offers outfits 2 to 4; the entry outfit and the washed one never come
            // out of it.
            EXPECT_GE(static_cast<int>(m_Prince->m_Cloth), 2);
            EXPECT_LE(static_cast<int>(m_Prince->m_Cloth), 4);
            seen.insert(m_Prince->m_Cloth);
            Seconds(3.2);  // the doors open again
        }
        // From Cloth0 or Cloth1 all of 2, 3 and 4 are possible, which makes three. From Cloth3
        // only 2 and 4 remain, which makes two.
        EXPECT_EQ(seen.size(), static_cast<int>(start) < 2 ? 3u : 2u);
    }
}

TEST_F(BedroomTest, TheWardrobeChainStepsAfterTwoAndOneAndAHalfSeconds) {
    GameObject& wardrobe = m_Wardrobe->Owner();
    GameObject* close = m_Wardrobe->m_Close.Get();
    // m_Close refers to an object but m_Open to the Animator on one, hence the step through
    // Owner().
    GameObject& open = m_Wardrobe->m_Open->Owner();
    m_Wardrobe->ActionBegin();
    // He starts in Cloth0, and the template's name ends in the number of that outfit.
    ASSERT_TRUE(WaitForInstance(wardrobe, "entercloth0"));
    EXPECT_FALSE(m_Prince->m_Renderer->Enabled());
    EXPECT_FALSE(open.ActiveSelf());
    // Just short of the 2 s step; "kitchen" must then replace this instance.
    Seconds(1.95);
    EXPECT_EQ(Instances(wardrobe, "entercloth0"), 1);
    ASSERT_TRUE(WaitForInstance(wardrobe, "kitchen"));
    EXPECT_EQ(Instances(wardrobe, "entercloth0"), 0);
    EXPECT_FALSE(close->ActiveSelf());
    // 1.45 s is just short of the 1.5 s step, and the wait after it allows up to 1.95 s. The
    // closed door is hidden for the whole of "kitchen" and comes back together with the new
    // outfit.
    Seconds(1.45);
    EXPECT_FALSE(close->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return m_Prince->m_Cloth != ClothKind::Cloth0; }, 0.5));
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_EQ(Instances(wardrobe, "kitchen"), 0);
    // The outfit is random, so the template's name is built from whatever he ended up wearing.
    const std::string dressed = "cloth" + std::to_string(static_cast<int>(m_Prince->m_Cloth));
    EXPECT_EQ(Instances(wardrobe, dressed), 1);
    // The open door returns between 2.9 and 3.1 s after he was dressed, well after the closed one.
    Seconds(2.9);
    EXPECT_FALSE(open.ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(open.ActiveSelf());
}

TEST_F(BedroomTest, ResetOpenDoorRestartsOnlyAShownDoor) {
    Animator* door = m_Wardrobe->m_Open.Get();
    m_Wardrobe->ResetOpenDoor();
    EXPECT_EQ(door->CurrentStateName(), "Open");
    // Put into a known state while still shown and then hidden: if the next call played "Open" on
    // a hidden door, the last check would see it.
    door->Play("Idle");
    door->Owner().SetActive(false);
    m_Wardrobe->ResetOpenDoor();
    EXPECT_EQ(door->CurrentStateName(), "Idle");
}

TEST_F(BedroomTest, AMissingDressingTemplateGivesThePrinceAndTheHotspotBack) {
    // Only the second template of the chain is spoiled, so the failure comes when the prince is
    // already hidden and the first step has run.
    WriteFile("streaming/kitchen.unity3d", "{}");
    m_Prince->m_State = PrinceState::Action;
    Button("Wardrobe")->m_ButtonState = ButtonState::Pressed;
    m_Wardrobe->ActionBegin();
    // 2.2 s for the first step and its load, then the same 3.1 s that the missing change effect is
    // given.
    Seconds(2.2 + 3.1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
    EXPECT_EQ(Button("Wardrobe")->m_ButtonState, ButtonState::Disappear);
    EXPECT_TRUE(m_Wardrobe->m_Close->ActiveSelf());
    EXPECT_TRUE(m_Wardrobe->m_Open->Owner().ActiveSelf());
}

TEST_F(BedroomTest, TheDressedPrinceWalksOutAtFourAndIsBackAfterAThirdOfASecond) {
    GameObject& wardrobe = m_Wardrobe->Owner();
    // The dressed template is made by hand, without an Animator, so the test itself decides when
    // PrinceMove and PrinceActionEnd arrive.
    auto instance = Spawn(json::parse(R"([{"name": "cloth3", "components": [{"type": "EndCloth"}]}])"));
    instance[0]->SetParent(&wardrobe, false);
    m_Prince->m_State = PrinceState::Action;
    m_Prince->Forbid();
    m_Wardrobe->m_Open->Owner().SetActive(false);
    Button("Wardrobe")->m_ButtonState = ButtonState::Pressed;
    Frames(1);
    instance[0]->SendMessage("PrinceMove");
    EXPECT_EQ(m_Prince->GetDirection(), Vector3::Left());
    // From x = 0 to the out position at x = -2: half a second at 4 units a second.
    Seconds(0.45);
    // 0.45 s at 4 units a second is 1.8, so he should be near -1.8 and still short of -1.95.
    EXPECT_GT(m_PrinceGo->Position().x, -2 + 0.05f);
    // 0.55 s would carry him 2.2 units, to -2.2; the exact -2 below shows that he stops at the out
    // position.
    Seconds(0.1);
    EXPECT_FLOAT_EQ(m_PrinceGo->Position().x, -2);
    instance[0]->SendMessage("PrinceActionEnd");
    EXPECT_EQ(Button("Wardrobe")->m_ButtonState, ButtonState::Disappear);
    EXPECT_TRUE(m_Wardrobe->m_Open->Owner().ActiveSelf());
    // The hot-spot and the door came back with the message itself. Control and his picture follow
    // between 0.28 and 0.32 s later, and the instance stays until then.
    Seconds(0.28);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
    EXPECT_EQ(RoomFixture::Instances(wardrobe, "cloth3"), 1);
    Seconds(0.04);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
    Frames(1);
    EXPECT_EQ(RoomFixture::Instances(wardrobe, "cloth3"), 0);
}

// ---------------------------------------------------------------- window

TEST_F(BedroomTest, TheWindowTogglesAfter07AndTwoUsesGiveItsFirstStateBack) {
    Animator* picture = m_Window->m_WindowAnimator.Get();
    // The window's Animator is kept switched off until the first real change, so an enabled one
    // serves below as the sign that something was played.
    EXPECT_FALSE(picture->Enabled());
    EXPECT_EQ(m_Window->GetState(), WindowState::Open);
    const struct {
        WindowState after;
        const char* princeState;
    } uses[] = {{WindowState::Close, "CloseWindow"}, {WindowState::Open, "OpenWindow"}};
    for (const auto& use : uses) {
        // The window does not have to be what frees him; each use simply starts from Control.
        m_Prince->m_State = PrinceState::Control;
        Arrive(ActionType::Window, "Window");
        EXPECT_EQ(m_Prince->m_Animator->CurrentStateName(), use.princeState);
        EXPECT_EQ(m_Prince->GetDirection(), Vector3::Right());
        // 0.68 s and then 0.72 s, on either side of 0.7 s. His own clip starts at once, while the
        // window and its hot-spot follow at that step.
        Seconds(0.68);
        EXPECT_NE(m_Window->GetState(), use.after);
        EXPECT_EQ(Button("Window")->m_ButtonState, ButtonState::Pressed);
        Seconds(0.04);
        EXPECT_EQ(m_Window->GetState(), use.after);
        EXPECT_EQ(Button("Window")->m_ButtonState, ButtonState::Disappear);
        EXPECT_TRUE(picture->Enabled());
        // The controller's states carry the names of the enum values, so the text of the new state
        // is also the name of the clip's state.
        EXPECT_EQ(picture->CurrentStateName(), EnumToString(use.after));
    }
}

TEST_F(BedroomTest, SetStateWithTheCurrentStateLeavesTheWindowAlone) {
    // The window starts in Open, so this is no change. A real one would have switched the Animator
    // on.
    m_Window->SetState(WindowState::Open);
    EXPECT_FALSE(m_Window->m_WindowAnimator->Enabled());
}

// ---------------------------------------------------------------- sleep

TEST_F(BedroomTest, SleepBringsTheCatWithTheWindowOrTheBirdAndWakesHimUp) {
    int cats = 0;
    int birds = 0;
    // Several seeds are used so that both kinds of visit occur; the two counts after the loop make
    // sure that neither branch went untested.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        // Written straight into the field, because SetState would enable the Animator and play the
        // closing, and the round needs a window at rest.
        m_Window->m_WindowState = WindowState::Close;
        m_Window->m_WindowAnimator->SetEnabled(false);
        AnimatorOf("Bird")->Play("Idle");
        AnimatorOf("Cat")->Play("Idle");
        m_Prince->m_State = PrinceState::Control;
        // 60 is the order he must get back after waking; in bed he is drawn at 25.
        m_Prince->m_Renderer->SetSortingOrder(60);
        Arrive(ActionType::Sleep, "Bed");
        const double start = Time::GameTime();
        EXPECT_EQ(m_Prince->m_Animator->CurrentStateName(), "GoToBed");
        EXPECT_EQ(m_Prince->m_Renderer->SortingOrder(), 25);
        // One random draw decides both the visitor and the waking: from 0.5 up the cat comes,
        // below it the bird, and he wakes v + 0.5 s after the visit. With v = 0.7 that is the cat,
        // and waking 1.2 s later.
        const float v = m_Bed->m_SleepDraw;
        ASSERT_GE(v, 0.0f);
        // The snoring starts between 1.75 and 1.85 s after he lay down.
        Seconds(1.75);
        EXPECT_FALSE(IsPlaying(names::sound::SnoringLoop));
        Seconds(0.1);
        EXPECT_TRUE(IsPlaying(names::sound::SnoringLoop));
        Seconds(0.25);  // 2.1 s
        // The window opens 1 or 2 whole seconds in, only for the cat.
        if (v >= 0.5f) {
            EXPECT_EQ(m_Window->GetState(), WindowState::Open);
            EXPECT_EQ(m_Window->m_WindowAnimator->CurrentStateName(), "Open");
            // Opened at 1 s: 1.1 s into its one-second clip; at 2 s: 0.1 s in.
            const float t = m_Window->m_WindowAnimator->NormalizedTime();
            EXPECT_TRUE((t > 1.05f && t < 1.15f) || (t > 0.05f && t < 0.15f)) << t;
        } else {
            // For the bird the window stays shut.
            EXPECT_EQ(m_Window->GetState(), WindowState::Close);
        }
        // 2.1 s have passed, so 8 more reach 10.1 s, beyond the latest visit at 9 s.
        ASSERT_TRUE(RunUntil(
            [] {
                return AnimatorOf("Bird")->CurrentStateName() == "Bird" ||
                       AnimatorOf("Cat")->CurrentStateName() == "Appear";
            },
            8));
        const double visit = Time::GameTime() - start;  // whole seconds from 5 to 9
        EXPECT_GE(visit, 5 - 0.05);
        EXPECT_LE(visit, 9 + 0.05);
        // The visit falls on a whole second; the 0.05 allows for the frame step.
        EXPECT_NEAR(visit, std::round(visit), 0.05);
        const bool cat = AnimatorOf("Cat")->CurrentStateName() == "Appear";
        EXPECT_EQ(cat, v >= 0.5f);
        cat ? ++cats : ++birds;
        if (cat) {
            // The cat is spawned mirrored, with an x scale of -1, and its clip moves only
            // position.x, so its appearance must not turn it round.
            EXPECT_FLOAT_EQ(GameObject::Find("Cat")->LocalScale().x, -1);
        }
        // The hot-spot is already re-armed at the visit, while he is still in bed and in Action.
        EXPECT_EQ(Button("Bed")->m_ButtonState, ButtonState::Disappear);
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
        // 0.05 s before and then 0.05 s after the expected waking.
        Seconds(v + 0.5 - 0.05);
        EXPECT_NE(m_Prince->m_Animator->CurrentStateName(), "WakeUp");
        Seconds(0.1);
        EXPECT_EQ(m_Prince->m_Animator->CurrentStateName(), "WakeUp");
        EXPECT_FALSE(IsPlaying(names::sound::SnoringLoop));
        // The waking was checked 0.05 s late, so these checks fall 1.45 and 1.6 s after it: the
        // old order returns at about 1.5 s.
        Seconds(1.4);
        EXPECT_EQ(m_Prince->m_Renderer->SortingOrder(), 25);
        Seconds(0.15);
        EXPECT_EQ(m_Prince->m_Renderer->SortingOrder(), 60);
    }
    EXPECT_GT(cats, 0);
    EXPECT_GT(birds, 0);
}

// ---------------------------------------------------------------- wash

class WashTest : public BedroomTest {
protected:
    void SetUp() override {
        BedroomTest::SetUp();
        // A wash whose Enter loops every second and whose Disturb lasts one second.
        json bundle = {
            {"format", 1},
            {"assets",
             {{"wash", {{"name", "wash"}, {"components", {{{"type", "Animator"}, {"controller", "wash"}}}}}}}},
            {"clips", {{"enter", {{"length", 1}, {"loop", true}}}, {"once", {{"length", 1}}}}},
            {"controllers",
             {{"wash",
               {{"states",
                 {{{"name", "Enter"}, {"clip", "enter"}},
                  {{"name", "Disturb"}, {"clip", "once"}},
                  {{"name", "End"}, {"clip", "once"}}}}}}}}};
        WriteFile("streaming/wash.unity3d", bundle.dump());
        m_Prince->m_State = PrinceState::Action;
        Button("Wash")->m_ButtonState = ButtonState::Pressed;
        Arrive(ActionType::Wash, "Wash");
        EXPECT_EQ(m_Prince->GetDirection(), Vector3::Left());
        EXPECT_TRUE(RunUntil([&] { return m_Wash->m_WashAnim.Get() != nullptr; }, 2));
        // Taken once the template's Animator is there, so the 15 s are measured from the start of
        // the wash and not from the tap.
        m_Start = Time::GameTime();
    }
    Animator* Anim() const { return m_Wash->m_WashAnim.Get(); }
    // The basin is hidden for as long as the wash runs, so its return marks the end.
    bool Ended() const { return m_Wash->m_WashOrg->ActiveSelf(); }
    double m_Start = 0;
};

TEST_F(WashTest, TheWashHidesThePrinceAndTakesTapsOnItsCollider) {
    EXPECT_FALSE(m_Prince->m_Renderer->Enabled());
    EXPECT_FALSE(m_Wash->m_WashOrg->ActiveSelf());
    EXPECT_TRUE(m_Wash->GetComponent<Collider2D>()->Enabled());
    EXPECT_FLOAT_EQ(m_Wash->m_WashTime, 15);
}

TEST_F(WashTest, OnlyTapsAfterAFinishedRunAddTwoAndAHalfSeconds) {
    m_Wash->OnPress(1);  // Enter has not run once yet
    EXPECT_FLOAT_EQ(m_Wash->m_WashTime, 15);
    // Past Enter's one second, so the state has finished a run and a tap can count.
    Seconds(1.1);
    m_Wash->OnPress(0);  // a release is no tap
    EXPECT_FLOAT_EQ(m_Wash->m_WashTime, 15);
    // 15 + 2.5 = 17.5, and Disturb starts.
    m_Wash->OnPress(1);
    EXPECT_EQ(Anim()->CurrentStateName(), "Disturb");
    EXPECT_FLOAT_EQ(m_Wash->m_WashTime, 17.5f);
    Seconds(0.5);
    m_Wash->OnPress(1);  // Disturb still playing
    EXPECT_FLOAT_EQ(m_Wash->m_WashTime, 17.5f);
    Seconds(0.6);
    // 0.5 + 0.6 = 1.1 s is past Disturb's one second, so this tap counts again: 17.5 + 2.5 = 20.
    // The low normalized time below shows that the state was started afresh.
    m_Wash->OnPress(1);
    EXPECT_EQ(Anim()->CurrentStateName(), "Disturb");
    EXPECT_LT(Anim()->NormalizedTime(), 0.1f);
    EXPECT_FLOAT_EQ(m_Wash->m_WashTime, 20);
}

TEST_F(WashTest, TheWashEndsPastItsTimeOnceTheStateHasRunOneAndAHalfTimes) {
    Seconds(14.9);
    EXPECT_FALSE(Ended());
    // 15 s in, Enter has looped 15 times: it ends at once.
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 0.2));
    EXPECT_NEAR(Time::GameTime() - m_Start, 15, 0.05);
    EXPECT_EQ(Anim()->CurrentStateName(), "End");
    // With the collider off, no more taps reach a wash that is over.
    EXPECT_FALSE(m_Wash->GetComponent<Collider2D>()->Enabled());
    // The washed outfit goes on between 0.75 and 0.85 s after the end, and putting it on is what
    // gives him back.
    Seconds(0.75);
    EXPECT_EQ(m_Prince->m_Cloth, ClothKind::Cloth0);
    Seconds(0.1);
    EXPECT_EQ(m_Prince->m_Cloth, ClothKind::Cloth1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
    // A finished wash leaves its hot-spot used up; it is re-armed when he changes back to Cloth0.
    EXPECT_EQ(Button("Wash")->m_ButtonState, ButtonState::Pressed);
}

TEST_F(WashTest, ATapJustBeforeTheLimitWaitsForTheLongerTimeAndTheStatesRun) {
    Seconds(14.3);
    m_Wash->OnPress(1);
    ASSERT_FLOAT_EQ(m_Wash->m_WashTime, 17.5f);
    // 14.3 + 3.1 = 17.4 s, past the old limit of 15 and just short of the new one.
    Seconds(3.1);  // 17.4 s
    EXPECT_FALSE(Ended());
    // Past 17.5 s the state (Enter again after Disturb's second) must reach 1.5 runs.
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 3));
    // Only the lower bound is checked, since the end also waits for the state's run.
    EXPECT_GT(Time::GameTime() - m_Start, 17.5);
}

TEST_F(BedroomTest, AMissingWashGivesThePrinceBackAndRearmsTheHotspot) {
    // Spoiled before ActionBegin asks for it. The basin, the hot-spot and the prince must all end
    // up as they were before the tap.
    WriteFile("streaming/wash.unity3d", "");
    m_Prince->m_State = PrinceState::Action;
    Button("Wash")->m_ButtonState = ButtonState::Pressed;
    m_Wash->ActionBegin();
    ASSERT_TRUE(RunUntil([&] { return m_Prince->m_State == PrinceState::Control; }, 0.5))
        << "the template loader's failure hands him back at once";
    EXPECT_EQ(Button("Wash")->m_ButtonState, ButtonState::Disappear);
    EXPECT_TRUE(m_Wash->m_WashOrg->ActiveSelf());
}

}  // namespace
}  // namespace pc
