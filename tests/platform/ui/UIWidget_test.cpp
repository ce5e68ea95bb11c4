/*
 * Draws small scenes with no window and reads pixels back to check widget scaling, draw order,
 * alpha, clipping, text and anchoring. The tests share one pattern: build objects under the
 * fixture's root, run a frame, then compare pixels or getters. The screen starts at 1024 by 768,
 * where one UI unit is one pixel and the middle is pixel (512, 384). UI y grows upwards while
 * pixel y grows downwards, so a widget at local y 200 is read at pixel row 184. Some tests call
 * InitHeadless again to change the screen size and need another frame before they read results.
 */
#include "platform/render/Image.h"
#include "platform/scene/Document.h"
#include "platform/scene/Instantiator.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITestKit.h"
#include "platform/ui/UITexture.h"

namespace pc::test {
namespace {

// Adds two solid 8 by 8 pictures and a sprite helper to the shared UI fixture. The tests lean on
// the pictures by path, the document test included, so renaming one here breaks more than the
// sprites built by the helper.
class UIWidgetTest : public UIFixture {
protected:
    void SetUp() override {
        // An override replaces the base set-up, so it has to be called by hand, and first, because
        // making art relies on what the fixture prepares.
        UIFixture::SetUp();
        MakeArt("ui/red", 8, 8, kRed);
        MakeArt("ui/blue", 8, 8, kBlue);
    }
    // Goes through MakeButton, so the object also carries a UICollider, which the size test reads.
    // The picture is given as atlas/name, and a width and height of 0 leave the size to the
    // picture.
    UISprite* MakeSprite(const std::string& name, const std::string& picture, Vector3 local, int w, int h,
                         int depth = 0, GameObject* parent = nullptr) {
        UISprite* s = MakeButton(name, local, w, h, depth, parent);
        s->SetSpriteName(picture);
        return s;
    }
};

TEST_F(UIWidgetTest, RootScalesDesignUnitsToTheScreenHeight) {
    // The bar is as tall as the design height and 100 units wide, so it covers columns 462 to 561
    // and all rows. The probes sit just inside those edges, and column 440 lies clearly outside.
    MakeSprite("Bar", "ui/red", {0, 0, 0}, 100, 768);
    Frames(1);
    EXPECT_EQ(Pixel(512, 1), kRed);
    EXPECT_EQ(Pixel(512, 766), kRed);
    EXPECT_EQ(Pixel(463, 384), kRed);
    EXPECT_EQ(Pixel(560, 384), kRed);
    EXPECT_EQ(Pixel(440, 384), kBlack);
    EXPECT_FLOAT_EQ(m_Root->PixelSizeAdjustment(), 1);

    ASSERT_TRUE(Renderer::Get().InitHeadless(2048, 1024));  // a 2:1 screen: 768 units are 1024 pixels
    Frames(1);
    EXPECT_FLOAT_EQ(m_Root->ActiveWidth(), 1536);
    // The adjustment is UI units per pixel: 768 / 1024 = 0.75. The 100-unit bar is now about 133
    // pixels wide, reaching some 66.7 from the middle, so 64 to the left is red and 70 is black.
    EXPECT_NEAR(m_Root->PixelSizeAdjustment(), 0.75f, 1e-6);
    EXPECT_EQ(Pixel(1024, 2), kRed);
    EXPECT_EQ(Pixel(1024 - 64, 512), kRed);
    EXPECT_EQ(Pixel(1024 - 70, 512), kBlack);
}

TEST_F(UIWidgetTest, DrawsByPanelDepthThenWidgetDepth) {
    UIPanel* low = MakePanel("Low", 0);
    UIPanel* high = MakePanel("High", 1);
    // Red has the larger widget depth but sits in the lower panel, so the first check tells the
    // two orders apart: panel depth decides before widget depth is looked at.
    MakeSprite("Red", "ui/red", {0, 0, 0}, 100, 100, 9, &low->Owner());
    UISprite* blue = MakeSprite("Blue", "ui/blue", {0, 0, 0}, 100, 100, 0, &high->Owner());
    EXPECT_EQ(PixelAfterFrame(512, 384), kBlue) << "the higher panel draws over a deeper widget";
    high->SetDepth(-1);
    EXPECT_EQ(PixelAfterFrame(512, 384), kRed);
    // Moving the object to another panel's tree must change which panel draws it. With both
    // sprites in one panel, depth 10 beats Red's 9.
    blue->Owner().SetParent(&low->Owner(), false);
    blue->SetDepth(10);
    EXPECT_EQ(PixelAfterFrame(512, 384), kBlue) << "same panel: widget depth";
}

TEST_F(UIWidgetTest, AlphaMultipliesDownTheTree) {
    UIPanel* panel = MakePanel("Panel", 0);
    UISprite* parent = MakeSprite("Parent", "ui/white", {-200, 0, 0}, 50, 50, 0, &panel->Owner());
    // The child's local x of 200 cancels the parent's -200, so it lands in the middle of the
    // screen, clear of the parent, and each pixel shows one sprite over black.
    UISprite* child = MakeSprite("Child", "ui/white", {200, 0, 0}, 50, 50, 0, &parent->Owner());
    parent->SetAlpha(0.5f);
    child->SetAlpha(0.5f);
    Frames(1);
    // White at alpha 0.5 over black gives about 128. The child multiplies its own 0.5 by the
    // parent's, so 0.25 * 255 is about 64. The tolerance of 2 allows for rounding.
    EXPECT_NEAR(Pixel(312, 384).r, 128, 2);
    EXPECT_NEAR(Pixel(512, 384).r, 64, 2);
    EXPECT_FLOAT_EQ(child->FinalAlpha(), 0.25f);
    panel->SetAlpha(0);
    Frames(1);
    EXPECT_EQ(Pixel(312, 384), kBlack);
    EXPECT_EQ(Pixel(512, 384), kBlack);
    EXPECT_EQ(Renderer::Get().LastFrameStats().draws, 0) << "nothing at alpha 0 is drawn";
}

TEST_F(UIWidgetTest, ColourTintsTheWidget) {
    UISprite* s = MakeSprite("Tinted", "ui/white", {0, 0, 0}, 50, 50);
    s->SetColor({0, 1, 0, 1});
    EXPECT_EQ(PixelAfterFrame(512, 384), kGreen);
}

TEST_F(UIWidgetTest, ATranslucentShadeLargerThanTheScreenCoversIt) {
    // A modal shade is made wider than any screen; most of it lies off the screen.
    struct Case {
        int w, h;
        float alpha;
    };
    // The first size still fits on the screen (columns 12 to 1011, rows 34 to 733) and serves as a
    // control. The others cross the screen edges, and the last repeats the largest size at alpha
    // 0.45, about 115 in green.
    for (Case c : {Case{1000, 700, 1}, Case{1100, 800, 1}, Case{2400, 1200, 1}, Case{2400, 1200, 0.45f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " alpha " + std::to_string(c.alpha));
        UISprite* shade = MakeSprite("Shade", "ui/white", {0, 0, 0}, c.w, c.h);
        shade->SetColor({0, 1, 0, c.alpha});
        Frames(1);
        EXPECT_NEAR(Pixel(512, 384).g, 255 * c.alpha, 2);
        EXPECT_NEAR(Pixel(30, 100).g, 255 * c.alpha, 2);
        EXPECT_EQ(Pixel(30, 100).r, 0);
        // Removed at once so the next pass starts from an empty screen. An opaque shade left
        // behind would show through the translucent one and spoil its expected value.
        GameObject::DestroyImmediate(&shade->Owner());
    }
}

TEST_F(UIWidgetTest, ClippingPanelCutsItsWidgets) {
    UIPanel* panel = MakePanel("Clip", 0, {0, 0, 0});
    panel->SetClipping(UIClipping::SoftClip);
    // The rectangle is 100 units on a side about the middle, so columns 462 to 562 stay visible.
    // The sprite reaches column 662, hence red at 552 and black at 572.
    panel->SetRect(0, 0, 100, 100);
    MakeSprite("Wide", "ui/red", {0, 0, 0}, 300, 50, 0, &panel->Owner());
    MakeSprite("Outside", "ui/blue", {0, 200, 0}, 50, 50);
    Frames(1);
    EXPECT_EQ(Pixel(512 + 40, 384), kRed);
    EXPECT_EQ(Pixel(512 + 60, 384), kBlack);
    EXPECT_EQ(Pixel(512, 384 - 200), kBlue) << "widgets of other panels are not cut";
    EXPECT_FLOAT_EQ(panel->Height(), 100);
    panel->SetClipping(UIClipping::None);
    // The rectangle set earlier no longer counts once clipping is off: the height becomes that of
    // the screen, and column 572, black before, turns red.
    EXPECT_FLOAT_EQ(panel->Height(), 768) << "without clipping the panel shows the screen";
    EXPECT_EQ(PixelAfterFrame(512 + 60, 384), kRed);
}

TEST_F(UIWidgetTest, NegativeScaleMirrorsAWidget) {
    MakeArt("ui/halves", 8, 8, kRed, kBlue);
    UISprite* s = MakeSprite("Halves", "ui/halves", {0, 0, 0}, 100, 100);
    // Column 480 is left of the middle, inside the picture's red half. A scale of -1 in x swaps
    // the halves around the centre, so the same pixel turns blue. Mirroring also reverses the
    // winding of the quad, so culling back faces would make the sprite vanish.
    EXPECT_EQ(PixelAfterFrame(480, 384), kRed);
    s->Owner().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(PixelAfterFrame(480, 384), kBlue);
}

TEST_F(UIWidgetTest, SpriteSizeFollowsThePictureUntilSet) {
    MakeArt("ui/badge", 40, 20, kRed);
    UISprite* s = MakeSprite("Badge", "ui/badge", {0, 0, 0}, 0, 0);
    EXPECT_EQ(s->Width(), 40);
    EXPECT_EQ(s->Height(), 20);
    s->SetDimensions(10, 10);
    EXPECT_EQ(s->Width(), 10);
    // Gives up the explicit 10 by 10 and returns to the picture's own 40 by 20.
    s->MakePixelPerfect();
    EXPECT_EQ(s->Width(), 40);
    EXPECT_EQ(s->Owner().GetComponent<UICollider>()->Size(), (Vector2{40, 20})) << "the hit box follows the widget";
    // An explicit collider size ends the following: from here the hit box keeps 100 by 100
    // although the widget is 40 by 20.
    s->Owner().GetComponent<UICollider>()->SetSize({100, 100});
    EXPECT_EQ(s->Owner().GetComponent<UICollider>()->Size(), (Vector2{100, 100}));
}

TEST_F(UIWidgetTest, AtlasListsItsPicturesSorted) {
    // Made in the order 02, 00, 01, so the sorted result below cannot simply be the order of
    // creation.
    MakeArt("eyes/blink_02", 4, 4, kRed);
    MakeArt("eyes/blink_00", 4, 4, kRed);
    MakeArt("eyes/blink_01", 4, 4, kRed);
    Atlas::Forget();
    UISprite* s = MakeSprite("Eyes", "eyes/blink_00", {0, 0, 0}, 0, 0);
    EXPECT_EQ(s->AtlasName(), "eyes");
    EXPECT_EQ(s->SpriteName(), "blink_00");
    EXPECT_EQ(s->AtlasPictures(), (std::vector<std::string>{"blink_00", "blink_01", "blink_02"}));
    EXPECT_TRUE(Atlas::PictureNames("no_such_atlas").empty());
    EXPECT_TRUE(Atlas::PictureNames("../ui").empty()) << "no way out of the art folder";
    // No folder is given this time, so the picture has to be found in the atlas named by the
    // earlier path.
    s->SetSpriteName("blink_02");
    EXPECT_NE(s->GetTexture(), nullptr);
}

TEST_F(UIWidgetTest, LabelRendersChineseAndLatin) {
    // The font is chosen from the characters of the whole text: Latin alone gets one font, while
    // Chinese or kana gets the other, even when mixed with Latin.
    EXPECT_EQ(FontCache::DefaultFor("Prince"), "DejaVuSans");
    EXPECT_EQ(FontCache::DefaultFor("王子 Prince"), "WenQuanYi");
    EXPECT_EQ(FontCache::DefaultFor("プリンス"), "WenQuanYi");

    GameObject* go = MakeUI("Title", {0, 0, 0});
    auto* label = go->AddComponent<UILabel>();
    label->SetFontSize(40);
    label->SetText("王子的城堡 Prince");
    ASSERT_NE(label->Rendered(), nullptr);
    EXPECT_GT(label->Width(), 200);
    EXPECT_GE(label->Height(), 40);
    Frames(1);
    int lit = 0;
    // Samples every second pixel of the label's middle row. Counting bright ones instead of
    // comparing exact pixels keeps the test independent of glyph shapes and smoothing.
    for (int x = 512 - label->Width() / 2; x < 512 + label->Width() / 2; x += 2)
        if (Pixel(x, 384).r > 128) ++lit;
    EXPECT_GT(lit, 5) << "the text is drawn";
    EXPECT_EQ(ErrorCount(), 0);

    int oneLine = label->Height();
    label->SetText("第一行\nsecond line");
    // Asks for more than one and a half times the single-line height, so a line break drawn as an
    // ordinary character fails without fixing the exact line spacing.
    EXPECT_GT(label->Height(), oneLine * 3 / 2) << "a new line makes the label taller";
    label->SetText("");
    EXPECT_EQ(label->Rendered(), nullptr);
    EXPECT_EQ(label->Width(), 0);
}

TEST_F(UIWidgetTest, LabelWithAMissingFontLogsAndDrawsNothing) {
    GameObject* go = MakeUI("Broken", {0, 0, 0});
    auto* label = go->AddComponent<UILabel>();
    label->SetFontName((m_Root->Owner().Name() + "/no_such_font.ttf"));
    label->SetText("hello");
    EXPECT_EQ(label->Rendered(), nullptr);
    EXPECT_TRUE(LogContains("no_such_font.ttf"));
    // A size of 0 is refused with a log line and the old value stays. No size was set on this
    // label before, so 24 is the default.
    label->SetFontSize(0);
    EXPECT_TRUE(LogContains("fontSize must be"));
    EXPECT_EQ(label->FontSize(), 24);
}

TEST_F(UIWidgetTest, TextureShowsPixelsMadeAtRunTime) {
    // Four bytes for each of 4 by 4 pixels. Filling with 255 and clearing bytes 1 and 2 of each
    // pixel leaves red at full alpha. The buffer is then moved into the image, so px must not be
    // used afterwards.
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    for (std::size_t i = 0; i < px.size(); i += 4) px[i + 1] = px[i + 2] = 0;  // red
    auto image = std::make_shared<const Image>(4, 4, std::move(px));
    GameObject* go = MakeUI("Icon", {0, 0, 0});
    auto* t = go->AddComponent<UITexture>();
    t->SetImage(image);
    EXPECT_EQ(t->Width(), 4);
    t->SetDimensions(100, 100);
    EXPECT_EQ(PixelAfterFrame(512 + 45, 384 + 45), kRed);
    // The tint multiplies the picture, so a black tint turns the red pixels black.
    t->SetColor({0, 0, 0, 1});
    EXPECT_EQ(PixelAfterFrame(512, 384), kBlack);
    t->SetImage(nullptr);
    EXPECT_EQ(t->MainTexture(), nullptr);
}

TEST_F(UIWidgetTest, BuildsFromADocument) {
    // Covers each UI component built from data: a sprite with atlas and picture as separate keys,
    // a texture with one combined path, and a colour of three numbers, which gets alpha 1.
    auto doc = Document::Parse(R"({"objects": [{"name": "View", "layer": "UI", "components": [
            {"type": "UIPanel", "depth": 3, "clipping": "SoftClip", "baseClipRegion": [0, -40, 2000, 600]}],
        "children": [
            {"name": "Icon", "position": [10, 20], "components": [
                {"type": "UISprite", "atlas": "ui", "spriteName": "red", "width": 100, "height": 80, "depth": 2},
                {"type": "UICollider", "size": [100, 80]}]},
            {"name": "Caption", "components": [{"type": "UILabel", "text": "Hi", "fontSize": 30, "color": [1, 0, 0]}]},
            {"name": "Picture", "components": [{"type": "UITexture", "mainTexture": "ui/blue"}]}]}]})",
                               "view.json");
    auto roots = Instantiator::Build(doc, doc->Section("objects"));
    // The returned list owns the objects, so view and the component pointers taken from it are
    // good only while roots lives.
    GameObject* view = roots[0].get();
    auto* panel = view->GetComponent<UIPanel>();
    EXPECT_EQ(panel->Depth(), 3);
    EXPECT_EQ(panel->Clipping(), UIClipping::SoftClip);
    EXPECT_EQ(panel->ViewSize(), (Vector2{2000, 600}));
    // Reads the field back through the class description, so loading and writing must agree on the
    // order of the four numbers. The last two are the size that ViewSize reports.
    EXPECT_EQ(panel->Class().FindField("baseClipRegion")->write(*panel), nlohmann::json({0.0, -40.0, 2000.0, 600.0}));
    auto* icon = view->FindChild("Icon")->GetComponent<UISprite>();
    EXPECT_EQ(icon->Width(), 100);
    EXPECT_EQ(icon->Depth(), 2);
    EXPECT_NE(icon->GetTexture(), nullptr);
    auto* caption = view->FindChild("Caption")->GetComponent<UILabel>();
    EXPECT_EQ(caption->Text(), "Hi");
    EXPECT_EQ(caption->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_NE(view->FindChild("Picture")->GetComponent<UITexture>()->MainTexture(), nullptr);
    EXPECT_EQ(caption->Class().FindField("alpha")->write(*caption), 1.0);

    auto bad = Document::Parse(
        R"({"objects": [{"name": "V", "components": [{"type": "UIPanel", "baseClipRegion": [1, 2]}]}]})", "bad.json");
    // Any standard exception is accepted, but its text has to name the field, so that a mistake in
    // a data file can be found.
    try {
        Instantiator::Build(bad, bad->Section("objects"));
        ADD_FAILURE() << "a two-number clip region must be refused";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("baseClipRegion"), std::string::npos) << e.what();
    }
}

// Corner buttons stay in their corners when the screen changes shape: 1024 x 768 is 1024 UI units
// wide, 2340 x 1080 is 768 * 2340 / 1080 = 1664; the height stays 768.
TEST_F(UIWidgetTest, AnchorsFollowTheScreenWhenItChangesShape) {
    // The offset counts inwards from an anchored edge: top left at 4:3 is -512 + 10 = -502 and 384
    // - 20 = 364. On a centred axis it is added as it stands, which is why Right has y 20. On the
    // wide screen half the width is 832, so the corner moves to -822.
    const struct {
        AnchorSide side;
        Vector2 at4x3, atPhone;
    } cases[] = {{AnchorSide::TopLeft, {-502, 364}, {-822, 364}},
                 {AnchorSide::BottomRight, {502, -364}, {822, -364}},
                 {AnchorSide::Right, {502, 20}, {822, 20}},
                 {AnchorSide::Center, {10, 20}, {10, 20}}};
    std::vector<UIAnchor*> anchors;
    for (const auto& c : cases) {
        auto* anchor = MakeUI(EnumToString(c.side), {})->AddComponent<UIAnchor>();
        anchor->m_Side = c.side;
        anchor->m_Offset = {10, 20};
        anchors.push_back(anchor);
    }
    Frames(1);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        SCOPED_TRACE(EnumToString(cases[i].side));
        EXPECT_NEAR(anchors[i]->Owner().LocalPosition().x, cases[i].at4x3.x, 1e-3);
        EXPECT_NEAR(anchors[i]->Owner().LocalPosition().y, cases[i].at4x3.y, 1e-3);
    }
    ASSERT_TRUE(Renderer::Get().InitHeadless(2340, 1080));
    // The anchors pick up the new screen size during a frame, so without this one the old
    // positions would be read.
    Frames(1);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        SCOPED_TRACE(EnumToString(cases[i].side));
        EXPECT_NEAR(anchors[i]->Owner().LocalPosition().x, cases[i].atPhone.x, 1e-2);
        EXPECT_NEAR(anchors[i]->Owner().LocalPosition().y, cases[i].atPhone.y, 1e-3);
    }
}

// A corner button that arrives with its scene (built inactive, then shown) is in its corner
// before the first frame draws it, not at the middle of the screen for a frame.
TEST_F(UIWidgetTest, AnAnchorPlacesItsObjectWhenItIsShown) {
    GameObject* corner = MakeUI("Corner", {0, 0, 0});
    corner->SetActive(false);
    auto* anchor = corner->AddComponent<UIAnchor>();
    anchor->m_Side = AnchorSide::TopLeft;
    anchor->m_Offset = {75, 75};
    // Side and offset are set while the object is inactive, and no frame runs before the checks,
    // so activation itself must place it: -512 + 75 = -437 and 384 - 75 = 309.
    corner->SetActive(true);
    EXPECT_NEAR(corner->LocalPosition().x, -512 + 75, 1e-3);
    EXPECT_NEAR(corner->LocalPosition().y, 384 - 75, 1e-3);
}

}  // namespace
}  // namespace pc::test
