#include <cstdlib>

#include "platform/render/RenderTestKit.h"
#include "platform/render/SpriteRenderer.h"

namespace pc::test {
namespace {

/// 200 x 100 pixels; a main camera of size 1 sees a red 20-pixel square at the centre (100, 50).
/// Each test first draws a frame cleared to white, so a pixel left over from it shows.
class SceneClearTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        m_Main = MakeCamera("MainCamera", {0, 0, -10}, 1, {1, 1, 1, 1});
        MakeArt("test/red", 20, 20, kRed);
        auto* sr = GameObject::Create("Red")->AddComponent<SpriteRenderer>();
        sr->SetSprite("test/red");
        ASSERT_EQ(PixelAfterFrame(5, 5), kWhite);
    }
    void TearDown() override {
        if (m_Pass) Renderer::Get().RemovePass(m_Pass);
        RenderFixture::TearDown();
    }
    /// A camera drawn after the main one, looking where there is nothing.
    Camera* MakeLaterCamera(CameraClearFlags flags, Color background) {
        Camera* c = MakeCamera("Later", {5, 0, -10}, 1, background);
        c->SetDepth(1);
        c->SetClearFlags(flags);
        return c;
    }

    Camera* m_Main = nullptr;
    int m_Pass = 0;
};

struct ClearCase {
    const char* label;
    bool mainEnabled;
    CameraClearFlags mainFlags;
    bool later;
    CameraClearFlags laterFlags;
    Color laterBackground;
    Rgb atSprite;
    Rgb elsewhere;
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.label; }

class SceneClear : public SceneClearTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(SceneClear, EachSolidCameraReplacesTheScreenAndNothingOfTheLastFrameIsLeft) {
    const ClearCase c = GetParam();
    m_Main->SetBackgroundColor({0, 0, 1, 1});
    m_Main->SetClearFlags(c.mainFlags);
    m_Main->SetEnabled(c.mainEnabled);
    if (c.later) MakeLaterCamera(c.laterFlags, c.laterBackground);
    EXPECT_EQ(PixelAfterFrame(100, 50), c.atSprite);
    EXPECT_EQ(Pixel(5, 5), c.elsewhere);
}

constexpr auto kSolid = CameraClearFlags::SolidColor;
constexpr auto kDepth = CameraClearFlags::Depth;
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneClear,
    ::testing::Values(
        ClearCase{"solid main", true, kSolid, false, kDepth, {}, kRed, kBlue},
        ClearCase{"depth main", true, kDepth, false, kDepth, {}, kRed, kBlack},
        ClearCase{"no camera", false, kSolid, false, kDepth, {}, kBlack, kBlack},
        // a background is opaque whatever its alpha: the sprite under it is gone
        ClearCase{"solid over solid", true, kSolid, true, kSolid, {0, 1, 0, 0.25f}, kGreen, kGreen},
        ClearCase{"solid over depth", true, kDepth, true, kSolid, {0, 1, 0, 0}, kGreen, kGreen},
        ClearCase{"depth over depth", true, kDepth, true, kDepth, {0, 1, 0, 1}, kRed, kBlack},
        ClearCase{"nothing over solid", true, kSolid, true, CameraClearFlags::Nothing, {0, 1, 0, 1}, kRed, kBlue}),
    [](const auto& row) {
        std::string n = row.param.label;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(SceneClearTest, TranslucentFillBlendsOverACameraBackgroundAndAnOpaqueOneCovers) {
    MakeLaterCamera(kSolid, {0, 1, 0, 1});
    m_Pass = Renderer::Get().AddPass("fills", [] {
        Renderer::Get().FillRect({0, 0, 100, 100}, {1, 1, 1, 0.5f});
        Renderer::Get().FillRect({180, 0, 20, 100}, {1, 0, 0, 1});
    });
    Rgb half = PixelAfterFrame(50, 50);
    EXPECT_EQ(half.g, 255) << half;
    EXPECT_LE(std::abs(half.r - 128), 1) << half;
    EXPECT_LE(std::abs(half.b - 128), 1) << half;
    EXPECT_EQ(Pixel(150, 50), kGreen);
    EXPECT_EQ(Pixel(190, 50), kRed);
    // The same frame again: the fill does not build up over what the previous frame left.
    EXPECT_EQ(PixelAfterFrame(50, 50), half);
}

}  // namespace
}  // namespace pc::test
