/*
 * Checks how a camera turns screen points into world points and back, which camera counts as the
 * main one, the order cameras are listed in, and how a camera's fields are reached by name. The
 * mapping test is parameterised by screen size, since the visible width follows from the aspect
 * ratio while the height depends on the orthographic size alone. Each test makes its cameras
 * through the render fixture and reads the results from the camera or from the static lookups.
 */
#include <cmath>
#include <ostream>

#include "platform/render/Camera.h"
#include "platform/render/RenderTestKit.h"
#include "platform/render/Screen.h"

namespace pc::test {
namespace {

class CameraTest : public RenderFixture {};

struct ScreenCase {
    int width, height;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class CameraRoundTrip : public RenderFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldMapBothWays) {
    const ScreenCase c = GetParam();
    ASSERT_TRUE(Renderer::Get().InitHeadless(c.width, c.height));
    Camera* cam = MakeCamera("MainCamera", {3, -2, -10}, 5);
    const float aspect = float(c.width) / float(c.height);
    EXPECT_FLOAT_EQ(cam->Aspect(), aspect);

    // The corners and the centre land where an orthographic view of height 2 x size says.
    Vector3 topLeft = cam->ScreenToWorldPoint({0, 0, 10});
    // Screen y grows downward and world y upward, so pixel (0, 0) is the highest world y. At 2048
    // x 1024 the aspect is 2, which puts this corner at x = 3 - 10 = -7 and y = 3.
    EXPECT_NEAR(topLeft.x, 3 - 5 * aspect, 1e-4);
    EXPECT_NEAR(topLeft.y, -2 + 5, 1e-4);
    // The screen point's z is a distance in front of the camera: -10 + 10 = 0.
    EXPECT_NEAR(topLeft.z, 0, 1e-4);
    Vector3 bottomRight = cam->ScreenToWorldPoint({float(c.width), float(c.height), 0});
    EXPECT_NEAR(bottomRight.x, 3 + 5 * aspect, 1e-4);
    EXPECT_NEAR(bottomRight.y, -2 - 5, 1e-4);
    Vector3 centre = cam->ScreenToWorldPoint({c.width / 2.0f, c.height / 2.0f, 0});
    EXPECT_NEAR(centre.x, 3, 1e-4);
    EXPECT_NEAR(centre.y, -2, 1e-4);

    // On the 1 x 1 screen the point (17, 33) lies far outside the picture, so the mapping must not
    // clamp to the screen.
    for (Vector3 s : {Vector3{0, 0, 0}, Vector3{17, 33, 4}, Vector3{float(c.width) - 1, float(c.height) - 1, 10}}) {
        Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
        EXPECT_NEAR(back.x, s.x, 1e-3);
        EXPECT_NEAR(back.y, s.y, 1e-3);
        EXPECT_NEAR(back.z, s.z, 1e-4);
    }
    Rect view = cam->ViewRect();
    EXPECT_NEAR(view.width, 10 * aspect, 1e-4);
    EXPECT_NEAR(view.height, 10, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CameraRoundTrip,
                         ::testing::Values(ScreenCase{1024, 768}, ScreenCase{2048, 1024}, ScreenCase{2340, 1080},
                                           ScreenCase{768, 1024}, ScreenCase{1, 1}));

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera("UICamera", {}, 1);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera("MainCamera", {}, 5);
    Camera* second = MakeCamera("MainCamera", {}, 5);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The second camera's object is still inactive here, so the first is the sole candidate, and
    // destroying it leaves none.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    GameObject::DestroyImmediate(&first->Owner());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, CamerasComeByDepth) {
    Camera* late = MakeCamera("A", {}, 1);
    Camera* early = MakeCamera("B", {}, 1);
    Camera* tie = MakeCamera("C", {}, 1);
    // Depths 3, -1, 3 must list as B, A, C: lowest first, with equal depths in the order the
    // cameras were made.
    late->SetDepth(3);
    early->SetDepth(-1);
    tie->SetDepth(3);
    auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], early);
    EXPECT_EQ(all[1], late);
    EXPECT_EQ(all[2], tie);
}

TEST_F(CameraTest, RefusesASizeOfZeroOrLess) {
    Camera* cam = MakeCamera("MainCamera", {}, 5);
    cam->SetOrthographicSize(0);
    cam->SetOrthographicSize(-3);
    // A refused size leaves the earlier one in place.
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 5);
    EXPECT_TRUE(LogContains("orthographicSize must be above 0"));
}

TEST_F(CameraTest, DumpsItsStateByName) {
    ASSERT_TRUE(Renderer::Get().InitHeadless(2048, 1024));
    Camera* cam = MakeCamera("MainCamera", {}, 17);
    const ClassInfo& cls = cam->Class();
    // The names take the side of the stored data: write gives the camera's value out, read takes a
    // value into the camera.
    EXPECT_EQ(cls.FindField("orthographicSize")->write(*cam), 17.0);
    EXPECT_EQ(cls.FindField("aspect")->write(*cam), 2.0);
    EXPECT_EQ(cls.FindField("enabled")->write(*cam), true);
    ReadContext ctx;
    cls.FindField("orthographicSize")->read(*cam, 30.0, ctx);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 30);
    EXPECT_FALSE(cls.FindField("aspect")->read) << "aspect follows the screen and cannot be set";
}

}  // namespace
}  // namespace pc::test
