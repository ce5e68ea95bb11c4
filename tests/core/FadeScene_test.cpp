/*
 * Steps fades frame by frame and compares the shared alpha with values worked out from a frame
 * time of 1/60 s. FadeOut takes the alpha from 0 up to 1 and FadeIn takes it back down, and the
 * first frame after either call shows the start value unchanged. Other tests look at the overlay
 * draw, the object behind the fades, the registered static and the effect of the time scale.
 */
#include <algorithm>

#include "core/FadeScene.h"
#include "platform/render/Overlay.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {

class FadeSceneTest : public CoreFixture {
protected:
    // Counts root objects in the world by name, so a second fade object would be seen.
    int FadeObjects() {
        int n = 0;
        World::Get().ForEachRoot([&](GameObject& g) { n += g.Name() == "Fade Scene"; });
        return n;
    }
};

TEST_F(FadeSceneTest, EachDrawMovesTheAlphaByThreeTimesTheFrameAndClampsIt) {
    FadeScene::FadeOut();
    Frames(1);
    EXPECT_FLOAT_EQ(FadeScene::Alpha(), 0) << "the frame a fade starts shows its start value";
    // A frame adds 3 / 60 = 0.05, so the alpha reaches 1 at n = 20 and the last five rounds check
    // that it stays clamped.
    for (int n = 1; n <= 25; ++n) {
        Frames(1);
        EXPECT_NEAR(FadeScene::Alpha(), std::min(1.0, n * 3.0 / 60), 1e-4) << "frame " << n;
    }
    FadeScene::FadeIn();
    Frames(1);
    EXPECT_FLOAT_EQ(FadeScene::Alpha(), 1);
    // Fading from 1 to 0 takes 20 frames, which is 1/3 s; the extra 0.02 s is a margin of about
    // one frame.
    Seconds(1.0 / 3 + 0.02);
    EXPECT_FLOAT_EQ(FadeScene::Alpha(), 0);
    Frames(10);
    EXPECT_FLOAT_EQ(FadeScene::Alpha(), 0) << "clear stays clear";
}

TEST_F(FadeSceneTest, AFadeInOnAClearOverlayFlashesWhiteFirst) {
    FadeScene::FadeIn();
    Frames(1);
    EXPECT_FLOAT_EQ(FadeScene::Alpha(), 1);
    Frames(1);
    EXPECT_NEAR(FadeScene::Alpha(), 0.95f, 1e-4);
}

TEST_F(FadeSceneTest, TheOverlayCoversTheWholeScreenTintedWhiteWithItsAlpha) {
    FadeScene::FadeOut();
    Frames(5);
    const auto& draws = Overlay::LastFrame();
    // Other draws may be fully transparent, so the first one with a visible tint is taken. After
    // five frames the alpha is 4 × 0.05 = 0.2, because the first frame shows 0.
    auto it = std::find_if(draws.begin(), draws.end(), [](const OverlayContext::Draw& d) { return d.tint.a > 0; });
    ASSERT_NE(it, draws.end());
    EXPECT_EQ(it->rect.x, 0);
    EXPECT_EQ(it->rect.y, 0);
    EXPECT_GT(it->rect.width, 0);
    EXPECT_GT(it->rect.height, 0);
    EXPECT_EQ(it->tint.r, 1);
    EXPECT_NEAR(it->tint.a, FadeScene::Alpha(), 1e-6);
}

TEST_F(FadeSceneTest, OneFadeObjectServesEveryFadeAndSurvivesSceneChanges) {
    WriteBuiltInScene("A", nlohmann::json::array({{{"name", "Thing"}}}));
    WriteBuiltInScene("B", nlohmann::json::array({{{"name", "Other"}}}));
    SceneManager::Get().LoadSceneNow("A");
    for (int i = 0; i < 5; ++i) {
        FadeScene::FadeOut();
        Frames(2);
        FadeScene::FadeIn();
        Frames(2);
    }
    EXPECT_EQ(FadeObjects(), 1);
    // The fade object has to outlive the scene in which it was first made; the count after the
    // next fade shows that it was neither lost nor doubled.
    SceneManager::Get().LoadSceneNow("B");
    FadeScene::FadeOut();
    Frames(3);
    EXPECT_EQ(FadeObjects(), 1);
    EXPECT_GT(FadeScene::Alpha(), 0);
}

TEST_F(FadeSceneTest, TheAlphaIsARegisteredStaticForScenarios) {
    const auto& statics = ClassRegistry::Get().Statics();
    auto it = statics.find("FadeScene.alpha");
    ASSERT_NE(it, statics.end());
    FadeScene::FadeIn();
    Frames(1);
    // The registered entry is a callable that returns JSON, so the alpha is read at the moment of
    // this call.
    EXPECT_FLOAT_EQ(it->second().get<float>(), 1);
}

TEST_F(FadeSceneTest, TheFadeFollowsGameTime) {
    FadeScene::FadeOut();
    Frames(2);
    const float before = FadeScene::Alpha();
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(FadeScene::Alpha(), before);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace pc::test
