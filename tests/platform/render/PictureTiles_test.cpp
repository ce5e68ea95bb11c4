// Pictures drawn by tiles: each 64 x 64 tile summed up as clear, opaque or mixed, and a picture
// drawn by its tiles shows the same pixels as drawn whole, at its own size or through its copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Overlay.h"
#include "platform/render/PictureTiles.h"
#include "platform/render/RenderTestKit.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace pc::test {
namespace {

using Kind = PictureTiles::Kind;
constexpr Kind C = Kind::Clear, O = Kind::Opaque, M = Kind::Mixed;

/// RGBA pixels of w x h, alpha from `alpha(x, y)`, colour changing with the position so that a
/// tile drawn from the wrong place shows.
template <class Alpha>
std::vector<std::uint8_t> Pixels(int w, int h, Alpha alpha) {
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = std::uint8_t(x * 3);
            p[1] = std::uint8_t(y * 5);
            p[2] = std::uint8_t((x + y) * 7);
            p[3] = std::uint8_t(alpha(x, y));
        }
    return px;
}

struct ClassifyCase {
    const char* label;
    int width, height;
    int (*alpha)(int x, int y);
    std::vector<Kind> kinds;  ///< row by row
    bool allOpaque, allMixed;
};

const ClassifyCase kClassify[] = {
    {"all clear", 128, 64, [](int, int) { return 0; }, {C, C}, false, false},
    {"all opaque, not a multiple of the tile", 130, 70, [](int, int) { return 255; }, {O, O, O, O, O, O}, true, false},
    {"all half translucent", 64, 64, [](int, int) { return 128; }, {M}, false, true},
    {"one pixel of 1 in a clear tile's far corner",
     128,
     128,
     [](int x, int y) { return x == 127 && y == 127 ? 1 : 0; },
     {C, C, C, M},
     false,
     false},
    {"one pixel of 254 in an opaque narrow last column",
     65,
     64,
     [](int x, int) { return x == 64 ? 254 : 255; },
     {O, M},
     false,
     false},
    {"clear left, opaque right, split inside the middle tile",
     192,
     10,
     [](int x, int) { return x < 100 ? 0 : 255; },
     {C, M, O},
     false,
     false},
    {"smaller than a tile", 5, 3, [](int x, int) { return x < 2 ? 0 : 255; }, {M}, false, true},
};

TEST(PictureTilesTest, EachTileIsClearOpaqueOrMixed) {
    for (const ClassifyCase& c : kClassify) {
        std::vector<std::uint8_t> px = Pixels(c.width, c.height, c.alpha);
        PictureTiles t = PictureTiles::Classify(px.data(), c.width * 4, c.width, c.height, 3);
        ASSERT_EQ(t.Columns() * t.Rows(), int(c.kinds.size())) << c.label;
        std::vector<Kind> kinds;
        for (int r = 0; r < t.Rows(); ++r)
            for (int col = 0; col < t.Columns(); ++col) kinds.push_back(t.At(col, r));
        EXPECT_EQ(kinds, c.kinds) << c.label;
        EXPECT_EQ(t.AllOpaque(), c.allOpaque) << c.label;
        EXPECT_EQ(t.AllMixed(), c.allMixed) << c.label;
    }
}

TEST(PictureTilesTest, RowsLongerThanThePictureAndNoPixelsAreHandled) {
    // A pitch wider than the row: what lies past the row's end is not the picture's.
    const int w = 70, h = 2, pitch = 100 * 4;
    std::vector<std::uint8_t> px(std::size_t(pitch) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[std::size_t(y) * pitch + std::size_t(x) * 4 + 3] = 255;
    PictureTiles t = PictureTiles::Classify(px.data(), pitch, w, h, 3);
    EXPECT_TRUE(t.AllOpaque());
    EXPECT_TRUE(PictureTiles::Classify(nullptr, 0, 10, 10, 3).Empty());
    EXPECT_FALSE(PictureTiles().AllOpaque());
}

class DrawByTilesTest : public RenderFixture {
protected:
    void SetUp() override {
        m_Width = 260;
        m_Height = 180;
        RenderFixture::SetUp();
    }
    void TearDown() override {
        if (m_Drawer) Overlay::RemoveDrawer(m_Drawer);
        Renderer::Get().SetShortcuts({});
        RenderFixture::TearDown();
    }

    /// Two frames (the second through a kept copy where the picture is scaled or mirrored) of a
    /// striped background with the picture drawn over it, as read back.
    std::vector<std::uint8_t> Draw(const std::shared_ptr<Texture>& picture, Rect rect, bool flipX, Color tint,
                                   bool tiles, int& tiled) {
        Renderer::Get().InitHeadless(m_Width, m_Height);
        Renderer::Shortcuts on;
        on.tiles = tiles;
        Renderer::Get().SetShortcuts(on);
        if (m_Drawer) Overlay::RemoveDrawer(m_Drawer);
        m_Drawer = Overlay::AddDrawer([this, picture, rect, flipX, tint](OverlayContext&) {
            for (int x = 0; x < m_Width; x += 20)
                Renderer::Get().FillRect({float(x), 0, 10, float(m_Height)}, {0.2f, 0.9f, 0.4f, 1});
            Renderer::Get().DrawTexture(*picture, rect, 0, flipX, false, tint);
        });
        Frames(2);
        tiled = Renderer::Get().LastFrameStats().tiled;
        std::shared_ptr<const Image> frame = Renderer::Get().Capture();
        EXPECT_NE(frame, nullptr);
        return frame ? frame->Pixels() : std::vector<std::uint8_t>{};
    }

    int m_Drawer = 0;
};

struct PlacementCase {
    const char* label;
    Rect rect;
    bool flipX;
    Color tint;
};

// The picture is 150 x 100: tiles of 64, 64 and 22 wide, 64 and 36 tall.
const PlacementCase kPlacements[] = {
    {"own size, between pixels", {20.6f, 10.3f, 150, 100}, false, {1, 1, 1, 1}},
    {"own size, past the top left corner", {-70.5f, -20.7f, 150, 100}, false, {1, 1, 1, 1}},
    {"own size, past the bottom right corner", {200, 130, 150, 100}, false, {1, 1, 1, 1}},
    {"own size, tinted", {10, 10, 150, 100}, false, {1, 0.5f, 0.25f, 1}},
    {"own size, translucent", {10, 10, 150, 100}, false, {1, 1, 1, 0.5f}},
    {"mirrored", {30, 20, 150, 100}, true, {1, 1, 1, 1}},
    {"scaled up", {-5, 5, 225, 150}, false, {1, 1, 1, 1}},
    {"scaled up and mirrored", {20, -10, 225, 150}, true, {1, 1, 1, 1}},
};

TEST_F(DrawByTilesTest, APictureDrawnByTilesShowsTheSamePixelsAsDrawnWhole) {
    // Clear top left, opaque top middle, translucent top right; opaque bottom left with one
    // translucent pixel, clear bottom middle, and opaque beside a clear strip bottom right.
    auto alpha = [](int x, int y) {
        if (y < 64) return x < 64 ? 0 : x < 128 ? 255 : 100;
        if (x < 64) return x == 10 && y == 80 ? 200 : 255;
        if (x < 128) return 0;
        return x < 140 ? 0 : 255;
    };
    std::vector<std::uint8_t> px = Pixels(150, 100, alpha);
    std::shared_ptr<Texture> picture = Texture::FromPixels(150, 100, px.data(), "tiles");
    ASSERT_NE(picture, nullptr);
    for (const PlacementCase& c : kPlacements) {
        int tiled = 0, untiled = 0;
        const std::vector<std::uint8_t> whole = Draw(picture, c.rect, c.flipX, c.tint, false, untiled);
        const std::vector<std::uint8_t> byTiles = Draw(picture, c.rect, c.flipX, c.tint, true, tiled);
        EXPECT_EQ(untiled, 0) << c.label;
        EXPECT_EQ(tiled, 1) << c.label << ": drawn by tiles";
        EXPECT_TRUE(byTiles == whole) << c.label;
    }
}

TEST_F(DrawByTilesTest, APictureAllOneWayIsDrawnWhole) {
    struct Case {
        const char* label;
        int (*alpha)(int, int);
    };
    const Case cases[] = {{"all opaque", [](int, int) { return 255; }}, {"all mixed", [](int, int) { return 90; }}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> px = Pixels(130, 70, c.alpha);
        std::shared_ptr<Texture> picture = Texture::FromPixels(130, 70, px.data(), c.label);
        int tiled = -1;
        Draw(picture, {5, 5, 130, 70}, false, {1, 1, 1, 1}, true, tiled);
        EXPECT_EQ(tiled, 0) << c.label;
    }
}

TEST_F(DrawByTilesTest, AFilePictureIsSummedUpWhenItsPixelsAreRead) {
    MakeArt("test/plain", 70, 70, kRed, kBlue);
    std::shared_ptr<Texture> picture = TextureCache::Get().Art("test/plain");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->Tiles().Empty()) << "nothing read before it is first drawn";
    int tiled = 0;
    Draw(picture, {0, 0, 70, 70}, false, {1, 1, 1, 1}, true, tiled);
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_EQ(picture->Tiles().Columns(), 2);
    EXPECT_TRUE(picture->IsOpaque());
}

}  // namespace
}  // namespace pc::test
