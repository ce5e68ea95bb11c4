/*
 * Checks how sprites and overlay drawers end up on screen by drawing frames with a headless
 * renderer and comparing single pixels with plain colours. The fixture adds a main camera and
 * small pictures to the shared render fixture, and its helper puts a picture into the world as a
 * game object. A test sets up its objects, plays a frame, then reads the finished picture.
 * PixelAfterFrame draws before it reads while Pixel reads the frame already drawn, so a changed
 * setting needs the first before the second tells anything. Other tests look at the log, the
 * texture cache, the component's fields or a saved screenshot.
 */
#include <SDL_image.h>
#include <ostream>

#include <fstream>

#include "platform/render/Overlay.h"
#include "platform/render/RenderTestKit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Document.h"
#include "platform/scene/Instantiator.h"

namespace pc::test {
namespace {

/// 200 x 100 pixels, a main camera of size 1 at the origin: 50 screen pixels per world unit,
/// the same as the art's 50 picture pixels per unit, so a 20-pixel picture covers 20 pixels.
class SpriteDrawTest : public RenderFixture {
protected:
    // The base SetUp has to come first: it picks the art folder MakeArt writes into and starts the
    // renderer. The camera's size is half the height it sees, so size 1 spreads 2 units over 100
    // rows, which gives the 50 pixels per unit the tests count with.
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera("MainCamera", {0, 0, -10}, 1);
        MakeArt("test/red", 20, 20, kRed);
        MakeArt("test/blue", 20, 20, kBlue);
        MakeArt("test/halves", 20, 20, kRed, kBlue);
    }
    // Without a position the sprite sits at the world origin, which is screen pixel (100, 50); a
    // 20-pixel picture then covers x 90 to 109 and y 40 to 59. The art name is the path below the
    // art folder without ".png".
    SpriteRenderer* MakeSprite(const std::string& name, const std::string& art, Vector3 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->SetPosition(position);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(art);
        return sr;
    }
};

// Red and blue lie on the same x and y, so the colour at the centre tells which was drawn last.
struct OrderCase {
    const char* label;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* blueLayer;
    int blueOrder;
    float blueZ;
    Rgb onTop;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.label; }

class SpriteOrder : public SpriteDrawTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteOrder, TopmostSpriteCoversTheOther) {
    const OrderCase c = GetParam();
    SpriteRenderer* red = MakeSprite("Red", "test/red", {0, 0, c.redZ});  // red is made first
    SpriteRenderer* blue = MakeSprite("Blue", "test/blue", {0, 0, c.blueZ});
    red->SetSortingLayerName(c.redLayer);
    red->SetSortingOrder(c.redOrder);
    blue->SetSortingLayerName(c.blueLayer);
    blue->SetSortingOrder(c.blueOrder);
    EXPECT_EQ(PixelAfterFrame(100, 50), c.onTop) << c.label;
    // The covered sprite still counts as drawn.
    EXPECT_EQ(Renderer::Get().LastFrameStats().sprites, 2);
}

// The rows go from the strongest rule to the weakest: layer, then order within the layer, then z,
// then the order of creation. Foreground with order -5 beats Default with order 10. In the z row
// the camera stands at z -10, so red at -1 is 9 units away and blue at 2 is 12, and red wins
// although it was made first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteOrder,
    ::testing::Values(OrderCase{"higher order on top", "Default", 2, 0, "Default", 1, 0, kRed},
                      OrderCase{"higher order on top, made later", "Default", 1, 0, "Default", 2, 0, kBlue},
                      OrderCase{"later layer beats order", "Foreground", -5, 0, "Default", 10, 0, kRed},
                      OrderCase{"earlier layer loses", "Background", 50, 0, "Default", 0, 0, kBlue},
                      OrderCase{"equal order: nearer z on top", "Default", 0, -1, "Default", 0, 2, kRed},
                      OrderCase{"all equal: made later on top", "Default", 0, 0, "Default", 0, 0, kBlue}),
    [](const auto& row) {
        std::string s = row.param.label;
        // gtest takes only letters, digits and underscores in a case name, and the names must
        // differ within the suite. "equal order: nearer z on top" becomes
        // "equal_order__nearer_z_on_top".
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST_F(SpriteDrawTest, PlacesThePictureAtFiftyPixelsPerUnitAroundItsCentre) {
    MakeSprite("Red", "test/red", {1, 0.5f, 0});  // 1 unit right, half a unit up: centre at (150, 25)
    EXPECT_EQ(PixelAfterFrame(150, 25), kRed);
    // World y points up and screen y down, so half a unit up is 50 - 25 = row 25. The square
    // covers x 140 to 159 and y 15 to 34; the red samples lie one pixel inside two opposite
    // corners, the black ones a few pixels outside the edges.
    EXPECT_EQ(Pixel(141, 16), kRed);
    EXPECT_EQ(Pixel(158, 33), kRed);
    EXPECT_EQ(Pixel(138, 25), kBlack);
    EXPECT_EQ(Pixel(162, 25), kBlack);
    EXPECT_EQ(Pixel(150, 37), kBlack);
}

// The field left is the colour expected left of the centre; unmirrored, the picture has red there.
struct MirrorCase {
    float scaleX;
    bool flipX;
    Rgb left;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const MirrorCase& c, std::ostream* os) { *os << "scale x " << c.scaleX << (c.flipX ? ", flipped" : ""); }

class SpriteMirror : public SpriteDrawTest, public ::testing::WithParamInterface<MirrorCase> {};

// A negative scale and a flip each mirror once, so together they cancel and red is on the left
// again.
TEST_P(SpriteMirror, NegativeScaleAndFlipMirrorThePicture) {
    SpriteRenderer* s = MakeSprite("Halves", "test/halves");
    s->Owner().SetLocalScale({GetParam().scaleX, 1, 1});
    s->SetFlipX(GetParam().flipX);
    Frames(1);
    Rgb right = GetParam().left == kRed ? kBlue : kRed;
    EXPECT_EQ(Pixel(95, 50), GetParam().left);
    EXPECT_EQ(Pixel(104, 50), right);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteMirror,
                         ::testing::Values(MirrorCase{1, false, kRed}, MirrorCase{-1, false, kBlue},
                                           MirrorCase{1, true, kBlue}, MirrorCase{-1, true, kRed}));

// The tint multiplies the picture's colours, so white art is needed to see the tint itself; red
// art tinted green would come out black.
TEST_F(SpriteDrawTest, ColourTintsAndAlphaZeroHides) {
    MakeArt("test/white", 20, 20, kWhite);
    SpriteRenderer* s = MakeSprite("White", "test/white");
    s->SetColor({0, 1, 0, 1});
    EXPECT_EQ(PixelAfterFrame(100, 50), kGreen);
    s->SetAlpha(0);
    EXPECT_EQ(PixelAfterFrame(100, 50), kBlack);
    // Alpha goes back to 1 so that the black pixel below can come only from disabling the sprite.
    s->SetAlpha(1);
    s->SetEnabled(false);
    EXPECT_EQ(PixelAfterFrame(100, 50), kBlack);
}

TEST_F(SpriteDrawTest, RotationTurnsThePicture) {
    MakeArt("test/bar", 40, 10, kRed);  // a flat bar, 0.8 x 0.2 units
    SpriteRenderer* s = MakeSprite("Bar", "test/bar");
    // Lying flat, the bar covers x 80 to 119 and y 45 to 54; upright, it covers x 95 to 104 and y
    // 30 to 69. Each sample point is inside one of the two shapes and outside the other.
    EXPECT_EQ(PixelAfterFrame(115, 50), kRed);
    EXPECT_EQ(Pixel(100, 65), kBlack);
    s->Owner().SetRotation(90);
    EXPECT_EQ(PixelAfterFrame(115, 50), kBlack);
    EXPECT_EQ(Pixel(100, 65), kRed);
}

TEST_F(SpriteDrawTest, CameraDrawsOnlyTheLayersOfItsMask) {
    SpriteRenderer* s = MakeSprite("Red", "test/red");
    s->Owner().SetLayer(8);
    // The mask has one bit per layer: this one holds all layers but 8, the next one layer 8 alone.
    Camera::Main()->SetCullingMask(~(1 << 8));
    EXPECT_EQ(PixelAfterFrame(100, 50), kBlack);
    Camera::Main()->SetCullingMask(1 << 8);
    EXPECT_EQ(PixelAfterFrame(100, 50), kRed);
}

TEST_F(SpriteDrawTest, LaterCameraDrawsOverTheEarlierOne) {
    MakeSprite("Red", "test/red");
    // At 200 x 100 a camera of size 1 sees 4 units across, so this one covers x 3 to 7 and misses
    // the sprite at 0. What shows at the centre therefore depends on its clear flags alone.
    Camera* second = MakeCamera("Overlay", {5, 0, -10}, 1, {0, 1, 0, 1});
    second->SetDepth(1);
    EXPECT_EQ(PixelAfterFrame(100, 50), kGreen);  // cleared to its background; the sprite is out of its view
    second->SetClearFlags(CameraClearFlags::Depth);
    EXPECT_EQ(PixelAfterFrame(100, 50), kRed);
}

TEST_F(SpriteDrawTest, UnknownPictureIsLoggedOnceAndDrawsNothing) {
    SpriteRenderer* a = MakeSprite("A", "test/nothing_here");
    SpriteRenderer* b = MakeSprite("B", "test/nothing_here");
    EXPECT_EQ(a->GetTexture(), nullptr);
    EXPECT_EQ(b->GetTexture(), nullptr);
    EXPECT_EQ(PixelAfterFrame(100, 50), kBlack);
    // Counted after two lookups and a drawn frame, so a retry that logs again at any of these
    // points would raise the number.
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(LogContains("art/test/nothing_here.png"));
}

TEST_F(SpriteDrawTest, ReadsItsFieldsFromADocument) {
    auto doc = Document::Parse(R"({"objects": [{"name": "Dog", "position": [0, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "test/red", "sortingOrder": 5, "sortingLayerName": "Foreground",
         "color": [1, 1, 1, 0.5], "flipX": true}]}]})",
                               "dog.json");
    auto roots = Instantiator::Build(doc, doc->Section("objects"));
    ASSERT_EQ(roots.size(), 1u);
    auto* s = roots[0]->GetComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Sprite(), "test/red");
    ASSERT_NE(s->GetTexture(), nullptr);
    EXPECT_EQ(s->GetTexture()->Width(), 20);
    EXPECT_EQ(s->SortingOrder(), 5);
    EXPECT_EQ(s->SortingLayerName(), "Foreground");
    EXPECT_TRUE(s->FlipX());
    const ClassInfo& cls = s->Class();
    // The document gives no alpha field of its own; the value comes from the fourth number of its
    // color.
    EXPECT_EQ(cls.FindField("alpha")->write(*s), 0.5);
    EXPECT_EQ(cls.FindField("sprite")->write(*s), "test/red");
    // No frame is drawn in this test.
    EXPECT_EQ(cls.FindField("visible")->write(*s), false);

    auto bad = Document::Parse(
        R"({"objects": [{"name": "Dog", "components": [{"type": "SpriteRenderer", "sprite": 3}]}]})", "bad.json");
    // Build has to throw here, and the message must name the field so that a content author can
    // find the mistake.
    try {
        Instantiator::Build(bad, bad->Section("objects"));
        ADD_FAILURE() << "a number as a sprite name must be refused";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("sprite"), std::string::npos) << e.what();
    }
}

TEST_F(SpriteDrawTest, ScreenshotWritesAPngOfTheScreenSize) {
    // This replaces the 200 x 100 renderer, so the same camera now shows 100 pixels per unit and
    // the sprite is 40 pixels wide around (160, 100).
    ASSERT_TRUE(Renderer::Get().InitHeadless(320, 200));
    MakeSprite("Red", "test/red");
    Frames(1);
    // The test makes no "shots" folder, so the screenshot has to create it.
    std::string path = (m_Root / "shots" / "frame.png").string();
    ASSERT_TRUE(Renderer::Get().Screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 200);
    // A loaded PNG may come in another pixel layout; converting fixes the byte order to red,
    // green, blue, alpha. Rows are stepped by pitch, which may exceed width times 4.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 100 * rgba->pitch + 160 * 4;
    EXPECT_EQ((Rgb{px[0], px[1], px[2]}), kRed);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);

    // A plain file stands where the folder would have to be, so the path cannot be created.
    std::filesystem::path blocker = m_Root / "a_file";
    { std::ofstream(blocker) << "not a folder"; }
    EXPECT_FALSE(Renderer::Get().Screenshot((blocker / "x.png").string()));
    EXPECT_TRUE(LogContains("Cannot write the screenshot"));
}

TEST_F(SpriteDrawTest, ScreenshotWithoutARendererFailsClearly) {
    // The fixture's TearDown starts a headless renderer again, so later tests are not left without
    // one.
    Renderer::Get().Shutdown();
    EXPECT_FALSE(Renderer::Get().Screenshot((m_Root / "x.png").string()));
    EXPECT_TRUE(LogContains("no renderer"));
}

TEST_F(SpriteDrawTest, OverlayDrawsOverWorldAndRunsWithoutARenderer) {
    MakeSprite("Red", "test/red");
    GameObject* owner = GameObject::Create("Fade");
    auto* host = owner->AddComponent<SpriteRenderer>();  // any component will do as the owner
    float alpha = 1;
    // The drawer reads alpha by reference, so each new value set below takes effect in the next
    // frame. It is tied to host and goes when owner is destroyed at the end.
    Overlay::AddDrawer(
        [&](OverlayContext& ctx) {
            ctx.DrawTexture({0, 0, float(ctx.ScreenWidth()), float(ctx.ScreenHeight())}, {1, 1, 1, alpha});
        },
        host);
    EXPECT_EQ(PixelAfterFrame(100, 50), kWhite);
    EXPECT_EQ(Pixel(5, 5), kWhite);
    ASSERT_EQ(Overlay::LastFrame().size(), 1u);
    EXPECT_EQ(Overlay::LastFrame()[0].rect, (Rect{0, 0, 200, 100}));

    alpha = 0;
    EXPECT_EQ(PixelAfterFrame(100, 50), kRed);

    host->SetEnabled(false);  // a disabled owner's drawer is skipped
    Frames(1);
    EXPECT_TRUE(Overlay::LastFrame().empty());

    host->SetEnabled(true);
    // With no renderer there are no pixels to read, so the checks turn to the draws recorded in
    // LastFrame.
    Renderer::Get().Shutdown();
    alpha = 0.5f;
    Frames(1);
    ASSERT_EQ(Overlay::LastFrame().size(), 1u) << "drawers run even when nothing is drawn";
    EXPECT_FLOAT_EQ(Overlay::LastFrame()[0].tint.a, 0.5f);

    std::size_t before = Overlay::DrawerCount();
    GameObject::DestroyImmediate(owner);
    Frames(1);
    EXPECT_EQ(Overlay::DrawerCount(), before - 1) << "a drawer goes with its owner";
}

TEST_F(SpriteDrawTest, ThrowingOverlayDrawerIsLoggedAndTheOthersStillDraw) {
    // The broken drawer is added first, so the green square shows only if the loop goes on after
    // the exception.
    int a = Overlay::AddDrawer([](OverlayContext&) { throw std::runtime_error("broken drawer"); });
    int b = Overlay::AddDrawer([](OverlayContext& ctx) { ctx.DrawTexture({0, 0, 10, 10}, {0, 1, 0, 1}); });
    EXPECT_EQ(PixelAfterFrame(5, 5), kGreen);
    EXPECT_TRUE(LogContains("broken drawer"));
    // These drawers have no owner to go with, so they are removed by their ids.
    Overlay::RemoveDrawer(a);
    Overlay::RemoveDrawer(b);
    EXPECT_EQ(PixelAfterFrame(5, 5), kBlack);
}

TEST_F(SpriteDrawTest, PicturesSurviveANewRenderer) {
    MakeSprite("Red", "test/red");
    EXPECT_EQ(PixelAfterFrame(100, 50), kRed);
    ASSERT_TRUE(Renderer::Get().InitHeadless(200, 100));  // the old device and its copies are gone
    EXPECT_EQ(PixelAfterFrame(100, 50), kRed);
    // Here the renderer stays and only the textures' contents are declared lost, unlike the
    // replaced renderer above.
    Texture::ContentsLost();
    EXPECT_EQ(PixelAfterFrame(100, 50), kRed);
}

TEST_F(SpriteDrawTest, UnusedPicturesAreDroppedOnUnload) {
    SpriteRenderer* s = MakeSprite("Red", "test/red");
    MakeSprite("Blue", "test/blue");
    // Three pictures were written to disk, but the cache holds just the two that sprites asked
    // for.
    EXPECT_EQ(TextureCache::Get().Size(), 2u);
    // The sprite must go before the trim, since a picture still in use is kept, as blue is.
    GameObject::DestroyImmediate(&s->Owner());
    EXPECT_EQ(TextureCache::Get().Trim(false), 1u);
    EXPECT_EQ(TextureCache::Get().Size(), 1u);
}

}  // namespace
}  // namespace pc::test
