/*
 * Checks the kitchen props that take the prince over or react to him: the cutting board, the
 * roast, the cat's corner and the mouse. For the board and the roast, a test puts him in Action
 * with the hot-spot Pressed, begins the prop's action, waits for a template instance to appear
 * under the prop, and looks just before and just after the expected end. A template that cannot be
 * loaded must give him back in the same condition, with an error in the log. The corner and the
 * mouse bring small animator controllers of their own, and their tests move the prince or call the
 * clip events by hand.
 */
#include <cmath>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "core/ContentNames.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "rooms/KitchenFixture.h"
#include "rooms/kitchen/Barbecue.h"
#include "rooms/kitchen/Fat.h"
#include "rooms/kitchen/Fruit.h"
#include "rooms/kitchen/KIT_Prince.h"
#include "rooms/kitchen/Mouse.h"

namespace pc {
namespace {

using nlohmann::json;

/// The prince stands at a prop's pivot (x = 0) as on arrival: Action, its hot-spot Pressed.
class KitchenPropsTest : public test::KitchenFixture {
protected:
    // The document must be an array whose first root has a child named Hotspot with an
    // ActionButton. The button and the prince are set after the first frame, so nothing that frame
    // does can undo the arrival state.
    GameObject* SpawnProp(const char* document) {
        GameObject* prop = Spawn(json::parse(document))[0];
        Frames(1);
        m_Button = prop->FindChild("Hotspot")->GetComponent<ActionButton>();
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = PrinceState::Action;
        return prop;
    }
    // Looks at his renderer alone: a prop hides him by switching that off, while his object stays
    // in the scene.
    bool PrinceShown() const { return m_Prince->m_Renderer->Enabled(); }
    // Counts direct children by exact name. Case matters: the template instance is "apple" or
    // "pig", while the prop's own picture is "Apple" or "Pig". Instances already being destroyed
    // do not count.
    int Instances(GameObject* prop, const std::string& name) const {
        int n = 0;
        for (const auto& c : prop->Children())
            if (c->Name() == name && !c->IsDestroying()) ++n;
        return n;
    }
    // What a prop must leave behind however its action ended: he has control, is visible and solid
    // again, and the hot-spot is no longer Pressed.
    void ExpectPrinceBack() const {
        EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
        EXPECT_TRUE(PrinceShown());
        EXPECT_TRUE(m_PrinceGo->GetComponent<Collider2D>()->Enabled());
        EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
    }

    ActionButton* m_Button = nullptr;
};

// ---------------------------------------------------------------- the cutting board

constexpr const char* kBoard = R"([{"name": "Board", "components": [{"type": "Fruit", "m_Onion": "/Board/Onion",
    "m_Radish": "/Board/Radish", "m_Apple": "/Board/Apple", "m_Knife": "/Board/Knife", "m_ActionButton": "/Board/Hotspot"}],
    "children": [{"name": "Apple", "components": [{"type": "SpriteRenderer"}]},
                 {"name": "Onion", "components": [{"type": "SpriteRenderer"}]},
                 {"name": "Radish", "components": [{"type": "SpriteRenderer"}]},
                 {"name": "Knife"},
                 {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Fruit"}]}]}])";

class FruitTest : public KitchenPropsTest {
protected:
    void SetUp() override {
        KitchenPropsTest::SetUp();
        m_Board = SpawnProp(kBoard);
        m_Fruit = m_Board->GetComponent<Fruit>();
    }
    /// Starts a cut and waits for its template; returns its name ("" when none came).
    std::string StartCut() {
        // Set again for each cut, because the previous one ended with him in Control and the
        // button on Disappear.
        m_Prince->m_State = PrinceState::Action;
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Fruit->ActionBegin();
        // Looks before stepping, so it returns in the same frame in which the template is first
        // seen. The callers time the cut from that moment. After ten frames without one it gives
        // up.
        for (int i = 0; i < 10; ++i) {
            for (const char* t : {"apple", "onion", "radish"})
                if (Instances(m_Board, t)) return t;
            Frames(1);
        }
        return "";
    }
    // Opacity of the picture lying on the board, not of the template instance.
    float Alpha(const char* picture) const {
        return m_Board->FindChild(picture)->GetComponent<SpriteRenderer>()->Alpha();
    }

    GameObject* m_Board = nullptr;
    Fruit* m_Fruit = nullptr;
};

TEST_F(FruitTest, EachFruitHasItsTemplatePictureAndLength) {
    // Seconds from the template's arrival to the prince's return, by fruit.
    const std::map<std::string, std::pair<const char*, double>> expected = {
        {"apple", {"Apple", 3.6}}, {"onion", {"Onion", 3.6}}, {"radish", {"Radish", 2.8}}};
    std::map<std::string, bool> seen;
    // The fruit is drawn at random, so cuts are repeated until all three have come. With even
    // draws, the chance that one is still missing after 40 rounds is about 3 in ten million.
    for (int round = 0; round < 40 && seen.size() < 3; ++round) {
        const std::string name = StartCut();
        ASSERT_FALSE(name.empty());
        const auto& [picture, seconds] = expected.at(name);
        EXPECT_FALSE(PrinceShown());
        EXPECT_FALSE(m_Board->FindChild("Knife")->ActiveSelf());
        // The picture must have faded out by now, so that the fruit is not seen twice beside the
        // template.
        Seconds(0.12);
        EXPECT_NEAR(Alpha(picture), 0, 0.01) << name;
        // Stops 0.05 s short of the end. For the apple that is 0.12 + 3.43 = 3.55 s of 3.6, and
        // the next step goes to 3.65 s; for the radish the two looks fall at 2.75 and 2.85 s.
        Seconds(seconds - 0.12 - 0.05);
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action) << name << " ended early";
        Seconds(0.1);
        ExpectPrinceBack();
        EXPECT_TRUE(m_Board->FindChild("Knife")->ActiveSelf());
        Frames(1);
        EXPECT_EQ(Instances(m_Board, name), 0);
        // The picture has to be back at full strength about 0.37 s after his return: the 0.05 s
        // already past it, one frame and this wait.
        Seconds(0.32);
        EXPECT_NEAR(Alpha(picture), 1, 0.01) << name;
        // A fruit that comes up again is checked in full once more but does not bring the loop
        // closer to its end.
        seen[name] = true;
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(FruitTest, TheFruitIsDrawnEvenly) {
    std::map<FruitKind, int> counts;
    // Expects about 100 of each fruit and accepts 70 to 130. A fruit that never came reads as 0
    // from the map and fails.
    constexpr int Cuts = 300;
    for (int i = 0; i < Cuts; ++i) {
        // Begun again every two frames without waiting for the cut to finish, since only the fruit
        // that was drawn matters here.
        m_Fruit->ActionBegin();
        ++counts[m_Fruit->m_FruitType];
        Frames(2);
    }
    for (FruitKind k : {FruitKind::Apple, FruitKind::Onion, FruitKind::Radish})
        EXPECT_NEAR(counts[k], Cuts / 3, Cuts / 10) << static_cast<int>(k);
}

/// A template that cannot be had: its bundle file missing, or damaged.
class MissingTemplateTest : public KitchenPropsTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base set-up has already written a good bundle for each template, so this has to run
    // after SetUp and before the prop's action asks for the file. The parameter chooses: true
    // overwrites the file with text that is no bundle, false removes it.
    void Break(const std::string& name) {
        if (GetParam()) WriteFile("streaming/" + name + ".unity3d", "{ not a bundle");
        else std::filesystem::remove(m_Root + "/streaming/" + name + ".unity3d");
    }
};

TEST_P(MissingTemplateTest, TheBoardGivesThePrinceBackWithAnErrorNamingTheTemplate) {
    // All three are broken because the test cannot know which fruit will be drawn; for the same
    // reason any of the three names is accepted in the log.
    for (const char* t : {"apple", "onion", "radish"}) Break(t);
    GameObject* board = SpawnProp(kBoard);
    board->GetComponent<Fruit>()->ActionBegin();
    // Well short of the 2.8 s of the quickest cut, so a return by now can only be the way out for
    // a template that did not come.
    Seconds(1.1);
    ExpectPrinceBack();
    EXPECT_TRUE(board->FindChild("Knife")->ActiveSelf());
    EXPECT_TRUE(LogContains("template \"apple\"") || LogContains("template \"onion\"") ||
                LogContains("template \"radish\""));
}

TEST_P(MissingTemplateTest, TheRoastGivesThePrinceBackWithAnErrorNamingTheTemplate) {
    Break("pig");
    GameObject* roast = SpawnProp(R"([{"name": "Roast", "components": [{"type": "Barbecue", "m_Pig": "/Roast/Pig",
        "m_ActionButton": "/Roast/Hotspot"}], "children": [{"name": "Pig"},
        {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Barbecue"}]}]}])");
    roast->GetComponent<Barbecue>()->ActionBegin();
    // Shorter than the two seconds of a normal turn, so he is back because the template failed and
    // not because the roast was done.
    Seconds(1.1);
    ExpectPrinceBack();
    EXPECT_TRUE(roast->FindChild("Pig")->ActiveSelf());
    EXPECT_TRUE(LogContains("template \"pig\""));
}

// The parameter is a bool, so it is turned into a readable test name.
INSTANTIATE_TEST_SUITE_P(Kitchen, MissingTemplateTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? std::string("Damaged") : std::string("Missing"); });

// ---------------------------------------------------------------- the roasting pig

TEST_F(KitchenPropsTest, ThePigTurnsForTwoSeconds) {
    GameObject* roast = SpawnProp(R"([{"name": "Roast", "components": [{"type": "Barbecue", "m_Pig": "/Roast/Pig",
        "m_ActionButton": "/Roast/Hotspot"}], "children": [{"name": "Pig"},
        {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Barbecue"}]}]}])");
    roast->GetComponent<Barbecue>()->ActionBegin();
    // Time is counted from the arrival of the template and not from the start of the action, so
    // loading does not blur the two seconds.
    ASSERT_TRUE(RunUntil([&] { return Instances(roast, "pig") == 1; }, 0.2));
    EXPECT_FALSE(roast->FindChild("Pig")->ActiveSelf());
    EXPECT_FALSE(PrinceShown());
    // Still turning at 1.95 s, finished by 2.05 s.
    Seconds(1.95);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
    Seconds(0.1);
    ExpectPrinceBack();
    EXPECT_TRUE(roast->FindChild("Pig")->ActiveSelf());
    Frames(1);
    EXPECT_EQ(Instances(roast, "pig"), 0);
    // Runs on to more than 3.5 s after the start. With a broken template the error is logged
    // within 1.1 s, so a give-up timer left running beside a good one would have shown itself by
    // now.
    Seconds(1.5);
    EXPECT_FALSE(LogContains("could not be loaded"));  // the template came: no way out taken
}

// ---------------------------------------------------------------- the cat corner

class CatCornerTest : public KitchenPropsTest {
protected:
    void SetUp() override {
        KitchenPropsTest::SetUp();
        // The bowl starts inactive and the jug active, so each change the action makes can be
        // seen. The controller has no transitions: a state once played stays until something plays
        // another.
        m_Corner = Spawn(json::parse(R"([{"name": "Corner", "components": [{"type": "Fat", "m_Cat": "/Corner/Cat",
            "m_Wine": "/Corner/Bowl", "m_Button": "/Corner/Jug", "m_ActionButton": "/Corner/Hotspot"}],
            "children": [{"name": "Cat", "components": [{"type": "Animator", "controller": "cat"}]},
                         {"name": "Bowl", "active": false}, {"name": "Jug"},
                         {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Fat"}]}]}])"),
                         json::parse(R"({"clips": {"still": {"length": 1}},
                "controllers": {"cat": {"parameters": [{"name": "AnimState", "type": "int"}],
                    "states": [{"name": "Sit", "clip": "still"}, {"name": "Idle", "clip": "still"}], "default": "Sit"}}})"))
            [0];
        Frames(1);
        m_Fat = m_Corner->GetComponent<Fat>();
        m_Cat = m_Corner->FindChild("Cat")->GetComponent<Animator>();
        m_Button = m_Corner->FindChild("Hotspot")->GetComponent<ActionButton>();
        // Only the button is put in its arrival state; unlike SpawnProp, this leaves the prince in
        // Control.
        m_Button->m_ButtonState = ButtonState::Pressed;
    }
    bool Shown(const char* child) const { return m_Corner->FindChild(child)->ActiveSelf(); }
    int CatState() const { return m_Cat->GetInteger("AnimState"); }
    // The corner is spawned without a position of its own, so x is also his signed distance from
    // it. The frame lets the corner notice the move.
    void PrinceAt(float x) {
        m_PrinceGo->SetPosition({x, 0, 0});
        Frames(1);
    }

    GameObject* m_Corner = nullptr;
    Fat* m_Fat = nullptr;
    Animator* m_Cat = nullptr;
};

TEST_F(CatCornerTest, TheJugLeavesTheTableWhileHePoursAndTheBowlComesAtHalfASecond) {
    m_Fat->ActionBegin();
    // The looks bracket three moments: the jug goes between 0.28 and 0.32 s, the bowl comes
    // between 0.47 and 0.52 s, and the jug is back between 1.28 and 1.32 s.
    Seconds(0.28);
    EXPECT_TRUE(Shown("Jug"));
    Seconds(0.04);
    EXPECT_FALSE(Shown("Jug"));
    Seconds(0.15);  // 0.47 s
    EXPECT_FALSE(Shown("Bowl"));
    Seconds(0.05);
    EXPECT_TRUE(Shown("Bowl"));
    Seconds(0.76);  // 1.28 s
    EXPECT_FALSE(Shown("Jug"));
    Seconds(0.04);
    EXPECT_TRUE(Shown("Jug"));
}

TEST_F(CatCornerTest, TheCatGoesForTheBowlPast2UnitsAndTheCornerClearsOnlyPast20) {
    m_Fat->ActionBegin();
    // Past the half second at which the bowl appears, so the walk below starts with it on the
    // floor.
    Seconds(0.6);
    m_Prince->m_State = PrinceState::Control;
    // The rows run in order and each builds on the one before. At 2.1 the cat starts for the bowl,
    // and coming back to 1.0 does not call it off. At 20.1 the corner clears, and the last two
    // rows show that without a bowl neither a near nor a far prince starts it again. The negative
    // values show that distance counts on both sides.
    const struct {
        float x;
        int cat;
        bool bowl;
        ButtonState button;
    } walk[] = {
        {1.9f, 0, true, ButtonState::Pressed},     {-1.9f, 0, true, ButtonState::Pressed},
        {2.1f, 2, true, ButtonState::Pressed},     {1.0f, 2, true, ButtonState::Pressed},
        {19.9f, 2, true, ButtonState::Pressed},    {-19.9f, 2, true, ButtonState::Pressed},
        {20.1f, 0, false, ButtonState::Disappear}, {0.5f, 0, false, ButtonState::Disappear},
        {25.0f, 0, false, ButtonState::Disappear},
    };
    for (const auto& w : walk) {
        PrinceAt(w.x);
        EXPECT_EQ(CatState(), w.cat) << "prince at " << w.x;
        EXPECT_EQ(Shown("Bowl"), w.bowl) << "prince at " << w.x;
        EXPECT_EQ(m_Button->m_ButtonState, w.button) << "prince at " << w.x;
    }
}

TEST_F(CatCornerTest, TheCatIdlesNowAndThenButNotAtItsBowl) {
    Seconds(15.1);  // at least one idle check has come (every 3 to 15 s)
    EXPECT_TRUE(m_Cat->IsInState("Idle"));
    m_Cat->Play("Sit");
    // 2 is the value the cat has while it is at the bowl, as in the walk above.
    m_Cat->SetInteger("AnimState", 2);
    // Long enough for at least two idle checks even at the longest gap of 15 s. A single Idle
    // would stick, so still sitting means that none was played.
    Seconds(30);
    EXPECT_TRUE(m_Cat->IsInState("Sit"));
}

// ---------------------------------------------------------------- the mouse

class KitchenMouseTest : public KitchenPropsTest {
protected:
    void SetUp() override {
        KitchenPropsTest::SetUp();
        // The mouse waits on the near hole at x = 8 and runs to the far one at x = -8. All three
        // are children of Run, so their positions share one local space. The one-second clip
        // carries no events, so the tests call the Anim_ methods themselves.
        Spawn(json::parse(R"([{"name": "Run", "position": [0, -2], "children": [
            {"name": "Far", "position": [-8, 0], "components": [{"type": "Animator", "controller": "hole"}]},
            {"name": "Near", "position": [8, 0], "components": [{"type": "Animator", "controller": "hole"}]},
            {"name": "Mouse", "tag": "Mouse", "position": [8, 0], "components": [
                {"type": "BoxCollider2D", "isTrigger": true, "size": [1.6, 1]},
                {"type": "Animator", "controller": "mouse"},
                {"type": "Mouse", "m_InPos": "/Run/Far", "m_OutPos": "/Run/Near", "m_In": "/Run/Far", "m_Out": "/Run/Near"}]}]}])"),
              json::parse(R"({"clips": {"still": {"length": 1}},
                "controllers": {"hole": {"states": [{"name": "Idle", "clip": "still"}, {"name": "Out", "clip": "still"},
                                                    {"name": "In", "clip": "still"}]},
                                "mouse": {"states": [{"name": "Stop", "clip": "still"}, {"name": "Run", "clip": "still"}]}}})"));
        Frames(1);
        m_MouseGo = GameObject::Find("/Run/Mouse");
        m_Mouse = m_MouseGo->GetComponent<Mouse>();
    }
    bool ColliderOn() const { return m_MouseGo->GetComponent<Collider2D>()->Enabled(); }
    // Local to Run, the same space as the holes at 8 and -8.
    float X() const { return m_MouseGo->LocalPosition().x; }

    GameObject* m_MouseGo = nullptr;
    Mouse* m_Mouse = nullptr;
};

TEST_F(KitchenMouseTest, ItStartsInAHoleAndNeverMeetsThePrincesReach) {
    EXPECT_EQ(m_Mouse->m_AnimState, MouseState::Stop);
    EXPECT_FALSE(ColliderOn());
    EXPECT_TRUE(
        Physics2D::GetIgnoreCollision(m_MouseGo->GetComponent<Collider2D>(), Reach()->GetComponent<Collider2D>()));
    // Only the reach is left out: his body must still meet the mouse, or it could never make him
    // flinch.
    EXPECT_FALSE(
        Physics2D::GetIgnoreCollision(m_MouseGo->GetComponent<Collider2D>(), m_PrinceGo->GetComponent<Collider2D>()));
}

TEST_F(KitchenMouseTest, ItComesOutEvery40To60Seconds) {
    auto out = [&] { return m_Mouse->m_AnimState == MouseState::Run; };
    // The longest wait is 60 s; the half second on top allows for the start of the run.
    ASSERT_TRUE(RunUntil(out, 60.5));
    for (int trip = 0; trip < 3; ++trip) {
        ASSERT_TRUE(RunUntil([&] { return m_Mouse->m_AnimState == MouseState::Stop; }, 5));
        // The 16 units between the holes take about 2.7 s at 6 units a second, so this look falls
        // near 38.7 s after the run began, just short of the earliest next one.
        Seconds(36);  // the trip took a few seconds; it is not out again before 40 s from the last time
        EXPECT_FALSE(out());
        EXPECT_TRUE(RunUntil(out, 24.5));
    }
}

TEST_F(KitchenMouseTest, ItRunsLeftAt6UnitsASecondStopsToLookAndGoesIntoTheFarHole) {
    // Moved away first, so that standing at 8 afterwards proves ComeOut put it back at the near
    // hole.
    m_MouseGo->SetLocalPosition({0, 0, 0});
    m_Mouse->ComeOut();
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_TRUE(GameObject::Find("/Run/Near")->GetComponent<Animator>()->IsInState("Out"));
    // The hole opens first and the mouse follows about 0.3 s later: not yet at 0.28 s, running at
    // 0.32 s. Its collider comes on only with the run, so it cannot touch him while it is still
    // inside.
    Seconds(0.28);
    EXPECT_EQ(m_Mouse->m_AnimState, MouseState::Stop);
    EXPECT_FALSE(ColliderOn());
    Seconds(0.04);
    EXPECT_EQ(m_Mouse->m_AnimState, MouseState::Run);
    EXPECT_TRUE(ColliderOn());
    EXPECT_TRUE(m_MouseGo->GetComponent<Animator>()->IsInState("Run"));
    const float before = X();
    Seconds(1);
    // The tolerance of 0.15 units is 0.025 s of running, which leaves room for the steps of single
    // frames.
    EXPECT_NEAR(before - X(), 6, 0.15);
    m_Mouse->Anim_StartLook();
    const float looking = X();
    Seconds(0.5);
    // An exact comparison, since a mouse that looks must not move at all.
    EXPECT_FLOAT_EQ(X(), looking);
    m_Mouse->Anim_StartRun();
    // About 9.9 units are left to the far hole, some 1.65 s at full speed, so two seconds are
    // enough only if it takes up its run at once.
    EXPECT_TRUE(RunUntil([&] { return m_Mouse->m_AnimState == MouseState::Stop; }, 2));
    EXPECT_LT(X(), -8);
    // It stops in the first frame past the hole, so a small overshoot is expected; 0.2 units is
    // about 0.03 s of running.
    EXPECT_GT(X(), -8.2);
    EXPECT_FALSE(ColliderOn());
    EXPECT_TRUE(GameObject::Find("/Run/Far")->GetComponent<Animator>()->IsInState("In"));
    EXPECT_TRUE(m_MouseGo->GetComponent<Animator>()->IsInState("Stop"));
    // A late event of its run does not send it off again from inside the hole.
    m_Mouse->Anim_StartRun();
    m_Mouse->Anim_StartLook();
    // A run started again would cover 3 units in this time and end far beyond -8.2.
    Seconds(0.5);
    EXPECT_EQ(m_Mouse->m_AnimState, MouseState::Stop);
    EXPECT_LT(X(), -8);
    EXPECT_GT(X(), -8.2);
}

}  // namespace
}  // namespace pc
