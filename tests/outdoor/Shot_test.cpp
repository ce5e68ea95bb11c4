/*
 * Follows one archery shot from its start to the moment the stand is usable again. The fixture
 * spawns a stand with its bow, arrows, hot-spot and shooting object, and most tests then call the
 * animation callbacks by hand in the order a shot needs them, so each step can be checked alone.
 * The last test goes through the stand's own start of the action instead, with the template bundle
 * removed. Prince, hot-spot and stand parts are shared state that a shot changes and has to hand
 * back.
 */
#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "outdoor/OutdoorFixture.h"
#include "outdoor/archery/SheJian.h"
#include "outdoor/archery/SheJianRoot.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"

namespace pc {
namespace {

using nlohmann::json;

/// The archery stand at x = 0 with its bow, arrows and hot-spot, and a shooting object under it
/// standing in for the one "qugong" makes.
class ShotTest : public test::OutdoorFixture {
protected:
    // Looks the part up anew on each call and also finds inactive ones. The result is null once
    // the part is destroyed, which the end-of-shot test uses.
    static GameObject* Part(const std::string& name) { return GameObject::Find("Stand")->FindChild(name); }
    void SetUp() override {
        OutdoorFixture::SetUp();
        // The second document supplies the animation data. Every state plays the same clip without
        // curves, so the states can be entered and queried while nothing in the scene is moved by
        // them.
        Spawn(json::parse(R"([
            {"name": "Stand", "components": [{"type": "SheJianRoot", "m_Jian": "/Stand/Arrow", "m_Jian1": "/Stand/Arrow1",
                "m_Jian2": "/Stand/Arrow2", "m_Gong": "/Stand/Bow", "m_ActionButton": "/Stand/Hotspot"}],
             "children": [
                {"name": "Bow", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Arrow", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Arrow1", "active": false, "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "controller": "arrow"}]},
                {"name": "Arrow2", "active": false, "position": [1.5, 0.2], "components": [{"type": "SpriteRenderer", "sortingOrder": 14}]},
                {"name": "Hotspot", "components": [{"type": "TweenScale", "enabled": false},
                    {"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]}, {"type": "ActionButton", "m_ActionType": "SheJIan"}]},
                {"name": "Shot", "components": [{"type": "Animator", "controller": "shot"}, {"type": "SheJian"}]}]}
        ])"),
              json::parse(R"({
            "clips": {"still": {"length": 1, "curves": []}},
            "controllers": {
                "shot": {"parameters": [{"name": "State", "type": "int"}], "states": [{"name": "Ready", "clip": "still"}]},
                "arrow": {"states": [{"name": "Stop", "clip": "still"}, {"name": "Shoot", "clip": "still"}]}}})"));
        // The frame lets the spawned components start before the tests call into them.
        Frames(1);
        m_Shot = Part("Shot")->GetComponent<SheJian>();
    }

    // Hands the shot its parts directly, so a test can start one without a tap or a template load.
    // It can be called repeatedly on the same shooting object, and each call draws a new variant.
    void InitShot() {
        m_Shot->Init(Part("Arrow"), Part("Bow"), Part("Arrow1"), Part("Arrow2"),
                     Part("Hotspot")->GetComponent<ActionButton>());
    }
    // The variant is read from the animator parameter that Init sets, not from a field of the
    // shot.
    int Variant() const { return m_Shot->GetComponent<Animator>()->GetInteger("State"); }

    SheJian* m_Shot = nullptr;
};

TEST_F(ShotTest, TheFiveVariantsComeUpEquallyOften) {
    // Six places let variants 1 to 5 index the array directly; place 0 stays unused.
    std::array<int, 6> seen{};
    constexpr int shots = 5000;
    for (int i = 0; i < shots; ++i) {
        InitShot();
        const int v = Variant();
        // These are assertions because the value is used as an index right after; a number out of
        // range has to end the test first.
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        ++seen[static_cast<std::size_t>(v)];
    }
    // 1000 each; three standard deviations are about 85.
    for (int v = 1; v <= 5; ++v) EXPECT_NEAR(seen[static_cast<std::size_t>(v)], shots / 5, 100) << "variant " << v;
}

TEST_F(ShotTest, InitHidesThePrinceAndTheEndGivesEverythingBack) {
    // The prince is put into the action first, so that finding him in Control at the end proves
    // the shot released him.
    m_Prince->ActionBegin(ActionType::SheJIan, GameObject::Find("Stand"));
    InitShot();
    EXPECT_FALSE(m_PrinceGo->GetComponent<SpriteRenderer>()->Enabled());
    // Each callback changes its own part of the stand, and the checks below look at the sum of all
    // three.
    m_Shot->Anim_Gong();
    m_Shot->Anim_Jian();
    m_Shot->Anim_SheJian1();
    EXPECT_FALSE(Part("Bow")->ActiveSelf());
    EXPECT_FALSE(Part("Arrow")->ActiveSelf());
    EXPECT_TRUE(Part("Arrow1")->ActiveSelf());
    EXPECT_TRUE(Part("Arrow1")->GetComponent<Animator>()->IsInState("Shoot"));
    EXPECT_TRUE(App::Instance().Audio().IsSoundPlaying("arrow_whizz"));

    m_Shot->Anim_End();
    // The shooting object is expected to be gone after this frame; until then a lookup could still
    // find it.
    Frames(1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
    EXPECT_TRUE(m_PrinceGo->GetComponent<SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Part("Bow")->ActiveSelf());
    EXPECT_FALSE(Part("Arrow1")->ActiveSelf());
    EXPECT_EQ(Part("Hotspot")->GetComponent<ActionButton>()->m_ButtonState, ButtonState::Disappear);
    EXPECT_EQ(Part("Shot"), nullptr);
    // The arrow at the stand fades back in over 0.3 s.
    auto* arrow = Part("Arrow")->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(arrow->GetGameObject()->ActiveSelf());
    // One frame into a 0.3 s fade the arrow is still almost transparent, and 0.35 s more is enough
    // to complete it.
    EXPECT_LT(arrow->Alpha(), 0.5f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(arrow->Alpha(), 1);
}

TEST_F(ShotTest, TheSecondArrowFliesToTheTargetInAThirdOfASecondAndGoesWhenUnseen) {
    InitShot();
    // The landing place is a range, not a point, so twenty shots are checked against its limits.
    for (int shot = 0; shot < 20; ++shot) {
        m_Shot->Anim_SheJin2();
        // The flight lasts a third of a second: at 0.25 s the hit must not have sounded, and at
        // 0.35 s it must have.
        Seconds(0.25);
        EXPECT_FALSE(App::Instance().Audio().IsSoundPlaying("arrow_hited"));
        Seconds(0.1);
        EXPECT_TRUE(App::Instance().Audio().IsSoundPlaying("arrow_hited"));
        GameObject* stand = GameObject::Find("Stand");
        // The flying arrow is a copy with the same name as the stand's own Arrow2, so a lookup by
        // name could return the wrong one. It is taken as the last child instead.
        GameObject* copy = stand->Child(stand->ChildCount() - 1);
        ASSERT_EQ(copy->Name(), "Arrow2");
        ASSERT_TRUE(copy->ActiveSelf());
        const Vector3 p = copy->LocalPosition();
        EXPECT_GE(p.x, 6.2f);
        EXPECT_LE(p.x, 6.9f);
        EXPECT_GE(p.y, -2.0f);
        EXPECT_LE(p.y, -0.37f);
        // The spawned renderer names no sprite. The copy gets a picture here and one frame in view
        // before the camera leaves it.
        test::OutdoorFixture::GivePicture(*copy, 2, 0.4f);
        Frames(1);
        LookAt(200);
        Frames(1);
        // Only the address is compared, because the copy may already be destroyed and must not be
        // read.
        EXPECT_NE(stand->Child(stand->ChildCount() - 1), copy) << "the arrow out of every camera is gone";
        LookAt(0);
        Seconds(0.5);  // the hit sound of this shot is over before the next
    }
}

TEST_F(ShotTest, AShotWhoseTemplateNeverComesGivesThePrinceBack) {
    GameObject* stand = GameObject::Find("Stand");
    auto* button = Part("Hotspot")->GetComponent<ActionButton>();
    // Sets the button and the prince by hand to the state a tap leaves them in, so that the test
    // can see both being reset.
    button->m_ButtonState = ButtonState::Pressed;
    m_Prince->ActionBegin(ActionType::SheJIan, stand);
    // The bundle was written by the fixture and has to be removed before the action starts, as the
    // load is what must fail.
    std::filesystem::remove(m_Root + "/streaming/qugong.unity3d");
    stand->GetComponent<SheJianRoot>()->ActionBegin();
    Seconds(0.2);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control) << "the template loader's failure hands him back at once";
    EXPECT_EQ(button->m_ButtonState, ButtonState::Disappear);
    EXPECT_TRUE(LogContains("qugong"));
}

}  // namespace
}  // namespace pc
