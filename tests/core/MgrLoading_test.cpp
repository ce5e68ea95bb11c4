/*
 * Drives scene changes through MgrLoading and watches them from outside: the active scene, the
 * alpha of the fade, the trace of HTTP, sound and scene events, and the log. LoadScene passes
 * through the Loading scene with two fades and a clean-up, while LoadSceneDirect fades once over
 * the current scene and keeps running delays. IsLoading() marks the span in which further requests
 * are ignored, so the tests wait for it to turn false before they ask for another scene. The
 * failure tests replace or leave out bundle files to see which scene the player ends on and
 * whether a later request still works.
 */
#include <string>
#include <vector>

#include "core/App.h"
#include "core/FadeScene.h"
#include "core/MgrAudio.h"
#include "core/MgrBundle.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Trace.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UISprite.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {
using nlohmann::json;

// The result is an object list with one root carrying a MgrScene component. The same shape serves
// as the content of a scene bundle and of a built-in scene.
json Controller(const std::string& name) {
    return json::array({{{"name", name}, {"components", json::array({{{"type", "MgrScene"}}})}}});
}

class MgrLoadingTest : public CoreFixture {
protected:
    // The content files are written before Boot(). The tests then begin on "Start", which is built
    // in and opens without a download, so no HTTP event for a scene bundle is on the trace yet.
    void SetUp() override {
        CoreFixture::SetUp();
        WriteSceneBundle("select", Controller("Castle Map"));
        WriteSceneBundle("title", Controller("Title"));
        WriteBuiltInScene("Start", Controller("Start"));
        Boot();
        SceneManager::Get().LoadSceneNow("Start");
    }
    MgrLoading& Loading() { return App::Instance().Loading(); }

    /// The fade as the player sees it, frame by frame, folded into "opaque@scene" / "clear@scene"
    /// marks each time it becomes fully opaque or fully clear.
    std::vector<std::string> FadeMarks(double seconds) {
        std::vector<std::string> marks;
        // Starting from "clear" keeps the frames before the fade from adding a mark of their own.
        std::string last = "clear";
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            float a = FadeScene::Alpha();
            std::string state = a >= 0.999f ? "opaque" : a <= 0.001f ? "clear" : "";
            // Alphas between the two limits give an empty state and are skipped, as are repeats. A
            // run of 0, 0.5, 1, 1, 0.4, 0 therefore leaves just one "opaque" and one "clear" mark.
            if (state.empty() || state == last) continue;
            last = state;
            // The scene is read on the same frame as the alpha, so the mark tells which scene lay
            // under the overlay at that moment.
            marks.push_back(state + "@" + ActiveScene());
        }
        return marks;
    }

    // Counts HTTP events by the end of their address, so callers need not know the content root.
    // The length check comes first because the subtraction is unsigned: a shorter address would
    // wrap around and make compare() throw. Events without a "url" field yield an empty string and
    // don't match.
    int HttpCount(const std::string& urlEnd) const {
        int n = 0;
        for (const auto& e : Trace::Get().Events()) {
            std::string url = e.value("url", "");
            if (e.value("event", "") == "http" && url.size() >= urlEnd.size() &&
                url.compare(url.size() - urlEnd.size(), urlEnd.size(), urlEnd) == 0)
                ++n;
        }
        return n;
    }
};

TEST_F(MgrLoadingTest, LoadSceneLowerCasesTheNameFetchesItsBundleAndOpensTheScene) {
    Loading().LoadScene("Select", 0);
    EXPECT_TRUE(Loading().IsLoading());
    ASSERT_TRUE(RunUntil([&] { return !Loading().IsLoading(); }, 5));
    EXPECT_EQ(ActiveScene(), "select");
    // The request used "Select", but the file on disk and the fetched address are in lower case.
    EXPECT_EQ(HttpCount("/streaming/select.unity3d"), 1);
    EXPECT_EQ(AssetBundle::LoadedCount(), 0u) << "the scene bundle is released once the scene is in";
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(MgrLoadingTest, FadeGoesOpaqueClearsOnLoadingGoesOpaqueAndClearsOnTheNewScene) {
    Loading().LoadScene("select", 0);
    std::vector<std::string> marks = FadeMarks(4);
    // "opaque@Loading" comes first because the scene has already changed by the first fully opaque
    // frame that can be seen. The old scene is thus never marked as opaque.
    EXPECT_EQ(marks, (std::vector<std::string>{"opaque@Loading", "clear@Loading", "opaque@select", "clear@select"}));
    EXPECT_EQ(EventCount("sound", "loading"), 1) << "\"loading\" is heard on the loading scene";
    std::size_t fades = 0;
    World::Get().ForEachRoot([&](GameObject& g) { fades += g.Name() == "Fade Scene"; });
    // The overlay has to outlive two scene changes without leaving a second copy among the roots.
    EXPECT_EQ(fades, 1u);
}

TEST_F(MgrLoadingTest, TheFadeWaitsForTheDelayAndTheOldSceneStaysUntilThen) {
    Loading().LoadScene("select", 1.5f);
    // At 1.4 s the delay of 1.5 s is still running. The next 0.3 s lead to 1.7 s, about 0.2 s into
    // the fade, where the overlay is partly visible and the old scene is still active.
    Seconds(1.4);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_LE(FadeScene::Alpha(), 0.001f);
    Seconds(0.3);
    EXPECT_GT(FadeScene::Alpha(), 0.2f);
    EXPECT_EQ(ActiveScene(), "Start");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "select" && !Loading().IsLoading(); }, 5));
}

TEST_F(MgrLoadingTest, ASecondRequestDuringALoadIsIgnoredAndALaterOneAccepted) {
    Loading().LoadScene("select", 0);
    // A tenth of a second puts both "title" requests in the middle of the running load.
    Seconds(0.1);
    Loading().LoadScene("title", 0);
    Loading().LoadSceneDirect("title", 0);
    ASSERT_TRUE(RunUntil([&] { return !Loading().IsLoading(); }, 5));
    EXPECT_EQ(ActiveScene(), "select");
    // No fetch at all shows that the refused requests were dropped before they reached the
    // network, not merely overtaken by the first one.
    EXPECT_EQ(HttpCount("/title.unity3d"), 0);
    Loading().LoadScene("Title", 0);
    ASSERT_TRUE(RunUntil([&] { return !Loading().IsLoading(); }, 5));
    EXPECT_EQ(ActiveScene(), "title");
}

TEST_F(MgrLoadingTest, OldSceneDelaysNeverRunAfterLoadSceneButSplashDelaysSurviveTheDirectChange) {
    int oldScene = 0, splash = 0;
    App::Instance().Tool().DelayCall([&] { ++oldScene; }, 10);
    Loading().LoadScene("select", 0);
    // Twelve seconds go past the ten of the delay, so the action would have run by now had it
    // survived the change.
    Seconds(12);
    EXPECT_EQ(oldScene, 0);

    // The delay of 3 s is longer than the direct change takes, so it comes due on the new scene.
    App::Instance().Tool().DelayCall([&] { ++splash; }, 3);
    Loading().LoadSceneDirect("title", 0);
    Seconds(4);
    EXPECT_EQ(ActiveScene(), "title");
    EXPECT_EQ(splash, 1);
}

TEST_F(MgrLoadingTest, TheDirectChangeFadesOnceAndShowsNoLoadingScene) {
    Loading().LoadSceneDirect("Title", 0);
    std::vector<std::string> marks = FadeMarks(3);
    // Fully white just before the new scene shows, then clear over it.
    EXPECT_EQ(marks, (std::vector<std::string>{"opaque@Start", "clear@title"}));
    EXPECT_EQ(EventCount("scene", "Loading"), 0);
    EXPECT_FALSE(Loading().IsLoading());
}

TEST_F(MgrLoadingTest, AMissingOrDamagedBundleIsLoggedAndTakesTheChildBackToWhereHeCameFrom) {
    WriteFile("streaming/broken.unity3d", "{ not json");
    WriteFile("streaming/wrongscene.unity3d",
              json({{"format", 1}, {"scene", "elsewhere"}, {"objects", Controller("Elsewhere")}}).dump());
    // One failing trip: the scene the player stands on, the scene asked for, and a piece of text
    // the log must contain about the failure.
    struct Case {
        const char* from;
        const char* to;
        const char* logged;
    };
    const Case cases[] = {
        {"select", "nowhere", "nowhere.unity3d"},  // a room's bundle is missing: back to the castle map
        {"title", "Nowhere", "nowhere.unity3d"},   // from the title: back to the title
        {"select", "broken", "broken.unity3d"},    // not a document
        {"select", "wrongscene", "wrongscene"},    // a bundle without that scene
        {"Start", "nowhere", "nowhere.unity3d"},   // a built-in scene needs no bundle to go back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // "Start" has no bundle, so LoadScene cannot bring the test there; the other starting
        // scenes are reached by an ordinary load.
        if (std::string(c.from) == "Start") SceneManager::Get().LoadSceneNow("Start");
        else Loading().LoadScene(c.from, 0);
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == c.from && !Loading().IsLoading(); }, 5));
        // Cleared only after arrival, so that the lines checked below belong to the failing trip
        // and not to the one before it.
        m_Log.clear();
        std::vector<std::string> seen;
        Loading().LoadScene(c.to, 0);
        EXPECT_TRUE(RunUntil(
            [&] {
                // Records a scene only when it differs from the last one, which turns many polled
                // frames into a route such as select, Loading, select.
                if (seen.empty() || seen.back() != ActiveScene()) seen.push_back(ActiveScene());
                return !Loading().IsLoading();
            },
            5));
        // Leaves time for the overlay to clear before its alpha is read.
        Seconds(0.5);
        EXPECT_EQ(ActiveScene(), c.from);
        EXPECT_EQ(seen, (std::vector<std::string>{c.from, "Loading", c.from})) << "through the loading scene and back";
        EXPECT_LE(FadeScene::Alpha(), 0.001f) << "the fade clears over the scene he came from";
        EXPECT_TRUE(LogContains(c.logged));
        EXPECT_GE(ErrorCount(), 1);
        EXPECT_TRUE(LogContains(std::string("back to \"") + c.from + "\""));
    }
}

TEST_F(MgrLoadingTest, WhenTheWayBackFailsTooTheChildStaysOnLoadingAndALaterRequestIsAccepted) {
    Loading().LoadScene("select", 0);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "select" && !Loading().IsLoading(); }, 5));
    // The scene is already open, but its bundle was released after loading. Going back has to
    // fetch the file again and now meets the damaged one, so both the trip and the return fail.
    WriteFile("streaming/select.unity3d", "{ damaged since");
    Loading().LoadScene("nowhere", 0);
    ASSERT_TRUE(RunUntil([&] { return !Loading().IsLoading(); }, 5));
    Seconds(0.5);
    EXPECT_EQ(ActiveScene(), "Loading");
    EXPECT_LE(FadeScene::Alpha(), 0.001f);
    EXPECT_TRUE(LogContains("nowhere.unity3d"));
    EXPECT_TRUE(LogContains("select.unity3d"));
    // Acceptance depends on IsLoading() having been reset although neither scene could be opened.
    Loading().LoadScene("title", 0);  // the back key, for example
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "title" && !Loading().IsLoading(); }, 5));
}

// Unlike LoadScene, the direct change does not go back anywhere on failure: the scene never
// changed, and the overlay stays where the fade left it. The loading state must still end, or the
// request for "title" below would be ignored.
TEST_F(MgrLoadingTest, AMissingBundleOnTheDirectChangeLeavesTheOverlayOpaqueOverTheCurrentScene) {
    Loading().LoadSceneDirect("logo", 0);
    ASSERT_TRUE(RunUntil([&] { return !Loading().IsLoading(); }, 5));
    Seconds(0.5);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_GE(FadeScene::Alpha(), 0.999f);
    EXPECT_TRUE(LogContains("logo.unity3d"));
    Loading().LoadScene("title", 0);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "title" && !Loading().IsLoading(); }, 5));
}

TEST_F(MgrLoadingTest, CleanUpForgetsSoundsBundlesDelaysRepeatsAndTheUiWidgetsOfActiveObjects) {
    App& app = App::Instance();
    WriteSound("stage_loop", 2);
    app.Audio().PlaySound("stage_loop", true);
    GameObject* owner = GameObject::Create("Owner");
    app.Tool().AddRandomRepeat(
        owner, [] {}, 1, 2);
    // Objects that survive the change show what the clean-up itself removes.
    GameObject* shown = GameObject::Create("Shown");
    shown->AddComponent<UISprite>();
    UIEventListener::Get(shown);
    GameObject::DontDestroyOnLoad(shown);
    GameObject* hidden = GameObject::Create("Hidden");
    // The sprite is added while the object is still active; only then is it switched off, so
    // activity is the one difference that matters for the clean-up.
    hidden->AddComponent<UISprite>();
    hidden->SetActive(false);
    GameObject::DontDestroyOnLoad(hidden);
    WriteTemplateBundle("dogpee", {{"name", "DogPee"}});
    app.Bundle().StartRoutine(app.Bundle().DownloadBundle("dogpee"));
    Frames(2);
    // Confirms that the bundle is held before the change. Otherwise its absence later would prove
    // nothing.
    ASSERT_TRUE(app.Bundle().HasBundle("dogpee"));

    Loading().LoadScene("select", 0);
    // Stops as soon as the Loading scene is active, so the checks see the result of the clean-up
    // before the new scene comes in.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Loading"; }, 2));
    EXPECT_FALSE(app.Audio().IsSoundPlaying("stage_loop"));
    EXPECT_EQ(app.Audio().CachedSource("stage_loop"), nullptr);
    EXPECT_FALSE(app.Bundle().HasBundle("dogpee"));
    EXPECT_TRUE(app.Tool().RandomRepeats().empty());
    EXPECT_EQ(shown->GetComponent<UISprite>(), nullptr);
    EXPECT_EQ(shown->GetComponent<UIEventListener>(), nullptr);
    EXPECT_NE(hidden->GetComponent<UISprite>(), nullptr) << "inactive objects keep theirs";
    // Lets the load run to its end so that the test does not finish in the middle of it.
    ASSERT_TRUE(RunUntil([&] { return !Loading().IsLoading(); }, 5));
}

}  // namespace
}  // namespace pc::test
