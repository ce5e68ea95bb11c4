/*
 * Plays small rooms with a prince and props and follows a hot-spot button through its states: it
 * appears when he is near and in Control, is pressed, sends him walking, starts the action on
 * arrival, and can appear again after Reset. Two fake components take the bedroom prince's and
 * wardrobe's places, so the bedroom branches run without the real ones. Props and the OnAction
 * listener write to one shared log, whose order the tests compare. ActionButton::InitNum counts
 * the shown hot-spots and, like the subscribers, is static, so it reaches across scenes unless
 * cleared.
 */
#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "core/App.h"
#include "core/MgrLoading.h"
#include "interaction/ActionButton.h"
#include "interaction/IBedroomPrince.h"
#include "interaction/IBedroomWardrobe.h"
#include "interaction/Prince.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TweenScale.h"

namespace pc {

/// A bedroom prince for the hot-spot's bedroom branches: an outfit, and a change that takes a
/// second before it goes on.
class FakeBedPrince : public Prince, public IBedroomPrince {
    PC_COMPONENT(FakeBedPrince, Prince)
public:
    int m_Outfit = 0;
    // Holds "change:<outfit>" when a change is asked for and "changed" when it is done, so a test
    // can look at the time in between.
    std::vector<std::string> m_Calls;
    int CurrentOutfit() const override { return m_Outfit; }
    // Only notes the request and puts the prince in Action; m_Outfit keeps its old value until
    // Update finds the second has passed. Another call before then replaces the outfit, the
    // callback and the due time.
    void ChangeOutfit(int outfit, std::function<void()> then) override {
        m_Calls.push_back("change:" + std::to_string(outfit));
        m_State = PrinceState::Action;
        m_PendingOutfit = outfit;
        m_Then = std::move(then);
        m_ChangeDue = Time::GameTime() + 1.0;
    }
    void Update() override {
        Prince::Update();
        if (m_Then && Time::GameTime() >= m_ChangeDue) {
            // Set before the callback runs, so that what goes on from there already finds the new
            // outfit. The state is left at Action for the callback to deal with.
            m_Outfit = m_PendingOutfit;
            m_Calls.push_back("changed");
            // Moved out and cleared before the call, because the callback may ask for another
            // change. Clearing afterwards would wipe the new request, and not clearing would run
            // the old one again.
            auto then = std::move(m_Then);
            m_Then = nullptr;
            then();
        }
    }

private:
    int m_PendingOutfit = 0;
    double m_ChangeDue = 0;
    std::function<void()> m_Then;
};

// Counts door resets in a static, so a test reads the number without finding the object; SetUp
// sets it back to 0. The standing point comes from the scene's JSON and is null where the scene
// names none.
class FakeWardrobe : public Component, public IBedroomWardrobe {
    PC_COMPONENT(FakeWardrobe, Component)
public:
    static int s_DoorResets;
    Ref<GameObject> m_OutPos;
    void ResetOpenDoor() override { ++s_DoorResets; }
    GameObject* OutPosition() const override { return m_OutPos.Get(); }
};
int FakeWardrobe::s_DoorResets = 0;

// Registering lets a scene's JSON create these classes by their type name. The prince's outfit is
// no registered field, so the tests set it on the object.
PC_REGISTER(FakeBedPrince) {}
PC_REGISTER(FakeWardrobe) { r.Field("m_OutPos", &FakeWardrobe::m_OutPos); }

namespace test {
namespace {

using nlohmann::json;

class ActionButtonTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        FakeWardrobe::s_DoorResets = 0;
    }

    // Takes the prop's name and looks for its child "Button". It gives null when there is none,
    // while Shown and IconAlpha expect the button to exist.
    ActionButton* ButtonOf(const std::string& prop) {
        GameObject* go = GameObject::Find(prop + "/Button");
        return go ? go->GetComponent<ActionButton>() : nullptr;
    }
    Prince* ThePrince() { return GameObject::FindObjectOfType<Prince>(); }
    /// Writes "OnAction:<type>:<target>" into the props' log, after their ActionBegin lines.
    void ListenToActions() {
        // To be called after the room is open, since loading a scene drops all subscribers, this
        // one included.
        ActionButton::OnAction().Add([](ActionType action, GameObject* target) {
            ProbeProp::s_Log.push_back("OnAction:" + EnumToString(action) + ":" + (target ? target->Name() : "none"));
        });
    }
    int Shown(const std::vector<std::string>& props) {
        int n = 0;
        for (const auto& p : props)
            if (ButtonOf(p)->m_ButtonState == ButtonState::Appear) ++n;
        return n;
    }
    float IconAlpha(const std::string& prop) {
        return GameObject::Find(prop + "/Button")->GetComponent<SpriteRenderer>()->Alpha();
    }
};

TEST_F(ActionButtonTest, TapRoadWalksThePrinceToThePropAndStartsTheActionInOrder) {
    ASSERT_TRUE(LoadPlayground());
    ListenToActions();
    ASSERT_TRUE(RunUntil([&] { return ActionButton::InitNum == 1; }, 1.0));
    Seconds(0.6);  // past the fade-in and the prince's tap guard at start
    EXPECT_EQ(Shown({"Soup", "Fruit"}), 1) << "two hot-spots in reach, one shown";
    // Which of the two wins the slot is not fixed, so the test reads it and goes on with "shown"
    // and "other".
    const std::string shown = ButtonOf("Soup")->m_ButtonState == ButtonState::Appear ? "Soup" : "Fruit";
    const std::string other = shown == "Soup" ? "Fruit" : "Soup";
    EXPECT_FLOAT_EQ(IconAlpha(shown), 1.0f);
    EXPECT_FLOAT_EQ(IconAlpha(other), 0.0f);

    Prince* prince = ThePrince();
    GameObject* prop = GameObject::Find(shown);
    Tap(ScreenOf(GameObject::Find(shown + "/Button")));
    EXPECT_EQ(ButtonOf(shown)->m_ButtonState, ButtonState::Pressed);
    // The tap frees the slot at once, before the icon has faded and before the prince has moved.
    EXPECT_EQ(ActionButton::InitNum, 0);
    EXPECT_EQ(prince->m_State, PrinceState::WalkTo);
    EXPECT_EQ(SoundCount("touch_blinking"), 1);
    EXPECT_TRUE(ProbeProp::s_Log.empty()) << "nothing starts before he arrives";

    ASSERT_TRUE(RunUntil([&] { return prince->m_State == PrinceState::Action; }, 2.0));
    // The prop hears of the action before the subscribers do, and neither hears of it until he has
    // arrived.
    EXPECT_EQ(ProbeProp::s_Log, (std::vector<std::string>{"ActionBegin:" + shown, "OnAction:" + shown + ":" + shown}));
    EXPECT_FLOAT_EQ(prince->Owner().Position().x, prop->Position().x);
    EXPECT_FLOAT_EQ(prince->Owner().Position().y, prop->Position().y);

    // While he acts nothing shows, and the tapped one has faded out.
    Seconds(1.0);
    EXPECT_EQ(Shown({"Soup", "Fruit"}), 0);
    EXPECT_FLOAT_EQ(IconAlpha(shown), 0.0f);

    prince->ActionEnd();
    ASSERT_TRUE(RunUntil([&] { return ButtonOf(other)->m_ButtonState == ButtonState::Appear; }, 0.5))
        << "the other hot-spot takes the free slot once he is back in Control";
    // Makes the used hot-spot eligible again, but the other one now holds the single slot, so it
    // must wait in Disappear.
    ButtonOf(shown)->Reset();
    Seconds(0.5);
    EXPECT_EQ(ButtonOf(shown)->m_ButtonState, ButtonState::Disappear) << "the slot is taken";
    EXPECT_EQ(ActionButton::InitNum, 1);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ActionButtonTest, TappedHotSpotComesBackOnlyAfterResetWithThePrinceInControlNearby) {
    ASSERT_TRUE(OpenRoom(0, json::array({PropObject("Soup", 1, "Soup")})));
    ASSERT_TRUE(RunUntil([&] { return ButtonOf("Soup")->m_ButtonState == ButtonState::Appear; }, 1.0));
    Seconds(0.6);
    Prince* prince = ThePrince();
    ActionButton* button = ButtonOf("Soup");
    // The argument tells press from release: 1 is a press, 0 a release.
    button->OnPress(0);
    EXPECT_EQ(button->m_ButtonState, ButtonState::Appear) << "a release is ignored";
    button->OnPress(1);
    ASSERT_TRUE(RunUntil([&] { return prince->m_State == PrinceState::Action; }, 2.0));
    button->OnPress(1);
    // One entry from the first press; a second would mean the action had begun twice.
    EXPECT_EQ(ProbeProp::s_Log.size(), 1u) << "a press on a pressed hot-spot is ignored";

    prince->ActionEnd();
    Seconds(1.0);
    EXPECT_EQ(button->m_ButtonState, ButtonState::Pressed) << "no way from Pressed to Appear without Reset";

    // Set by hand to hold him in Action, so that Reset's own effect, Pressed to Disappear, can be
    // seen before the hot-spot shows again.
    prince->m_State = PrinceState::Action;
    button->Reset();
    // The press has already given the slot back, so lowering the count here as well would take it
    // to -1.
    EXPECT_EQ(ActionButton::InitNum, 0) << "Reset leaves the count alone";
    Seconds(0.5);
    EXPECT_EQ(button->m_ButtonState, ButtonState::Disappear) << "not while he acts";

    prince->ActionEnd();
    ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Appear; }, 0.5));

    // Out of reach it fades away again.
    prince->Owner().SetPosition({-4, -2, 0});
    ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Disappear; }, 0.5));
    EXPECT_EQ(ActionButton::InitNum, 0);
}

TEST_F(ActionButtonTest, ShootActsWithoutWalkingAndIsEligibleAgainFourSecondsLater) {
    ASSERT_TRUE(OpenRoom(0, json::array({PropObject("Target", 1, "Shoot")})));
    ListenToActions();
    ActionButton* button = ButtonOf("Target");
    ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Appear; }, 1.0));
    Seconds(0.6);
    Prince* prince = ThePrince();
    const double tapped = Time::GameTime();
    button->OnPress(1);
    EXPECT_EQ(ProbeProp::s_Log, (std::vector<std::string>{"ActionBegin:Target", "OnAction:Shoot:Target"}))
        << "at once, in order";
    EXPECT_EQ(prince->m_State, PrinceState::Action);
    EXPECT_EQ(Tween::Count(&prince->Owner()), 0) << "no walk";
    EXPECT_FLOAT_EQ(prince->Owner().Position().x, 0.0f);

    // He is free again at once, yet the hot-spot stays Pressed: the four seconds run from the tap
    // and not from the end of the action.
    prince->ActionEnd();  // no prop resets a Shoot hot-spot
    // Waits for it to leave Pressed, which is the moment measured; it appears a little later, once
    // it finds him in reach.
    ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState != ButtonState::Pressed; }, 5.0));
    EXPECT_NEAR(Time::GameTime() - tapped, 4.0, 0.05);
    ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Appear; }, 0.5));
}

TEST_F(ActionButtonTest, ExitLogsItsEventOnArrivalAndTheMapLoadsAfterTheExitAnimation) {
    json door = {{"name", "Door"},
                 {"position", {-3, -2}},
                 {"components", json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 3}}}})},
                 {"children", json::array({PropObject("Sign", 0, "Exit")["children"][0]})}};
    // Index 3 is the button component that takes _LevelName. It follows the order in which
    // PropObject writes them, so a change there must be carried over here and to the bedroom exit
    // below.
    door["children"][0]["components"][3]["_LevelName"] = "Exit_Room";
    // The prince's reach touches the sign but his body is off the door: no Exit yet.
    ASSERT_TRUE(OpenRoom(-1.2f, json::array({door})));
    ActionButton* exit = GameObject::Find("Door/Button")->GetComponent<ActionButton>();
    Prince* prince = ThePrince();
    Seconds(0.6);
    EXPECT_EQ(exit->m_ButtonState, ButtonState::Disappear) << "an Exit hot-spot ignores its own trigger";

    // The door's box is 1 wide around x = -3 and ends at -2.5. From -1.2 he was 1.3 away; at -2.3
    // the gap is 0.2, which his own body spans.
    prince->Owner().SetPosition({-2.3f, -2, 0});
    ASSERT_TRUE(RunUntil([&] { return exit->m_ButtonState == ButtonState::Appear; }, 0.5));
    Tap(ScreenOf(GameObject::Find("Door/Button")));
    EXPECT_EQ(SoundCount("stage_click"), 1);
    EXPECT_EQ(EventCount("analytics", "Exit_Room"), 0) << "logged on arrival, not on the tap";
    ASSERT_TRUE(RunUntil([&] { return EventCount("analytics", "Exit_Room") == 1; }, 1.0));
    // Taken when the event is logged, so the 0.3 s below is measured from his arrival and not from
    // the tap.
    const double arrived = Time::GameTime();
    EXPECT_FLOAT_EQ(prince->Owner().Position().x, -3.0f);
    EXPECT_EQ(prince->m_State, PrinceState::WalkTo) << "Exit leaves from WalkTo";
    // One frame for the animator to enter the exit state.
    Frames(1);
    EXPECT_TRUE(prince->m_Animator->IsInState("Exit"));
    MgrLoading& loading = App::Instance().Loading();
    EXPECT_FALSE(loading.IsLoading());
    ASSERT_TRUE(RunUntil([&] { return loading.IsLoading(); }, 1.0));
    EXPECT_NEAR(Time::GameTime() - arrived, 0.3, 0.04) << "the map loads 0.3 s after the exit begins";
    ASSERT_TRUE(RunUntil([&] { return SceneManager::Get().ActiveSceneName() == "select"; }, 5.0));
}

TEST_F(ActionButtonTest, SceneLoadClearsTheCountAndTheSubscribersEvenWithAHotSpotShown) {
    ASSERT_TRUE(LoadPlayground());
    ASSERT_TRUE(RunUntil([&] { return ActionButton::InitNum == 1; }, 1.0));
    ASSERT_GE(ActionButton::OnAction().Count(), 1u) << "the prince subscribed when he started";
    // Leftovers that only the scene-loaded notice clears: a subscriber that never removed itself
    // and a count gone stale. (The shown hot-spot and the prince tidy up their own share as they
    // go, so without these the test could not tell whether the notice did anything.)
    ActionButton::OnAction().Add([](ActionType, GameObject*) {});
    ActionButton::InitNum = 2;
    // This scene has no prince, so nothing subscribes again and the hot-spot has nobody to appear
    // for. The zeros below therefore come from the clearing alone.
    ASSERT_TRUE(OpenScene("next", json::array({MainCameraObject(), PropObject("Soup", 1, "Soup")})));
    EXPECT_EQ(ActionButton::InitNum, 0);
    EXPECT_EQ(ActionButton::OnAction().Count(), 0u);
    const auto& statics = ClassRegistry::Get().Statics();
    ASSERT_TRUE(statics.count("ActionButton.InitNum"));
    // The registry holds a function that reads the static, not a copy of its value, hence the call
    // at the end.
    EXPECT_EQ(statics.at("ActionButton.InitNum")(), 0);
}

TEST_F(ActionButtonTest, AShownHotSpotThatGoesAwayGivesUpItsSlot) {
    ASSERT_TRUE(OpenRoom(0, json::array({PropObject("Soup", 1, "Soup"), PropObject("Fruit", -1, "Fruit")})));
    ASSERT_TRUE(RunUntil([&] { return ActionButton::InitNum == 1; }, 1.0));
    const std::string shown = ButtonOf("Soup")->m_ButtonState == ButtonState::Appear ? "Soup" : "Fruit";
    const std::string other = shown == "Soup" ? "Fruit" : "Soup";
    // Switches off the prop, not the button, which goes inactive along with its parent. The count
    // must fall within this call, as no frame runs before the check.
    GameObject::Find(shown)->SetActive(false);
    EXPECT_EQ(ActionButton::InitNum, 0);
    ASSERT_TRUE(RunUntil([&] { return ButtonOf(other)->m_ButtonState == ButtonState::Appear; }, 0.5));
}

TEST_F(ActionButtonTest, PulseRunsFromSixTenthsToFullPingPongOneSecondALeg) {
    ASSERT_TRUE(OpenRoom(0, json::array({PropObject("Soup", 1, "Soup")})));
    ActionButton* button = ButtonOf("Soup");
    ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Appear; }, 1.0));
    TweenScale* pulse = button->m_PulseTween.Get();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->Enabled());
    EXPECT_EQ(pulse->Style(), TweenStyle::PingPong);
    EXPECT_FLOAT_EQ(pulse->Duration(), 1.0f);
    EXPECT_FLOAT_EQ(pulse->From().x, 0.6f);
    EXPECT_FLOAT_EQ(pulse->To().x, 1.0f);
    // Both start outside the range of the pulse, so the first sample replaces them.
    float low = 2, high = 0;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        float s = button->Owner().LocalScale().x;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_NEAR(low, 0.6f, 0.03f);
    EXPECT_NEAR(high, 1.0f, 0.03f);
    // The fade-in takes 0.3 s; the press fades out 0.2 s after the tap, over 0.3 s.
    button->OnPress(1);
    // At 0.15 s the fade has not begun. The further 0.45 s makes 0.6, past its end at 0.2 + 0.3 =
    // 0.5.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(button->GetComponent<SpriteRenderer>()->Alpha(), 1.0f);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(button->GetComponent<SpriteRenderer>()->Alpha(), 0.0f);
}

TEST_F(ActionButtonTest, BedroomHotSpotChangesOutfitBeforeWalkingAndResetsTheWardrobeDoors) {
    json bed = PropObject("Bed", 1, "Sleep");
    // Stands at x = 8, far from the bed, and is there just to have its doors reset.
    json wardrobe = {
        {"name", "Wardrobe"}, {"position", {8, -2}}, {"components", json::array({{{"type", "FakeWardrobe"}}})}};
    ASSERT_TRUE(OpenRoom(0, json::array({bed, wardrobe}), "FakeBedPrince"));
    ListenToActions();
    auto* prince = GameObject::FindObjectOfType<FakeBedPrince>();
    // Any outfit but the plain one, 0, will do to call for a change; the press must then ask for
    // "change:0".
    prince->m_Outfit = 2;
    ActionButton* button = ButtonOf("Bed");
    ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Appear; }, 1.0));
    button->OnPress(1);
    EXPECT_EQ(prince->m_Calls, (std::vector<std::string>{"change:0"}));
    EXPECT_EQ(FakeWardrobe::s_DoorResets, 1) << "right after the press";
    // Halfway through the one-second change, so he must still stand where he was.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(prince->Owner().Position().x, 0.0f) << "no walk during the change";
    // The second entry is "changed"; the walk to the bed at x = 1 starts after it.
    ASSERT_TRUE(RunUntil([&] { return prince->m_Calls.size() == 2; }, 1.0));
    ASSERT_TRUE(RunUntil([&] { return !ProbeProp::s_Log.empty(); }, 1.0));
    EXPECT_FLOAT_EQ(prince->Owner().Position().x, 1.0f);
    EXPECT_EQ(ProbeProp::s_Log, (std::vector<std::string>{"ActionBegin:Bed", "OnAction:Sleep:Bed"}));
}

TEST_F(ActionButtonTest, WardrobeSendsADressedPrinceToItsStandingPoint) {
    json wardrobe =
        PropObject("Wardrobe", 1, "Cloth", json::array({{{"type", "FakeWardrobe"}, {"m_OutPos", "/Wardrobe/Out"}}}));
    // The position is relative to the wardrobe at x = 1, so the standing point lies at 1 + 1.5 =
    // 2.5.
    wardrobe["children"].push_back({{"name", "Out"}, {"position", {1.5, 0}}});
    ASSERT_TRUE(OpenRoom(0, json::array({wardrobe}), "FakeBedPrince"));
    auto* prince = GameObject::FindObjectOfType<FakeBedPrince>();
    ActionButton* button = ButtonOf("Wardrobe");
    // Outfit 1 sends him to the wardrobe itself at x = 1, outfit 3 to the standing point at 2.5.
    for (int outfit : {1, 3}) {
        prince->m_Outfit = outfit;
        prince->Owner().SetPosition({0, -2, 0});
        // Puts him back in Control, and the Reset below frees the hot-spot, so the second round
        // can start from the same place as the first.
        prince->ActionEnd();
        button->Reset();
        ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Appear; }, 1.0));
        button->OnPress(1);
        ASSERT_TRUE(RunUntil([&] { return prince->m_State == PrinceState::Action; }, 3.0));
        EXPECT_FLOAT_EQ(prince->Owner().Position().x, outfit > 1 ? 2.5f : 1.0f) << "outfit " << outfit;
        EXPECT_TRUE(prince->m_Calls.empty()) << "the wardrobe needs no change first";
    }
}

TEST_F(ActionButtonTest, ExitInTheBedroomChangesBackThenWalksThenLogsAndLeaves) {
    json door = {{"name", "Door"},
                 {"position", {-1, -2}},
                 {"components", json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 3}}}})},
                 {"children", json::array({PropObject("Sign", 0, "Exit")["children"][0]})}};
    door["children"][0]["components"][3]["_LevelName"] = "Exit_Bedroom";
    ASSERT_TRUE(OpenRoom(0, json::array({door}), "FakeBedPrince"));
    auto* prince = GameObject::FindObjectOfType<FakeBedPrince>();
    // Dressed on purpose, so that leaving needs the change back to outfit 0 before the walk.
    prince->m_Outfit = 2;
    ActionButton* exit = GameObject::Find("Door/Button")->GetComponent<ActionButton>();
    ASSERT_TRUE(RunUntil([&] { return exit->m_ButtonState == ButtonState::Appear; }, 1.0));
    exit->OnPress(1);
    // The change takes a second, so after half of it nothing may be logged and he may not have
    // moved.
    Seconds(0.5);
    EXPECT_EQ(EventCount("analytics", "Exit_Bedroom"), 0);
    EXPECT_FLOAT_EQ(prince->Owner().Position().x, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return EventCount("analytics", "Exit_Bedroom") == 1; }, 2.0));
    // Read once the exit is logged, so the change was finished by then; his position below shows
    // that the walk to the door was too.
    EXPECT_EQ(prince->m_Calls, (std::vector<std::string>{"change:0", "changed"}));
    EXPECT_FLOAT_EQ(prince->Owner().Position().x, -1.0f);
    ASSERT_TRUE(RunUntil([&] { return App::Instance().Loading().IsLoading(); }, 1.0));
}

}  // namespace
}  // namespace test
}  // namespace pc
