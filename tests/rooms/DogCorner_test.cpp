/*
 * Drives the dog corner of the stable through simulated frames and checks what a player would see
 * at each stage. A fixture builds a small room from JSON, and each test starts a scene through the
 * corner's root or the dog's controller, then advances time until a state or template count
 * changes. The fetch runs in stages: a throw scene, a chase by the dog, the run home and a
 * hand-over scene. The prince, the hot-spot, the ball and the camera are shared by these stages,
 * so the tests mainly check that each is given back at the end.
 */
#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "core/ContentNames.h"
#include "interaction/ActionButton.h"
#include "interaction/CameraFollow.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "rooms/RoomFixture.h"
#include "rooms/stable/DogRoot.h"
#include "rooms/stable/STA_Dog.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {
namespace {

using nlohmann::json;

/// The dog corner as the stable lays it out: the prince stands at the corner's root (x = 34),
/// the dog sits 4 to the right of it and the ball lies on the floor between them.
class DogCornerTest : public test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // Child positions are relative to their parent. The ball's world position is x = 34 + 0 +
        // 2.2 = 36.2 and y = 3.8 - 5.94 = -2.14. The floor's top is at -3.1 + 0.5 = -2.6, so a
        // ball of radius 0.46 rests exactly on it and does not drop at the start.
        Spawn(json::parse(R"([
            {"name": "Main Camera", "tag": "MainCamera", "position": [34, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 7.68}, {"type": "CameraFollow", "m_Target": "/Prince"}]},
            {"name": "MS_STA", "components": [{"type": "MS_STA", "m_Prince": "/Prince", "m_Page1": "/Page1", "m_Page2": "/Page2"}]},
            {"name": "Page1"}, {"name": "Page2", "position": [46.45, 0]},
            {"name": "Floor", "position": [0, -3.1], "components": [{"type": "BoxCollider2D", "size": [400, 1]}]},
            {"name": "Prince", "tag": "Prince", "position": [34, 0, 0], "components": [
                {"type": "SpriteRenderer"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "BoxCollider2D", "isTrigger": true, "size": [1.6, 4.6]}, {"type": "STA_Prince"}]},
            {"name": "DogCorner", "position": [34, 0, 0],
             "components": [{"type": "DogRoot", "m_Dog": "/DogCorner/Dog", "m_Ball": "/DogCorner/BallSpot/Ball",
                             "m_ActionButton": "/DogCorner/Hotspot"}],
             "children": [
                {"name": "Dog", "position": [4, -1.1], "scale": [-1, 1],
                 "components": [{"type": "SpriteRenderer"}, {"type": "STA_Dog"}]},
                {"name": "BallSpot", "position": [0, 3.8], "children": [
                    {"name": "Ball", "position": [2.2, -5.94], "components": [
                        {"type": "Rigidbody2D", "drag": 0.5, "angularDrag": 1.5},
                        {"type": "CircleCollider2D", "radius": 0.46, "friction": 0.6, "bounciness": 0.45}]}]},
                {"name": "Hotspot", "tag": "Prop", "position": [4, 2.6],
                 "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]},
                                {"type": "ActionButton", "m_ActionType": "Dog"}]}]}
        ])"));
        Frames(2);
        m_Corner = GameObject::Find("DogCorner");
        m_Root = m_Corner->GetComponent<DogRoot>();
        m_Dog = m_Root->m_Dog.Get();
        m_DogCtrl = m_Dog->GetComponent<STA_Dog>();
        m_Ball = m_Root->m_Ball.Get();
        m_Prince = GameObject::Find("Prince")->GetComponent<STA_Prince>();
        m_Button = m_Root->m_ActionButton.Get();
        m_Follow = GameObject::Find("Main Camera")->GetComponent<CameraFollow>();
        // As when the hot-spot was tapped and the prince has arrived.
        m_Button->m_ButtonState = ButtonState::Pressed;
        // The scenes are expected to end in Control, so starting from Action makes that change
        // observable.
        m_Prince->m_State = PrinceState::Action;
    }

    /// The instances of a template under the corner (they are named after their template).
    int Instances(const std::string& name) const { return RoomFixture::Instances(*m_Corner, name); }

    // The state shared by the end of all scenes. The ball, the camera and the template count
    // differ per scene and are left to the callers. These are EXPECT checks, so one failure still
    // lets the others report.
    void ExpectPrinceBack() const {
        EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
        EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
        EXPECT_TRUE(m_Prince->GetComponent<Collider2D>()->Enabled());
        EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
        EXPECT_TRUE(m_Dog->ActiveSelf());
    }

    // These are plain pointers into the spawned scene and own nothing; they hold only while its
    // objects live.
    GameObject* m_Corner = nullptr;
    // Hides the fixture member of the same name, which is a directory path and has to be written
    // GameFixture::m_Root here.
    DogRoot* m_Root = nullptr;
    GameObject* m_Dog = nullptr;
    STA_Dog* m_DogCtrl = nullptr;
    GameObject* m_Ball = nullptr;
    STA_Prince* m_Prince = nullptr;
    ActionButton* m_Button = nullptr;
    CameraFollow* m_Follow = nullptr;
};

TEST_F(DogCornerTest, ChoosesPeePlayAndBallOneInFourOneInFourOneInTwo) {
    constexpr int Taps = 400;
    // The draws the corner will make, replayed from the same seed: 1 pee, 2 play, 3 and 4 ball.
    Random::Seed(2024);
    std::map<std::string, int> expected;
    for (int i = 0; i < Taps; ++i) {
        const int r = Random::Range(1, 5);
        ++expected[r == 1 ? names::templ::DogPee : r == 2 ? names::templ::DogPlay : names::templ::DogBall1];
    }
    // The replay above used up the draws, so the seed is set again to make the corner start from
    // the same first one. One extra Range draw per tap would shift the sequence and break the
    // exact counts below.
    Random::Seed(2024);
    // All taps come before any frame is run, and the wait that follows is limited to 2 s. That is
    // shorter than the 2.5 s play scene, so early instances are still there when the last one
    // appears.
    for (int i = 0; i < Taps; ++i) m_Root->ActionBegin();
    ASSERT_TRUE(
        RunUntil([&] { return Instances("dogpee") + Instances("dogplay") + Instances("dogball1") == Taps; }, 2));
    EXPECT_EQ(Instances("dogpee"), expected[names::templ::DogPee]);
    EXPECT_EQ(Instances("dogplay"), expected[names::templ::DogPlay]);
    EXPECT_EQ(Instances("dogball1"), expected[names::templ::DogBall1]);
    // The exact counts show that the draws map to the right scenes; these bounds check the shares
    // themselves: 70 to 130 for pee and for play, 165 to 235 for ball.
    EXPECT_NEAR(Instances("dogpee"), Taps / 4, 30);
    EXPECT_NEAR(Instances("dogplay"), Taps / 4, 30);
    EXPECT_NEAR(Instances("dogball1"), Taps / 2, 35);
}

// One row per scene that plays as a single template, with no chase after it.
struct ShortScene {
    const char* templ;
    bool pee;  // else the play scene
    // Length counted from the moment the instance is seen, not from the call that requests it.
    float seconds;
    bool hidesBall;
};

TEST_F(DogCornerTest, PeeAndPlayScenesGiveThePrinceBackWhenTheyEnd) {
    // The pee scene lasts 4.8 s, the play scene 2.5 s.
    const ShortScene scenes[] = {{"dogpee", true, 4.8f, false}, {"dogplay", false, 2.5f, true}};
    for (const ShortScene& s : scenes) {
        SCOPED_TRACE(s.templ);
        // The previous pass leaves the button at Disappear and the prince in Control, so both are
        // set again for each scene.
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = PrinceState::Action;
        if (s.pee) m_Root->PlayPee();
        else m_Root->PlayWithDog();
        ASSERT_TRUE(RunUntil([&] { return Instances(s.templ) == 1; }, 1));
        EXPECT_FALSE(m_Dog->ActiveSelf());
        EXPECT_EQ(m_Ball->ActiveSelf(), !s.hidesBall);
        EXPECT_FALSE(m_Prince->m_Renderer->Enabled()) << "the template shows the prince";
        EXPECT_FALSE(m_Prince->GetComponent<Collider2D>()->Enabled());
        // The two waits bracket the end of the scene. For pee, nothing may have changed at 4.7 s
        // and all must be given back by 4.9 s; for play the times are 2.4 s and 2.6 s.
        Seconds(s.seconds - 0.1);
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
        EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed);
        Seconds(0.2);
        ExpectPrinceBack();
        EXPECT_TRUE(m_Ball->ActiveSelf());
        EXPECT_EQ(Instances(s.templ), 0);
    }
}

// A scene whose template cannot be had names it and hands the prince, the ball, the hot-spot and
// the camera back at once: the three scenes and the hand-over after the fetch.
TEST_F(DogCornerTest, AMissingTemplateIsNamedAndGivesThePrinceBack) {
    const struct {
        const char* templ;
        std::function<void()> play;
    } cases[] = {
        {"dogpee", [&] { m_Root->PlayPee(); }},
        {"dogplay", [&] { m_Root->PlayWithDog(); }},
        {"dogball1", [&] { m_Root->PlayBall(); }},
        {"dogball2", [&] { m_DogCtrl->FinishBall(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ);
        // Compared as std::string because templ is a char pointer, and == on two pointers would
        // compare addresses instead of text.
        const bool handOver = std::string(c.templ) == "dogball2";
        // Each case removes just its own template, right before playing it. The file stays gone
        // for later cases, which is harmless as they all use different ones.
        std::filesystem::remove(GameFixture::m_Root + "/streaming/" + c.templ + ".unity3d");
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = PrinceState::Action;
        if (handOver) m_Follow->m_Target = m_Dog;  // the chase had the camera follow the dog
        c.play();
        // The limit of 1 s is shorter than any of these scenes takes when its template does load,
        // the shortest being the 2.4 s hand-over. Reaching Control in time therefore means the
        // scene was given up, not played.
        ASSERT_TRUE(RunUntil([&] { return m_Prince->m_State == PrinceState::Control; }, 1));
        EXPECT_TRUE(LogContains(std::string("template \"") + c.templ + "\""));
        ExpectPrinceBack();
        EXPECT_TRUE(m_Ball->ActiveSelf());
        EXPECT_EQ(Instances(c.templ), 0);
        if (handOver) {
            EXPECT_EQ(m_Follow->m_Target.Get(), &m_Prince->Owner()) << "the camera is back on the prince";
        }
    }
}

TEST_F(DogCornerTest, TheDogRunsLeftUntilWithinCatchDistanceOfTheBall) {
    // A ball held still, so the catch point is exact.
    m_Ball->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // The dog starts at x = 38, so it has 8 to cover and must run at least 6.8 to come within 1.2.
    m_Ball->SetPosition({30, -2.14f, 0});
    // Distance run in one frame at 60 frames per second.
    const float step = m_DogCtrl->m_WalkSpeed / 60.0f;
    m_DogCtrl->LookForBall();
    EXPECT_TRUE(m_DogCtrl->m_Chasing);
    EXPECT_EQ(m_DogCtrl->m_HomePosition, m_Dog->Position());
    ASSERT_TRUE(RunUntil([&] { return !m_DogCtrl->m_Chasing; }, 5));
    const float gap = m_Dog->Position().x - 30;
    // Caught once within 1.2 of the ball, on the first frame that brings it there.
    EXPECT_LT(gap, 1.2f);
    // The lower bound shows that the dog stops promptly instead of running on to the ball. It
    // allows two steps plus rounding: with a step of 0.1 the gap would have to lie between about
    // 1.0 and 1.2.
    EXPECT_GE(gap, 1.2f - 2 * step - 1e-3f);
    EXPECT_FALSE(m_Ball->ActiveSelf()) << "the dog has it in its mouth";
    // 0.9 s falls inside the 1 s hold and the further 0.2 s falls past it, so the pause is pinned
    // from both sides.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(m_Dog->Position().x, 30 + gap) << "it holds the ball still for 1 s";
    Seconds(0.2);
    EXPECT_GT(m_Dog->Position().x, 30 + gap) << "then runs back home";
}

TEST_F(DogCornerTest, BallSceneThrowsLeftFetchesAndHandsThePrinceBack) {
    const Vector3 start = m_Root->m_BallStart;
    // Read once before the loop, so a small error in the return would add up over the five rounds
    // and show.
    const Vector3 home = m_Dog->Position();
    // Each seed gives other random draws, and the same bounds have to hold for all of them.
    // PlayBall is called directly, so the choice of scene is not drawn here.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::Seed(seed);
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Prince->m_State = PrinceState::Action;
        m_Root->PlayBall();
        ASSERT_TRUE(RunUntil([&] { return Instances("dogball1") == 1; }, 1));
        // Both the throw at 0.8 s and the dog's start at 2.5 s are measured from this one moment.
        // The tolerance of 0.03 is just under two frames at 60 per second.
        const double ready = Time::GameTime();
        EXPECT_FALSE(m_Dog->ActiveSelf());
        EXPECT_FALSE(m_Ball->ActiveSelf());
        // The ball leaves his hand 0.8 s after the scene starts, at (-1.3, -4) in the corner.
        ASSERT_TRUE(RunUntil([&] { return m_Ball->ActiveSelf(); }, 1));
        EXPECT_NEAR(Time::GameTime() - ready, 0.8, 0.03);
        EXPECT_NEAR(m_Ball->LocalPosition().x, -1.3f, 0.15f);
        EXPECT_NEAR(m_Ball->LocalPosition().y, -4.0f, 0.15f);
        Seconds(0.05);
        // World x of the hand, 34 - 1.3 = 32.7. The local x can be added to the corner's directly
        // because BallSpot has an x offset of 0.
        const float throwX = m_Corner->Position().x - 1.3f;
        EXPECT_LT(m_Ball->GetComponent<Rigidbody2D>()->Velocity().x, -2) << "pushed to the left";
        EXPECT_GT(m_Ball->GetComponent<Rigidbody2D>()->Velocity().y, 2) << "and up";

        ASSERT_TRUE(RunUntil([&] { return m_Dog->ActiveSelf(); }, 2));
        EXPECT_NEAR(Time::GameTime() - ready, 2.5, 0.03) << "the dog runs 2.5 s after the scene starts";
        EXPECT_TRUE(m_DogCtrl->m_Chasing);
        EXPECT_EQ(m_Follow->m_Target.Get(), m_Dog);
        // The view does not jump: it stays where the prince is.
        EXPECT_NEAR(m_Dog->Position().x + m_Follow->m_XOffset, m_Prince->Owner().Position().x, 0.06);
        // With the dog at (38, -1.1) and the prince at x = 34, the offsets come to about -4 and
        // 1.1, which keeps the view centred on x = 34 and y = 0 although the target has changed.
        EXPECT_NEAR(m_Follow->m_YOffset, -m_Dog->Position().y, 1e-4);
        EXPECT_TRUE(m_Prince->m_Renderer->Enabled());
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
        EXPECT_FALSE(m_Prince->GetComponent<Collider2D>()->Enabled());
        Frames(1);
        EXPECT_EQ(Instances("dogball1"), 0);

        float ballAtCatch = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The ball is switched off when it is caught, so its last position while still
                // active is kept.
                if (m_Ball->ActiveSelf()) ballAtCatch = m_Ball->Position().x;
                return !m_DogCtrl->m_Chasing;
            },
            15));
        EXPECT_LT(ballAtCatch, throwX) << "the ball always lands left of where it left his hand";
        // 1.2 is the catch distance. The extra 0.2 is slack, since the ball's position was sampled
        // before the frame of the catch while the dog's is read after it.
        EXPECT_LT(m_Dog->Position().x - ballAtCatch, 1.2f + 0.2f);

        ASSERT_TRUE(RunUntil([&] { return Instances("dogball2") == 1; }, 20));
        EXPECT_NEAR(m_Dog->Position().x, home.x, 0.01) << "back where it started running";
        // The hand-over is checked through the dog's renderer, unlike the earlier scenes, where
        // the whole dog object is inactive.
        EXPECT_FALSE(m_DogCtrl->m_Renderer->Enabled());
        // The dog gives the ball back for 2.4 s before the prince is free again.
        Seconds(2.3);
        EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
        EXPECT_FALSE(m_DogCtrl->m_Renderer->Enabled());
        Seconds(0.2);
        ExpectPrinceBack();
        EXPECT_TRUE(m_DogCtrl->m_Renderer->Enabled());
        EXPECT_TRUE(m_Ball->ActiveSelf());
        // The start position is compared with LocalPosition, so both are relative to the ball's
        // parent, not to the world.
        EXPECT_NEAR(m_Ball->LocalPosition().x, start.x, 0.05);
        EXPECT_NEAR(m_Ball->LocalPosition().y, start.y, 0.05);
        EXPECT_EQ(m_Follow->m_Target.Get(), &m_Prince->Owner());
        // An offset left over from the chase would keep the view about 4 to the left of the
        // prince.
        EXPECT_FLOAT_EQ(m_Follow->m_XOffset, 0);
        EXPECT_FLOAT_EQ(m_Follow->m_YOffset, 0);
        EXPECT_EQ(Instances("dogball2"), 0);
        Seconds(0.5);
    }
}

}  // namespace
}  // namespace pc
