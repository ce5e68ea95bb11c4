// Pictures kept at their drawn size: the same pixels as scaling every frame, within their budget,
// never made for a picture whose size keeps changing, and gone at a scene change; pictures read
// from a file keep no pixels in memory and are read again for a new device.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Overlay.h"
#include "platform/render/RenderTestKit.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/SceneManager.h"

namespace pc::test {
namespace {

class ScaledCopiesTest : public RenderFixture {
protected:
    void SetUp() override {
        m_Width = 120;
        m_Height = 60;
        RenderFixture::SetUp();
        MakeArt("test/halves", 10, 10, kRed, kBlue);
        m_Picture = TextureCache::Get().Art("test/halves");
        ASSERT_NE(m_Picture, nullptr);
    }
    void TearDown() override {
        for (int id : m_Drawers) Overlay::RemoveDrawer(id);
        m_Picture.reset();
        RenderFixture::TearDown();
    }

    /// Draws the picture every frame into the rectangle `*rect` says, mirrored or not.
    void DrawEachFrame(std::shared_ptr<Rect> rect, bool flipX) {
        m_Drawers.push_back(Overlay::AddDrawer([this, rect, flipX](OverlayContext&) {
            Renderer::Get().DrawTexture(*m_Picture, *rect, 0, flipX, false, {1, 1, 1, 1});
        }));
    }

    std::vector<Rgb> Row(int y) {
        std::vector<Rgb> row;
        for (int x = 0; x < m_Width; ++x) row.push_back(Pixel(x, y));
        return row;
    }

    std::shared_ptr<Texture> m_Picture;
    std::vector<int> m_Drawers;
};

struct PlacementCase {
    const char* label;
    Rect rect;
    bool flipX;
};

// Scaled three times, on the screen or reaching past its left or right edge, plain or mirrored.
const PlacementCase kPlacements[] = {
    {"inside", {30, 15, 30, 30}, false},
    {"inside, mirrored", {30, 15, 30, 30}, true},
    {"past the left edge", {-12, 15, 30, 30}, false},
    {"past the left edge, mirrored", {-12, 15, 30, 30}, true},
    {"past the right edge, mirrored", {100, 15, 30, 30}, true},
};

TEST_F(ScaledCopiesTest, ACopyDrawsTheSamePixelsAsScalingThePictureEachFrame) {
    for (const PlacementCase& c : kPlacements) {
        Renderer::Get().InitHeadless(m_Width, m_Height);  // no copies left from the case before
        auto rect = std::make_shared<Rect>(c.rect);
        DrawEachFrame(rect, c.flipX);
        Frames(1);
        ASSERT_EQ(Renderer::Get().Copies().Count(), 0u) << c.label << ": the first frame scales the picture";
        const std::vector<Rgb> scaled = Row(30);
        Frames(1);
        ASSERT_EQ(Renderer::Get().Copies().Count(), 1u) << c.label << ": drawn at one size twice, it is copied";
        EXPECT_EQ(Row(30), scaled) << c.label;
        // The picture's left half is red; mirrored, the red is on the right. The leftmost column
        // that shows is in the left half in every case.
        EXPECT_EQ(Pixel(std::max(0, int(c.rect.x)) + 1, 30), c.flipX ? kBlue : kRed) << c.label;
        Overlay::RemoveDrawer(m_Drawers.back());
        m_Drawers.pop_back();
    }
}

TEST_F(ScaledCopiesTest, APictureWhoseSizeChangesEveryFrameIsNotCopied) {
    auto rect = std::make_shared<Rect>(Rect{20, 10, 20, 20});
    DrawEachFrame(rect, false);
    for (int i = 0; i < 20; ++i) {
        rect->width = rect->height = float(20 + i);
        Frames(1);
        EXPECT_EQ(Renderer::Get().Copies().Count(), 0u) << "frame " << i;
    }
    EXPECT_EQ(Pixel(21, 11), kRed);
}

TEST_F(ScaledCopiesTest, CopiesStayWithinTheirBudgetDroppingTheLeastRecentlyDrawn) {
    // Room for two copies of 20 x 20 pixels, and a copy may take a quarter of the budget at most.
    const std::size_t copy = 20 * 20 * 4;
    ScaledCopies copies;
    copies.SetBudget(4 * copy + copy / 2);
    SDL_Renderer* sdl = Renderer::Get().SdlRenderer();
    SDL_Texture* source = m_Picture->Upload(sdl);
    ASSERT_NE(source, nullptr);
    auto key = [](int n) { return ScaledCopies::Key{1, 20, 20, n}; };  // flips 0..3: four different copies
    for (int frame = 0; frame < 2; ++frame) {
        copies.NextFrame();
        for (int n = 0; n < 4; ++n) copies.Find(sdl, source, key(n));
    }
    EXPECT_EQ(copies.Count(), 4u);
    EXPECT_EQ(copies.Bytes(), 4 * copy);
    // A fifth: the copy drawn longest ago makes room.
    copies.NextFrame();
    for (int n = 1; n < 4; ++n) EXPECT_NE(copies.Find(sdl, source, key(n)), nullptr);
    const ScaledCopies::Key fifth{2, 20, 20, 0};
    copies.Find(sdl, source, fifth);
    copies.NextFrame();
    EXPECT_NE(copies.Find(sdl, source, fifth), nullptr);
    EXPECT_EQ(copies.Count(), 4u);
    EXPECT_LE(copies.Bytes(), copies.Budget());
    copies.NextFrame();
    EXPECT_EQ(copies.Find(sdl, source, key(0)), nullptr) << "the least recently drawn went";
    // Larger than a quarter of the budget: never copied.
    const ScaledCopies::Key large{3, 30, 30, 0};
    copies.Find(sdl, source, large);
    copies.NextFrame();
    EXPECT_EQ(copies.Find(sdl, source, large), nullptr);
}

TEST_F(ScaledCopiesTest, ASceneChangeAndUnloadingUnusedAssetsDropTheCopies) {
    DrawEachFrame(std::make_shared<Rect>(Rect{20, 10, 30, 30}), false);
    Frames(2);
    ASSERT_EQ(Renderer::Get().Copies().Count(), 1u);
    AssetCaches::UnloadUnusedAssets();
    EXPECT_EQ(Renderer::Get().Copies().Count(), 0u);

    Frames(2);
    ASSERT_EQ(Renderer::Get().Copies().Count(), 1u);
    std::filesystem::create_directories(m_Root / "build");
    std::ofstream(m_Root / "build" / "Next.json") << R"({"format": 1, "scene": "Next", "objects": []})";
    ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Next"));
    EXPECT_EQ(Renderer::Get().Copies().Count(), 0u);
    Frames(1);
    EXPECT_EQ(Pixel(21, 11), kRed) << "drawn again after the change";
}

TEST_F(ScaledCopiesTest, AFilePictureKeepsNoPixelsInMemoryAndIsReadAgainForANewDevice) {
    const std::string runTime = "made at run time";
    const std::uint8_t green[4] = {0, 255, 0, 255};
    std::shared_ptr<Texture> made = Texture::FromPixels(1, 1, green, runTime);
    EXPECT_FALSE(m_Picture->HoldsPixels()) << "not drawn yet: only its header was read";
    EXPECT_EQ(m_Picture->Width(), 10);
    auto rect = std::make_shared<Rect>(Rect{0, 0, 10, 10});
    DrawEachFrame(rect, false);
    m_Drawers.push_back(Overlay::AddDrawer([made](OverlayContext&) {
        Renderer::Get().DrawTexture(*made, {100, 0, 10, 10}, 0, false, false, {1, 1, 1, 1});
    }));
    Frames(1);
    EXPECT_FALSE(m_Picture->HoldsPixels()) << "the renderer's copy is the only one";
    EXPECT_TRUE(made->HoldsPixels()) << "nothing to read a picture made at run time from again";
    ASSERT_TRUE(Renderer::Get().InitHeadless(m_Width, m_Height));
    Texture::ContentsLost();
    Frames(1);
    EXPECT_EQ(Pixel(1, 1), kRed);
    EXPECT_EQ(Pixel(101, 1), kGreen);
    EXPECT_FALSE(m_Picture->HoldsPixels());
    // The pixels can still be had, from the file.
    SDL_Surface* pixels = m_Picture->CopyPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 10);
    SDL_FreeSurface(pixels);
}

}  // namespace
}  // namespace pc::test
