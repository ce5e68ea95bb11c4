/*
 * Puts the armoury's try-on props and its chest through whole uses in simulated time, and checks
 * the prince, the hot-spot, the prop's children and the template instances just before and just
 * after each step is due. SpawnProp builds one prop in the state a tap leaves behind; the test
 * then calls ActionBegin and moves time on with Seconds, Frames or RunUntil. Props that put their
 * item back at once re-arm the hot-spot themselves, while those that leave it elsewhere wait until
 * LookAt has moved the camera away. Child and Instances work on m_Prop, so a prop has to be
 * spawned before either is used.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/ContentNames.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "rooms/RoomFixture.h"
#include "rooms/armoury/ARM_Prince.h"
#include "rooms/armoury/BigBox.h"
#include "rooms/armoury/DunPai.h"
#include "rooms/armoury/FuTou.h"
#include "rooms/armoury/Head.h"
#include "rooms/armoury/Jian.h"
#include "rooms/armoury/MS_ARM.h"
#include "rooms/armoury/Shoes2.h"
#include "rooms/armoury/Shoes3.h"

namespace pc {
namespace {

using nlohmann::json;

/// An armoury with the camera on x = 0 and the prince standing there in Action, as when a
/// hot-spot has been tapped and he has arrived; each test adds the prop it needs. Moving the
/// camera far away takes props out of view.
class ArmouryTest : public test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        WriteSound(names::sound::BoxOpen, 0.4);
        WriteSound(names::sound::BoxClose, 0.4);
        // These names are lower case, while the props are given names such as "DunPai" or "Head1";
        // an instance is found only if the prop lowers the name before it loads the template.
        for (const char* t : {"dunpai", "futou", "jian", "shoes1", "shoes2", "shoes3", "head1"})
            WriteTemplateBundle(t, {{"name", t}});
        // The four states share one half-second clip and the controller lists no transitions, so
        // the tests tell states apart by name alone.
        SpawnRoom("MS_ARM", 59.6f, StandingPrince("ARM_Prince", "prince"), json::array(),
                  json::parse(R"({"clips": {"pose": {"length": 0.5}},
                              "controllers": {"prince": {
                                  "parameters": [{"name": "Walk", "type": "bool"}, {"name": "Down", "type": "bool"}],
                                  "states": [{"name": "Idle", "clip": "pose"}, {"name": "Up1", "clip": "pose"},
                                             {"name": "Up2", "clip": "pose"}, {"name": "Down", "clip": "pose"}],
                                  "default": "Idle"}}})"));
        Frames(1);
        m_Prince = m_PrinceGo->GetComponent<ARM_Prince>();
        m_Animator = m_Prince->Owner().GetComponent<Animator>();
    }

    // Hides the base method in order to run one frame after the move. Tests check the button and
    // the children on the very next line, so a prop must have had its update by then.
    void LookAt(float x) {
        RoomFixture::LookAt(x);
        Frames(1);
    }

    /// A prop at x = 2 with its hot-spot and the given children (paths from "/Prop"), each
    /// child given a 2 x 2 picture so the camera can see it.
    template <class T>
    T* SpawnProp(const std::string& type, const json& fields, const json& children) {
        // Children are placed relative to the prop: with the prop at x = 2, a child given x = -3
        // stands at x = -1 in the room. Camera positions in the tests are room positions.
        json prop = {{"name", "Prop"}, {"position", {2, 0}}};
        json component = fields;
        component["type"] = type;
        // The link is a path, so the prop and its hot-spot must keep the names "Prop" and
        // "Hotspot"; the lookup further down relies on the second one too.
        component["m_ActionButton"] = "/Prop/Hotspot";
        prop["components"] = json::array({component});
        json kids = children;
        kids.push_back(json::parse(R"({"name": "Hotspot", "position": [0, 4.6], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]}, {"type": "ActionButton"}]})"));
        prop["children"] = kids;
        m_Prop = Spawn(json::array({prop}))[0];
        for (const auto& child : m_Prop->Children())
            if (child->Name() != "Hotspot") GivePicture(*child, 2, 2);
        Frames(2);
        m_Button = m_Prop->FindChild("Hotspot")->GetComponent<ActionButton>();
        // Set after the two frames, so the components' start-up has already run and cannot
        // overwrite it. Starting from Pressed also makes a later Disappear visible as a change.
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = PrinceState::Action;
        // T serves only this lookup, while the component itself is created from the type string,
        // so the two must name the same class.
        return m_Prop->GetComponent<T>();
    }

    GameObject* Child(const std::string& name) const { return m_Prop->FindChild(name); }

    /// The template instances under the prop (named after their template).
    int Instances(const std::string& name) const { return RoomFixture::Instances(*m_Prop, name); }

    // Hidden means that picture and collider are off while his object stays active and his state
    // stays Action, which is why his components can still be read here.
    void ExpectPrinceHidden() const {
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
        EXPECT_FALSE(m_Prince->m_Renderer->Enabled()) << "the template shows him";
        EXPECT_FALSE(m_Prince->GetComponent<Collider2D>()->Enabled());
    }

    void ExpectPrinceBack() const {
        EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
        EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
        EXPECT_TRUE(m_Prince->GetComponent<Collider2D>()->Enabled());
    }

    // For children that were given a picture by SpawnProp; their JSON names no SpriteRenderer of
    // its own, and the hot-spot gets none.
    static float Alpha(GameObject* go) { return go->GetComponent<SpriteRenderer>()->GetColor().a; }

    ARM_Prince* m_Prince = nullptr;
    Animator* m_Animator = nullptr;
    // Borrowed from the scene and null until a prop is spawned. ChestTest sets m_Prop itself and
    // leaves m_Button null, as its chest has no hot-spot.
    GameObject* m_Prop = nullptr;
    ActionButton* m_Button = nullptr;
};

// ---------------------------------------------------------------- the prince

struct Facing {
    ActionType action;
    // 1 is right and -1 is left. The same number is expected as the x of his direction and as his
    // x scale, so facing left is the mirrored picture.
    float facing;
    const char* state;  // null: the state he was in
};

TEST_F(ArmouryTest, ThePrinceFacesEachItemAndReachesUpForTheFirstTwoHelmets) {
    const Facing cases[] = {
        {ActionType::DunPai, 1, nullptr},  {ActionType::FuTou, 1, nullptr}, {ActionType::Jian, 1, nullptr},
        {ActionType::Shoes2, 1, nullptr},  {ActionType::Head3, 1, nullptr}, {ActionType::Shoes1, -1, nullptr},
        {ActionType::Shoes3, -1, nullptr}, {ActionType::Head1, 1, "Up1"},   {ActionType::Head2, 1, "Up2"}};
    for (const Facing& c : cases) {
        // Starting from both sides proves that the action turns him: for Shoes1 the run that
        // begins at 1 must end at -1, and a method that left him alone would fail it.
        for (float before : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::string(EnumToString(c.action)) + (before > 0 ? " from right" : " from left"));
            m_Prince->m_State = PrinceState::WalkTo;
            m_Prince->SetDirection({before, 0, 0});
            // Without this the "Up1" of the first helmet would still be current in later runs, and
            // a null state in the table is compared with "Idle".
            m_Animator->Play("Idle", 0, 0);
            m_Prince->ActionBegin(c.action, nullptr);
            EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
            EXPECT_EQ(m_Prince->GetDirection(), (Vector3{c.facing, 0, 0}));
            EXPECT_FLOAT_EQ(m_Prince->Owner().LocalScale().x, c.facing);
            EXPECT_EQ(m_Animator->CurrentStateName(), c.state ? c.state : "Idle");
        }
    }
    // Other actions leave his facing alone.
    m_Prince->SetDirection({-1, 0, 0});
    m_Prince->ActionBegin(ActionType::Dog, nullptr);
    EXPECT_EQ(m_Prince->GetDirection(), (Vector3{-1, 0, 0}));
}

// ---------------------------------------------------------------- items put back at once

TEST_F(ArmouryTest, TheShieldIsHeldForItsTimeAndHungBackWithTheHotSpotRearmed) {
    auto* shield = SpawnProp<DunPai>("DunPai", {{"m_Dun", "/Prop/Dun"}, {"m_AnimName", "DunPai"}, {"m_AnimTime", 2.4}},
                                     json::parse(R"([{"name": "Dun", "position": [1, 2]}])"));
    shield->ActionBegin();
    ASSERT_TRUE(RunUntil([&] { return Instances("dunpai") == 1; }, 1)) << "the name is loaded in lower case";
    EXPECT_FALSE(Child("Dun")->ActiveSelf());
    ExpectPrinceHidden();
    // Counted from the appearance of the template, 2.3 s is just short of m_AnimTime = 2.4 and the
    // further 0.2 s makes 2.5, just past it.
    Seconds(2.3);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed);
    Seconds(0.2);
    ExpectPrinceBack();
    EXPECT_TRUE(Child("Dun")->ActiveSelf());
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
    // One frame is allowed for the instance to go before it is counted.
    Frames(1);
    EXPECT_EQ(Instances("dunpai"), 0);
}

TEST_F(ArmouryTest, TheHelmetLeavesThePrinceVisibleInActionWithDownSetUntilHisClipEnds) {
    auto* helmet = SpawnProp<Head>(
        "Head", {{"m_Head", "/Prop/Helmet"}, {"m_AnimName", "Head1"}, {"m_AnimTime", 2.4}, {"m_Delay1", 0.6}},
        json::parse(R"([{"name": "Helmet", "position": [1, 3]}])"));
    // Raised beforehand so that ActionBegin has something to clear; from its default the next
    // check would prove nothing.
    m_Animator->SetBool(names::param::Down, true);
    helmet->ActionBegin();
    EXPECT_FALSE(m_Animator->GetBool(names::param::Down)) << "cleared at once";
    Seconds(0.5);
    EXPECT_EQ(Instances("head1"), 0) << "he reaches up for 0.6 s first";
    EXPECT_TRUE(Child("Helmet")->ActiveSelf());
    // 0.5 s have passed, so the template must come between 0.5 and 0.8 s, around m_Delay1 = 0.6.
    // The 2.4 s of m_AnimTime are then counted from its appearance.
    ASSERT_TRUE(RunUntil([&] { return Instances("head1") == 1; }, 0.3));
    EXPECT_FALSE(Child("Helmet")->ActiveSelf());
    ExpectPrinceHidden();
    Seconds(2.3);
    EXPECT_FALSE(m_Animator->GetBool(names::param::Down));
    Seconds(0.2);
    EXPECT_TRUE(Child("Helmet")->ActiveSelf());
    EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action) << "his \"Down\" clip gives him back";
    EXPECT_TRUE(m_Animator->GetBool(names::param::Down));
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
    // The test's "Down" state plays a bare clip that carries no event, so the call that ends the
    // reach is made by hand.
    m_Prince->Anim_HeadDown();
    ExpectPrinceBack();
    EXPECT_FALSE(m_Animator->GetBool(names::param::Down)) << "or \"Down\" would play again from Idle";
}

// ---------------------------------------------------------------- items left elsewhere

TEST_F(ArmouryTest, TheAxeGoesFromItsStandAfterItsDelayAndComesBackFadingOnceTheLeftAxeIsOutOfView) {
    auto* axe = SpawnProp<FuTou>(
        "FuTou",
        {{"m_FuTou1", "/Prop/Axe"}, {"m_FuTou2", "/Prop/AxeLeft"}, {"m_AnimName", "FuTou"}, {"m_AnimTime", 3.0}},
        json::parse(R"([{"name": "Axe", "position": [1, 0]}, {"name": "AxeLeft", "position": [4, 0]}])"));
    // m_Delay is not among the fields given above, so this pins the component's own default. The
    // checks at 0.5 s and 0.7 s below depend on it.
    EXPECT_FLOAT_EQ(axe->m_Delay, 0.6f);
    EXPECT_TRUE(Child("Axe")->ActiveSelf());
    // Both axes are spawned active, so the component must have hidden this one during SpawnProp's
    // two frames.
    EXPECT_FALSE(Child("AxeLeft")->ActiveSelf());
    axe->ActionBegin();
    ASSERT_TRUE(RunUntil([&] { return Instances("futou") == 1; }, 1));
    ExpectPrinceHidden();
    Seconds(0.5);
    EXPECT_TRUE(Child("Axe")->ActiveSelf()) << "his hand reaches it 0.6 s on";
    Seconds(0.2);
    EXPECT_FALSE(Child("Axe")->ActiveSelf());
    // 0.5 + 0.2 + 2.3 = 3.0 s, the whole of m_AnimTime.
    Seconds(2.3);
    ExpectPrinceBack();
    EXPECT_TRUE(Child("AxeLeft")->ActiveSelf());
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed) << "while the left axe is in view";
    // Two more seconds change nothing: leaving the view re-arms the hot-spot, not the passing of
    // time.
    Seconds(2);
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed);

    // LookAt runs a single frame, so the swap of the two axes and the re-armed button are expected
    // within that frame, with the fade barely begun.
    LookAt(60);
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
    EXPECT_FALSE(Child("AxeLeft")->ActiveSelf());
    EXPECT_TRUE(Child("Axe")->ActiveSelf());
    EXPECT_LT(Alpha(Child("Axe")), 0.5f) << "it fades in";
    // 0.1 s is a third of the 0.3 s fade; the loose bounds of 0.1 and 0.9 leave room for the frame
    // step. The next wait brings the total to 0.35 s, past the end of the fade.
    Seconds(0.1);
    EXPECT_GT(Alpha(Child("Axe")), 0.1f);
    EXPECT_LT(Alpha(Child("Axe")), 0.9f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Alpha(Child("Axe")), 1) << "over 0.3 s";
}

struct SwordCase {
    const char* what;
    float firstLook;  // the camera moves here first (one of the two is still seen)
    bool rearmedThen;
};

TEST_F(ArmouryTest, TheSwordComesBackOnlyWhenBothTheSwordAndTheRackAreOutOfView) {
    // Rack at x = 1, the sword left at x = 16: looking at x = 23 sees only the sword, at x = -6
    // only the rack.
    auto* sword =
        SpawnProp<Jian>("Jian",
                        {{"m_WuQiJia", "/Prop/Rack"},
                         {"m_Jian1", "/Prop/Sword"},
                         {"m_Jian2", "/Prop/SwordLeft"},
                         {"m_AnimName", "Jian"},
                         {"m_AnimTime", 3.0}},
                        json::parse(R"([{"name": "Rack", "position": [-1, 0]}, {"name": "Sword", "position": [-1, 0]},
                                                  {"name": "SwordLeft", "position": [14, 0]}])"));
    const SwordCase cases[] = {{"the sword goes first", -6, false}, {"the rack goes first", 23, false}};
    for (const SwordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // x = 6 lies between the rack at 1 and the left sword at 16. The second case needs the
        // move, because the first one ended with the camera at 80.
        LookAt(6);
        // Both cases use the same prop, so the tapped state that SpawnProp set up once has to be
        // restored by hand.
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = PrinceState::Action;
        sword->ActionBegin();
        ASSERT_TRUE(RunUntil([&] { return Instances("jian") == 1; }, 1));
        EXPECT_FALSE(Child("Sword")->ActiveSelf());
        EXPECT_FALSE(Child("Rack")->ActiveSelf()) << "the template shows the rack meanwhile";
        Seconds(3.05);
        ExpectPrinceBack();
        // The rack returns together with the prince, but without its sword, which stays at
        // SwordLeft until neither of the two can be seen.
        EXPECT_TRUE(Child("Rack")->ActiveSelf());
        EXPECT_TRUE(Child("SwordLeft")->ActiveSelf());
        EXPECT_FALSE(Child("Sword")->ActiveSelf());
        LookAt(c.firstLook);
        EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed) << "one of the two is still in view";
        LookAt(80);
        EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
        EXPECT_TRUE(Child("Sword")->ActiveSelf());
        EXPECT_FALSE(Child("SwordLeft")->ActiveSelf());
        // Longer than the 0.3 s fade seen with the axe, so the next case does not begin in the
        // middle of one.
        Seconds(0.35);
    }
}

TEST_F(ArmouryTest, KickedOffShoesStandAsAPairAgainWithoutAFadeOnceTheSecondShoeIsOutOfView) {
    auto* shoes =
        SpawnProp<Shoes2>("Shoes2",
                          {{"m_Shoes", "/Prop/Pair"},
                           {"m_Shoes1", "/Prop/One"},
                           {"m_Shoes2", "/Prop/Two"},
                           {"m_AnimName", "Shoes2"},
                           {"m_AnimTime", 2.6}},
                          json::parse(R"([{"name": "Pair", "position": [1, -2]}, {"name": "One", "position": [3, -2]},
                                                    {"name": "Two", "position": [-3, -2]}])"));
    shoes->ActionBegin();
    ASSERT_TRUE(RunUntil([&] { return Instances("shoes2") == 1; }, 1));
    EXPECT_FALSE(Child("Pair")->ActiveSelf());
    // Just past m_AnimTime = 2.6.
    Seconds(2.65);
    ExpectPrinceBack();
    EXPECT_TRUE(Child("One")->ActiveSelf());
    EXPECT_TRUE(Child("Two")->ActiveSelf());
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed);
    LookAt(60);
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
    EXPECT_TRUE(Child("Pair")->ActiveSelf());
    // Read in the frame of the swap itself, where a fading item such as the axe is still below
    // 0.5.
    EXPECT_FLOAT_EQ(Alpha(Child("Pair")), 1) << "no fade";
    EXPECT_FALSE(Child("One")->ActiveSelf());
    EXPECT_FALSE(Child("Two")->ActiveSelf());
}

TEST_F(ArmouryTest, ShoesLeftAsAPairFadeBackInOnceTheyAreOutOfView) {
    // In this prop m_Shoes2 is the whole pair where he left it; in the Shoes2 prop the field of
    // that name is a single shoe.
    auto* shoes = SpawnProp<Shoes3>(
        "Shoes3",
        {{"m_Shoes1", "/Prop/Pair"}, {"m_Shoes2", "/Prop/Left"}, {"m_AnimName", "Shoes3"}, {"m_AnimTime", 2.6}},
        json::parse(R"([{"name": "Pair", "position": [-1, -2]}, {"name": "Left", "position": [-4, -2]}])"));
    shoes->ActionBegin();
    ASSERT_TRUE(RunUntil([&] { return Instances("shoes3") == 1; }, 1));
    EXPECT_FALSE(Child("Pair")->ActiveSelf());
    Seconds(2.65);
    ExpectPrinceBack();
    EXPECT_TRUE(Child("Left")->ActiveSelf());
    LookAt(60);
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
    EXPECT_FALSE(Child("Left")->ActiveSelf());
    EXPECT_LT(Alpha(Child("Pair")), 0.5f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Alpha(Child("Pair")), 1);
}

// ---------------------------------------------------------------- a missing template

TEST_F(ArmouryTest, AMissingTryOnTemplateIsNamedAndThePrinceGetsControlBack) {
    // SetUp writes no bundle of this name, so the load has to fail.
    auto* shield =
        SpawnProp<DunPai>("DunPai", {{"m_Dun", "/Prop/Dun"}, {"m_AnimName", "NoSuchShield"}, {"m_AnimTime", 2.4}},
                          json::parse(R"([{"name": "Dun", "position": [1, 2]}])"));
    std::string errors;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors += std::string(text) + "\n";
    });
    shield->ActionBegin();
    // Half a second is far less than the 2.4 s of m_AnimTime, so the failure itself must free him
    // and not the end of the try-on. The result is kept until the listener is gone: ASSERT_TRUE
    // leaves the test at once, and the listener holds a reference to the local string.
    const bool back = RunUntil([&] { return m_Prince->m_State == PrinceState::Control; }, 0.5);
    Log::RemoveListener(listener);
    ASSERT_TRUE(back);
    EXPECT_NE(errors.find("\"nosuchshield\""), std::string::npos) << errors;
    ExpectPrinceBack();
    EXPECT_TRUE(Child("Dun")->ActiveSelf());
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear) << "he can try again";
}

TEST_F(ArmouryTest, APropLeftWithItsSceneBeforeItsTemplateCameIsNoMissingTemplate) {
    auto* shield = SpawnProp<DunPai>("DunPai", {{"m_Dun", "/Prop/Dun"}, {"m_AnimName", "DunPai"}, {"m_AnimTime", 2.4}},
                                     json::parse(R"([{"name": "Dun", "position": [1, 2]}])"));
    int errors = 0;
    const int listener =
        Log::AddListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    shield->ActionBegin();
    // No frame runs between ActionBegin and this call, so the prop goes while its template is
    // still on the way. m_Prop must not be used afterwards.
    GameObject::Destroy(m_Prop);
    // Longer than the 2.4 s try-on, so an error from any later step of it would be counted too.
    Seconds(3);
    Log::RemoveListener(listener);
    EXPECT_EQ(errors, 0);
}

// ---------------------------------------------------------------- the chest

class ChestTest : public ArmouryTest {
protected:
    // The chest is tapped directly through OnClick and has no hot-spot, so SpawnProp does not fit.
    // m_Prop is still set, which keeps Child and Instances usable.
    void SetUp() override {
        ArmouryTest::SetUp();
        m_Prop = Spawn(json::parse(R"([
            {"name": "BigBox", "position": [3, -2.3], "components": [
                {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [5, 4.4]},
                {"type": "BigBox", "m_Origin": "/BigBox/Chest"}],
             "children": [{"name": "Chest", "position": [0, 1.9]}]}
        ])"))[0];
        // The picture goes on the box itself and not on its "Chest" child, which is switched off
        // while the box is open.
        GivePicture(*m_Prop, 5, 1);
        Frames(2);
        m_Box = m_Prop->GetComponent<BigBox>();
    }

    // Expects a shut chest and returns once it has gone through Change to Open. A failed
    // ASSERT_TRUE leaves only this helper; the calling test goes on.
    void OpenIt() {
        m_Box->OnClick();
        ASSERT_TRUE(RunUntil([&] { return m_Box->m_State == BigBoxState::Open; }, 2));
    }

    BigBox* m_Box = nullptr;
};

TEST_F(ChestTest, TwoQuickTapsOpenItOnceAndItCountsAsOpenSixTenthsOfASecondAfterItShows) {
    EXPECT_EQ(m_Box->m_State, BigBoxState::Close);
    m_Box->OnClick();
    // The state changes within the tap, before the template has come. From here until the lid is
    // open a further tap has no effect.
    EXPECT_EQ(m_Box->m_State, BigBoxState::Change);
    ASSERT_TRUE(RunUntil([&] { return Instances(names::templ::BigBox) == 1; }, 1));
    EXPECT_EQ(EventCount("sound", names::sound::BoxOpen), 1);
    EXPECT_FALSE(Child("Chest")->ActiveSelf());
    EXPECT_EQ(m_Box->m_OpenBox.Get(), Child(names::templ::BigBox));
    m_Box->OnClick();  // lost
    // 0.55 s and then 0.65 s after the open chest appeared, on either side of 0.6 s.
    Seconds(0.55);
    EXPECT_EQ(m_Box->m_State, BigBoxState::Change);
    Seconds(0.1);
    EXPECT_EQ(m_Box->m_State, BigBoxState::Open);
    EXPECT_EQ(Instances(names::templ::BigBox), 1);
    // No closing template and still one opening sound: the second tap was neither kept for later
    // nor taken as a new opening.
    EXPECT_EQ(Instances(names::templ::BigBoxClose), 0);
    EXPECT_EQ(EventCount("sound", names::sound::BoxOpen), 1);
}

TEST_F(ChestTest, ATapOnTheOpenChestShutsItWithItsSoundAndTheClosedPictureBackAfterFourTenths) {
    OpenIt();
    m_Box->OnClick();
    EXPECT_EQ(m_Box->m_State, BigBoxState::Change);
    ASSERT_TRUE(RunUntil([&] { return Instances(names::templ::BigBoxClose) == 1; }, 1));
    EXPECT_EQ(EventCount("sound", names::sound::BoxClose), 1);
    Frames(1);
    EXPECT_EQ(Instances(names::templ::BigBox), 0);
    m_Box->OnClick();  // lost
    // 0.35 s and then 0.45 s, on either side of 0.4 s. The closed picture and the Close state must
    // arrive together.
    Seconds(0.35);
    EXPECT_FALSE(Child("Chest")->ActiveSelf());
    EXPECT_EQ(m_Box->m_State, BigBoxState::Change);
    Seconds(0.1);
    EXPECT_TRUE(Child("Chest")->ActiveSelf());
    EXPECT_EQ(m_Box->m_State, BigBoxState::Close);
    Frames(1);
    EXPECT_EQ(Instances(names::templ::BigBoxClose), 0);
    EXPECT_EQ(Instances(names::templ::BigBox), 0) << "the second tap was lost";
}

TEST_F(ChestTest, AnOpenChestOutOfViewShutsSilently) {
    OpenIt();
    LookAt(60);
    // One frame after the camera moved, so this way of shutting skips the 0.4 s that a tap takes.
    EXPECT_EQ(m_Box->m_State, BigBoxState::Close);
    EXPECT_TRUE(Child("Chest")->ActiveSelf());
    Frames(1);
    EXPECT_EQ(Instances(names::templ::BigBox), 0);
    EXPECT_EQ(EventCount("sound", names::sound::BoxClose), 0);
    // The camera returns first, because an open chest out of view shuts itself.
    LookAt(0);
    OpenIt();  // and it opens again
}

TEST_F(ChestTest, AMissingChestTemplateLeavesTheChestAsItWas) {
    // The chest's templates are gone: the lid must not stay "on its way" for good.
    WriteFile("streaming/bigbox.unity3d", "{ damaged");
    m_Box->OnClick();
    // The tap has already set Change, so the test waits for any other state and then checks that
    // it is Close and not Open.
    ASSERT_TRUE(RunUntil([&] { return m_Box->m_State != BigBoxState::Change; }, 3));
    EXPECT_EQ(m_Box->m_State, BigBoxState::Close);
    EXPECT_TRUE(Child("Chest")->ActiveSelf());
    EXPECT_EQ(Instances(names::templ::BigBox), 0);
}

}  // namespace
}  // namespace pc
