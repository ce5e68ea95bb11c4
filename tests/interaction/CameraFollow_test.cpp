/*
 * Checks how CameraFollow moves the main camera after its target and how CloudMove drifts a cloud
 * across its parent, on a headless screen. The camera tests go through Make, which settles the
 * screen shape and the limits before the camera joins the world, then step frames and compare
 * positions. Some change the target or the limits on the live component between frames.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "InteractionFixture.h"
#include "interaction/CameraFollow.h"
#include "interaction/CloudMove.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc::test {
namespace {

class CameraFollowTest : public InteractionFixture {
protected:
    /// A camera of size 5 following a target, made on a screen of w x h pixels.
    CameraFollow* Make(int w, int h, Vector2 max, Vector2 min, Vector3 targetAt = {}) {
        EXPECT_TRUE(Renderer::Get().InitHeadless(w, h));
        m_Target = GameObject::Create("Prince");
        m_Target->SetPosition(targetAt);
        // Kept detached until AddRoot, so that screen shape, limits and target are in place when
        // the component comes alive. The limits are already corrected when Make returns: the limit
        // test reads them without running a frame.
        auto go = GameObject::CreateDetached("Main Camera");
        go->SetTag("MainCamera");
        go->SetPosition({0, 0, -10});
        go->AddComponent<Camera>()->SetOrthographicSize(5);
        auto* follow = go->AddComponent<CameraFollow>();
        follow->m_MaxXAndY = max;
        follow->m_MinXAndY = min;
        follow->m_Target = m_Target;
        m_Camera = World::Get().Active().AddRoot(std::move(go));
        return follow;
    }
    GameObject* m_Target = nullptr;
    GameObject* m_Camera = nullptr;
};

struct LimitCase {
    int width, height;
    float narrowing;  ///< taken off each side of the x range
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class CameraLimitTest : public CameraFollowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CameraLimitTest, XLimitsAreCorrectedForTheScreensShape) {
    const LimitCase c = GetParam();
    CameraFollow* follow = Make(c.width, c.height, {10, 3}, {-10, -3});
    EXPECT_TRUE(follow->m_UseLimits);
    // A positive narrowing pulls both ends inwards, a negative one pushes them out: 2048x1024
    // leaves -8 to 8, 1024x1024 gives -11 to 11.
    EXPECT_NEAR(follow->m_MaxXAndY.x, 10 - c.narrowing, 1e-4);
    EXPECT_NEAR(follow->m_MinXAndY.x, -10 + c.narrowing, 1e-4);
    EXPECT_FLOAT_EQ(follow->m_MaxXAndY.y, 3.0f) << "y is left alone";
    EXPECT_FLOAT_EQ(follow->m_MinXAndY.y, -3.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraLimitTest,
                         ::testing::Values(LimitCase{1024, 768, 0.0f},      // the design shape
                                           LimitCase{2048, 1024, 2.0f},     // 0.6 x (2 - 4/3) x 5
                                           LimitCase{1024, 1024, -1.0f}));  // narrower: the range widens

TEST_F(CameraFollowTest, WithoutLimitsTheCameraFollowsAnywhereOnceASecondHasPassed) {
    CameraFollow* follow = Make(1024, 768, {}, {}, {100, -40, 0});
    follow->m_YOffset = 1;
    EXPECT_FALSE(follow->m_UseLimits);
    // Past the first second the easing no longer holds the camera back, so it stands exactly on
    // the target, with y at -40 plus the offset 1.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(m_Camera->Position().x, 100.0f);
    EXPECT_FLOAT_EQ(m_Camera->Position().y, -39.0f);
    EXPECT_FLOAT_EQ(m_Camera->Position().z, -10.0f) << "z is kept";
    m_Target->SetPosition({-7, 2, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(m_Camera->Position().x, -7.0f) << "the same frame the target moved";
}

TEST_F(CameraFollowTest, EarlyOnTheCameraEasesTowardsTheTargetByTimeSinceStart) {
    CameraFollow* follow = Make(1024, 768, {}, {}, {10, 0, 0});
    follow->m_XSmooth = 0.5f;
    Frames(1);
    // The share of the way covered is game time x m_XSmooth: a game time of 1/60 s gives about
    // 0.0083, or 0.083 of the 10 units.
    const float t = static_cast<float>(Time::GameTime()) * 0.5f;
    EXPECT_NEAR(m_Camera->Position().x, 10 * t, 1e-4);
    EXPECT_GT(m_Camera->Position().x, 0.0f);
    EXPECT_LT(m_Camera->Position().x, 1.0f);
}

TEST_F(CameraFollowTest, TheCameraStaysWithinTheLimitsAndTheMinimumWinsWhenTheyCross) {
    CameraFollow* follow = Make(2048, 1024, {10, 3}, {-10, -3}, {50, 50, 0});
    Seconds(1.1);
    EXPECT_FLOAT_EQ(m_Camera->Position().x, 8.0f);
    EXPECT_FLOAT_EQ(m_Camera->Position().y, 3.0f);
    m_Target->SetPosition({-50, -50, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(m_Camera->Position().x, -8.0f);
    EXPECT_FLOAT_EQ(m_Camera->Position().y, -3.0f);

    // A range narrower than the screen's correction: the limits cross.
    follow->m_MaxXAndY = {1, 3};
    // Written after the correction ran, so these values count as they stand. Capping at 1 and then
    // raising to 3 gives 3 for each target: 20 becomes 1, then 3.
    follow->m_MinXAndY = {3, -3};
    for (float x : {-20.0f, 2.0f, 20.0f}) {
        m_Target->SetPosition({x, 0, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(m_Camera->Position().x, 3.0f) << "target at " << x;
    }
    follow->SetEnabled(false);
    m_Target->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(m_Camera->Position().x, 3.0f) << "a disabled follower leaves the camera to scripted moves";
}

class CloudMoveTest : public InteractionFixture {};

TEST_F(CloudMoveTest, ACloudPastTheRightEdgeComesBackOnTheLeftAtTheSameHeight) {
    GameObject* sky = GameObject::Create("Sky");
    // The shifted parent shows that the edges lie in the parent's space: a width of 10 puts them
    // at local -5 and 5, while the cloud's world x is near 105.
    sky->SetPosition({100, 0, 0});
    GameObject* cloud = GameObject::Create("Cloud", sky);
    cloud->SetLocalPosition({4.99f, 3, 2});
    auto* move = cloud->AddComponent<CloudMove>();
    move->m_MoveWidth = 10;
    // Equal bounds make the drawn speed certain: 0.6 units a second over a 1/60 s frame is 0.01.
    move->m_MinSpeed = 0.6f;
    move->m_MaxSpeed = 0.6f;
    Frames(1);
    EXPECT_FLOAT_EQ(move->m_Speed, 0.6f);
    EXPECT_NEAR(cloud->LocalPosition().x, 4.99f + 0.01f, 1e-4) << "frame time x speed";
    Frames(1);
    // Coming back puts x at minus half the width and z at 0, although the cloud began at z 2.
    EXPECT_EQ(cloud->LocalPosition(), (Vector3{-5, 3, 0}));
    Frames(1);
    EXPECT_GT(cloud->LocalPosition().x, -5.0f);
}

TEST_F(CloudMoveTest, EachCloudDrawsItsSpeedInTheRange) {
    for (int i = 0; i < 20; ++i) {
        auto* move = GameObject::Create("Cloud")->AddComponent<CloudMove>();
        Frames(1);
        // Nothing sets the range here, so these bounds are the component's defaults.
        EXPECT_GE(move->m_Speed, 0.01f);
        EXPECT_LE(move->m_Speed, 0.05f);
    }
}

}  // namespace
}  // namespace pc::test
