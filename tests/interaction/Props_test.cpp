/*
 * Taps, drops and drags the props of a scene and checks their state, their sounds and what is
 * shown. The Shake cases follow one piece of food from Hang through Shake and Fall to Disappear
 * and, once it is out of view, back to Hang. The ClickAnim cases replace a still picture with an
 * animation loaded from a template bundle; since the template arrives some time after the tap,
 * they wait for the instance before measuring. Moving the main camera far away is how a prop is
 * made to leave the view. The drag case needs no scene, only a screen size.
 */
#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "interaction/ClickAnim.h"
#include "interaction/ClickAnimStay.h"
#include "interaction/DragItem.h"
#include "interaction/Prince.h"
#include "interaction/Shake.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc::test {
namespace {

using nlohmann::json;

class ShakeTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        ASSERT_TRUE(LoadPlayground());
        Frames(2);
        m_Pork = GameObject::Find("Pork")->GetComponent<Shake>();
        m_Prince = GameObject::FindObjectOfType<Prince>();
        ASSERT_NE(m_Pork, nullptr);
    }
    // The screen point is worked out afresh for each tap, so taps still hit after a test has moved
    // the pork or the camera.
    void TapPork() { Tap(ScreenOf(&m_Pork->Owner())); }
    Rigidbody2D* Body() { return m_Pork->GetComponent<Rigidbody2D>(); }
    Collider2D* Collider() { return m_Pork->GetComponent<Collider2D>(); }
    Animator* Anim() { return m_Pork->m_Animator.Get(); }

    Shake* m_Pork = nullptr;
    Prince* m_Prince = nullptr;
};

TEST_F(ShakeTest, HangsStillOnAStaticBodyUntilTappedThenWobblesForTwoSeconds) {
    EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Hang);
    EXPECT_EQ(Body()->BodyType(), RigidbodyType2D::Static);
    // Gravity does not act on a static body, so this value matters only once the drop makes the
    // body dynamic.
    EXPECT_FLOAT_EQ(Body()->GravityScale(), 1.5f);
    EXPECT_FALSE(Anim()->Enabled());
    // This is the collider that the pork later stops colliding with, as the falling tests check
    // through GetIgnoreCollision.
    EXPECT_EQ(m_Pork->m_PrinceCollider.Get(), m_Prince->GetComponent<Collider2D>());

    TapPork();
    EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Shake);
    EXPECT_TRUE(Anim()->Enabled());
    EXPECT_TRUE(Anim()->IsInState("Shake"));
    EXPECT_EQ(SoundCount("touch_pork"), 1);
    // The two waits close in on the length of the wobble: still running after 1.9 s, over after
    // 2.1 s.
    Seconds(1.9);
    EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Shake);
    Seconds(0.2);
    EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Hang);
    EXPECT_FALSE(Anim()->Enabled());
}

TEST_F(ShakeTest, TappedTwiceWhileThePrinceWalksOrActsItOnlyWobbles) {
    for (PrinceState busy : {PrinceState::WalkTo, PrinceState::Action}) {
        // The state is set by hand, so no real walk or action has to be running. In Control the
        // second tap would drop the pork.
        m_Prince->m_State = busy;
        TapPork();
        TapPork();
        EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Shake) << EnumToString(busy);
        EXPECT_EQ(Body()->BodyType(), RigidbodyType2D::Static);
        // Waiting past the 2 s wobble makes the second round start from Hang again, so its first
        // tap is heard too.
        Seconds(2.1);
        EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Hang);
    }
    // Two rounds of two taps make four taps but only two sounds.
    EXPECT_EQ(SoundCount("touch_pork"), 2) << "one per wobble, none for the refused drops";
}

TEST_F(ShakeTest, DropsOnTheSecondTapLandsAndVanishesThenHangsAgainOnceOutOfView) {
    // Kept for the end of the test, where the pork must hang at exactly this place again.
    const Vector3 start = m_Pork->Owner().Position();
    TapPork();
    // The second tap must come while the pork still wobbles; that is what turns it into a drop.
    TapPork();
    EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Fall);
    EXPECT_EQ(m_Pork->Owner().Tag(), "Shake");
    EXPECT_EQ(Body()->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FALSE(Anim()->Enabled());
    // One sound for the tap that started the wobble and one for the tap that dropped it.
    EXPECT_EQ(SoundCount("touch_pork"), 2);

    ASSERT_TRUE(RunUntil([&] { return SoundCount("grass_down") == 1; }, 2.0)) << "a fast landing is heard";
    // The object that plays a sound is found by the name "Audio:" followed by the sound's name.
    GameObject* landing = GameObject::Find("Audio:grass_down");
    ASSERT_NE(landing, nullptr);
    // Volume is the landing speed divided by 5 and capped, so exactly 1 means that it landed at 5
    // units a second or more.
    EXPECT_FLOAT_EQ(landing->GetComponent<AudioSource>()->Volume(), 1.0f) << "speed / 5, at most 1";
    // By the time it lies on the ground it no longer collides with the prince, so he is not
    // blocked by it.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(Collider(), m_Prince->GetComponent<Collider2D>()));
    const double landed = Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return m_Pork->m_ShakeState == ShakeState::Disappear; }, 3.0));
    EXPECT_NEAR(Time::GameTime() - landed, 2.0, 0.05) << "it vanishes 2 s after landing";
    EXPECT_FALSE(Collider()->Enabled());
    EXPECT_EQ(Body()->BodyType(), RigidbodyType2D::Static);
    // The state changes first and the picture fades afterwards, so alpha is read only after a
    // pause.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(m_Pork->GetComponent<SpriteRenderer>()->Alpha(), 0.0f);

    GameObject* camera = &Camera::Main()->Owner();
    // Leaving the view is what hangs the pork up again; until then it stays in Disappear, unseen.
    camera->SetPosition({60, 0, -10});
    Frames(1);
    // One frame out of view must undo everything the fall changed: state, tag, position, rotation,
    // collider and the ignored pair with the prince.
    EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Hang);
    EXPECT_EQ(m_Pork->Owner().Tag(), "Prop");
    EXPECT_EQ(m_Pork->Owner().Position(), start);
    EXPECT_FLOAT_EQ(m_Pork->Owner().Rotation(), 0.0f);
    EXPECT_TRUE(Collider()->Enabled());
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(Collider(), m_Prince->GetComponent<Collider2D>()));
    // Alpha gets time of its own to return to 1, although the state is already back after a single
    // frame.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(m_Pork->GetComponent<SpriteRenderer>()->Alpha(), 1.0f);
    camera->SetPosition({0, 0, -10});
    TapPork();
    EXPECT_EQ(m_Pork->m_ShakeState, ShakeState::Shake) << "ready to wobble again";
}

TEST_F(ShakeTest, ASlowLandingMakesNoSoundButStillVanishes) {
    m_Pork->Owner().SetPosition({3, -2.998f, 0});  // a hair above the floor
    Frames(2);
    TapPork();
    TapPork();
    ASSERT_EQ(m_Pork->m_ShakeState, ShakeState::Fall);
    // Disappear must be reached here without a landing sound, so the countdown to vanishing may
    // not depend on the sound being played.
    ASSERT_TRUE(RunUntil([&] { return m_Pork->m_ShakeState == ShakeState::Disappear; }, 3.0));
    EXPECT_EQ(SoundCount("grass_down"), 0);
}

TEST_F(ShakeTest, FoodFallingOnThePrinceStopsMeetingHimAThirdOfASecondLater) {
    // Straight above the prince, who stands at x 0, so that the fall meets him before the floor.
    m_Pork->Owner().SetPosition({0, 0, 0});
    Frames(2);
    TapPork();
    TapPork();
    Collider2D* prince = m_Prince->GetComponent<Collider2D>();
    ASSERT_TRUE(RunUntil([&] { return Collider()->IsTouching(*prince); }, 1.0));
    // At first touch the pair still collides; it is ignored only after the delay.
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(Collider(), prince));
    // A third of a second is about 0.333 s, so 0.35 s leaves one frame to spare.
    Seconds(0.35);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(Collider(), prince));
    // Only the pair with the prince is ignored. A disabled collider would also fall through the
    // floor and never land.
    EXPECT_TRUE(Collider()->Enabled());
    ASSERT_TRUE(RunUntil([&] { return SoundCount("grass_down") == 1; }, 2.0)) << "falls on through to the floor";
    // The prince stands at y -2, so a height below -2.5 means the pork really went past him.
    EXPECT_LT(m_Pork->Owner().Position().y, -2.5f);
}

// TouchSound is called without an object or a scene, so a plain TEST is enough. Vegetable and
// RopeVege share a sound.
TEST(ShakeSounds, EachKindOfFoodHasItsTouchSound) {
    EXPECT_STREQ(Shake::TouchSound(ShakeObjectType::Pork), "touch_pork");
    EXPECT_STREQ(Shake::TouchSound(ShakeObjectType::Vegetable), "touch_grass");
    EXPECT_STREQ(Shake::TouchSound(ShakeObjectType::RopeVege), "touch_grass");
    EXPECT_STREQ(Shake::TouchSound(ShakeObjectType::Onion), "touch_shallot");
}

class ClickAnimTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        // The bundle carries the animation's name in lower case, and the object inside it has
        // "Anim" added: the name BoxOpen leads to the bundle boxopen and the object BoxOpenAnim.
        WriteTemplateBundle("boxopen",
                            {{"name", "BoxOpenAnim"},
                             {"position", {0, 0.2}},
                             {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/boxopen"}}})}});
    }
    // Counts direct children only. An object marked for destruction can still be in the list for a
    // while, so it is left out.
    int Instances(GameObject* parent) {
        int n = 0;
        for (const auto& c : parent->Children())
            if (c->Name() == "BoxOpenAnim" && !c->IsDestroying()) ++n;
        return n;
    }
};

TEST_F(ClickAnimTest, TwoQuickClicksPlayOneAnimationAndThePictureComesBackAfterItsTime) {
    ASSERT_TRUE(LoadPlayground());
    Frames(2);
    GameObject* box = GameObject::Find("SmallBox");
    GameObject* still = GameObject::Find("SmallBox/Still");
    auto* click = box->GetComponent<ClickAnim>();
    Tap(ScreenOf(box));
    Tap(ScreenOf(box));
    ASSERT_TRUE(RunUntil([&] { return Instances(box) > 0; }, 1.0));
    const double shown = Time::GameTime();
    // A second instance started by the second tap would have turned up within these frames.
    Frames(5);
    EXPECT_EQ(Instances(box), 1);
    EXPECT_FALSE(still->ActiveSelf());
    EXPECT_FALSE(click->m_Ready);
    EXPECT_EQ(SoundCount("small_box_open"), 1);
    const GameObject* made = nullptr;
    for (const auto& c : box->Children())
        if (c->Name() == "BoxOpenAnim") made = c.get();
    EXPECT_FLOAT_EQ(made->LocalPosition().y, 0.2f) << "the template's position, relative to the prop";

    ASSERT_TRUE(RunUntil([&] { return click->m_Ready; }, 2.0));
    // The 1.5 s run from the moment the instance appears, not from the tap, so the loading time
    // does not shorten the animation.
    EXPECT_NEAR(Time::GameTime() - shown, 1.5, 0.05);
    EXPECT_TRUE(still->ActiveSelf());
    // The instance is only marked for destruction when the prop becomes ready; a frame later it
    // must be gone.
    Frames(1);
    EXPECT_EQ(Instances(box), 0);
    Tap(ScreenOf(box));
    ASSERT_TRUE(RunUntil([&] { return Instances(box) == 1; }, 1.0)) << "ready for another";
}

TEST_F(ClickAnimTest, AClickIsIgnoredWhileAnotherScriptHidesThePicture) {
    ASSERT_TRUE(LoadPlayground());
    Frames(2);
    GameObject* box = GameObject::Find("SmallBox");
    GameObject::Find("SmallBox/Still")->SetActive(false);
    // The handler is called directly, so the refusal seen below comes from the component and not
    // from a tap that missed.
    box->GetComponent<ClickAnim>()->OnClick();
    Seconds(0.5);
    EXPECT_EQ(Instances(box), 0);
    // The refused click must not use up the ready flag, or the prop would stay dead after the
    // picture is shown again.
    EXPECT_TRUE(box->GetComponent<ClickAnim>()->m_Ready);
    EXPECT_EQ(SoundCount("small_box_open"), 0);
}

TEST(ClickAnimSounds, ThePropsNameChoosesTheSound) {
    const std::pair<const char*, const char*> cases[] = {{"SmallBox", "small_box_open"},
                                                         {"HuaPing", "vase_tap"},
                                                         {"DunPai1", "shield_touch_1"},
                                                         {"DuanBing1", "axe_1"},
                                                         {"DuanBing2", "sword"},
                                                         {"DuanBing3", "sword"},
                                                         {"DunPai2", ""},
                                                         {"Box", ""}};
    // The names are matched with their digits: DuanBing1 has a sound of its own, while DuanBing2
    // and DuanBing3 share one.
    for (const auto& [prop, sound] : cases) EXPECT_STREQ(ClickAnim::SoundFor(prop), sound) << prop;
}

TEST_F(ClickAnimTest, ClickAnimStayKeepsItsAnimationUntilThePropLeavesTheView) {
    json shield = {
        {"name", "DunPai2"},
        {"position", {2, 0}},
        {"components",
         json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/prop"}},
                      {{"type", "BoxCollider2D"}, {"isTrigger", true}},
                      {{"type", "ClickAnimStay"}, {"m_Origin", "/DunPai2/Still"}, {"m_AnimName", "BoxOpen"}}})},
        {"children",
         json::array({{{"name", "Still"},
                       {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/box"}}})}}})}};
    ASSERT_TRUE(OpenRoom(-4, json::array({shield})));
    Frames(2);
    GameObject* prop = GameObject::Find("DunPai2");
    GameObject* still = GameObject::Find("DunPai2/Still");
    auto* stay = prop->GetComponent<ClickAnimStay>();
    Tap(ScreenOf(prop));
    ASSERT_TRUE(RunUntil([&] { return Instances(prop) == 1; }, 1.0));
    EXPECT_EQ(stay->m_Instance.Get()->Parent(), prop);
    EXPECT_FALSE(still->ActiveSelf());
    EXPECT_EQ(SoundCount("shield_touch_1"), 1);
    Tap(ScreenOf(prop));
    // Twice the 1.5 s after which ClickAnim takes its animation away, so a timed removal would
    // show here.
    Seconds(3.0);
    EXPECT_EQ(Instances(prop), 1) << "it stays, and further clicks are ignored";

    Camera::Main()->Owner().SetPosition({60, 0, -10});
    Frames(2);
    // Out of view, the picture returns and the instance goes, which leaves the prop as it was
    // before the tap.
    EXPECT_TRUE(still->ActiveSelf());
    EXPECT_EQ(Instances(prop), 0);
}

// Builds a shield prop whose template name the caller chooses, so that a test can also name a
// template that does not exist. m_Origin refers to the child by its full path, so the object's
// name and that path must change together.
json ShieldObject(const std::string& animName) {
    return {{"name", "DunPai2"},
            {"position", {2, 0}},
            {"components",
             json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/prop"}},
                          {{"type", "BoxCollider2D"}, {"isTrigger", true}},
                          {{"type", "ClickAnimStay"}, {"m_Origin", "/DunPai2/Still"}, {"m_AnimName", animName}}})},
            {"children",
             json::array({{{"name", "Still"},
                           {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/box"}}})}}})}};
}

TEST_F(ClickAnimTest, ClickAnimStayTappedTwiceWhileItsTemplateLoadsMakesOneInstance) {
    ASSERT_TRUE(OpenRoom(-4, json::array({ShieldObject("BoxOpen")})));
    Frames(2);
    GameObject* prop = GameObject::Find("DunPai2");
    GameObject* still = GameObject::Find("DunPai2/Still");
    Tap(ScreenOf(prop));
    // The tap has only started the load; this is the gap in which the second tap has to be
    // refused.
    EXPECT_TRUE(prop->GetComponent<ClickAnimStay>()->IsLoading());
    Tap(ScreenOf(prop));
    Seconds(1.0);
    EXPECT_EQ(Instances(prop), 1) << "the second tap came while the template was on its way";
    EXPECT_EQ(SoundCount("shield_touch_1"), 1);
    Camera::Main()->Owner().SetPosition({60, 0, -10});
    Frames(2);
    EXPECT_TRUE(still->ActiveSelf());
    // With two instances, one of them could be left behind here, covering the restored picture.
    EXPECT_EQ(Instances(prop), 0) << "nothing is left over the picture";
}

TEST_F(ClickAnimTest, APropWhoseTemplateDoesNotComeIsUsableAgainAfterTheError) {
    // A missing template: the error is logged, the picture stays, and the next tap tries again
    // (here once the template exists).
    ASSERT_TRUE(LoadPlayground());
    Frames(2);
    GameObject* box = GameObject::Find("SmallBox");
    auto* click = box->GetComponent<ClickAnim>();
    // No bundle has this name, so the load started by the tap has to fail.
    click->m_AnimName = "BoxGone";
    Tap(ScreenOf(box));
    Seconds(0.5);
    EXPECT_TRUE(LogContains("boxgone.unity3d"));
    // The failure path must give the prop back: ready for clicks and with its picture showing.
    EXPECT_TRUE(click->m_Ready) << "ClickAnim is ready again";
    EXPECT_TRUE(GameObject::Find("SmallBox/Still")->ActiveSelf());
    click->m_AnimName = "BoxOpen";
    Tap(ScreenOf(box));
    EXPECT_TRUE(RunUntil([&] { return Instances(box) == 1; }, 1.0));

    ASSERT_TRUE(OpenRoom(-4, json::array({ShieldObject("ShieldGone")})));
    Frames(2);
    GameObject* prop = GameObject::Find("DunPai2");
    auto* stay = prop->GetComponent<ClickAnimStay>();
    Tap(ScreenOf(prop));
    Seconds(0.5);
    EXPECT_TRUE(LogContains("shieldgone.unity3d"));
    EXPECT_FALSE(stay->IsLoading()) << "ClickAnimStay is ready again";
    EXPECT_TRUE(GameObject::Find("DunPai2/Still")->ActiveSelf());
    // The same component is given a good name, so the next tap proves that the failed load left
    // nothing blocked.
    stay->m_AnimName = "BoxOpen";
    Tap(ScreenOf(prop));
    EXPECT_TRUE(RunUntil([&] { return Instances(prop) == 1; }, 1.0));
}

class DragItemTest : public InteractionFixture {};

TEST_F(DragItemTest, DragsInDesignUnitsAndAlwaysWritesZeroDepth) {
    // The screen size has to be set before the component is added, since the scale is fixed at
    // that moment.
    ASSERT_TRUE(Renderer::Get().InitHeadless(2048, 1536));
    GameObject* go = GameObject::Create("Sticker");
    go->SetLocalPosition({1, 2, 3});
    auto* drag = go->AddComponent<DragItem>();
    EXPECT_FLOAT_EQ(drag->m_DragScale, 0.5f);
    drag->OnDrag({10, -4, 0});
    // The drag of (10, -4) times 0.5 is (5, -2), added to (1, 2) gives (6, 0), and the old depth
    // of 3 is overwritten with 0.
    EXPECT_EQ(go->LocalPosition(), (Vector3{6, 0, 0}));
    ASSERT_TRUE(Renderer::Get().InitHeadless(1024, 768));
    // The scale is still 0.5 after the screen change: 6 + 10 * 0.5 = 11.
    drag->OnDrag({10, 0, 0});
    EXPECT_FLOAT_EQ(go->LocalPosition().x, 11.0f) << "the scale is fixed when the component wakes";
}

}  // namespace
}  // namespace pc::test
