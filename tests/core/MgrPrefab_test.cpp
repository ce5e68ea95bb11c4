/*
 * Exercises MgrPrefab together with the managers it leans on. LoadTemplate downloads a bundle,
 * creates the object, hands it to a callback on a later frame and releases the bundle; failures
 * are logged and the callback stays silent. The remaining tests cover delayed destruction, which
 * depends on MgrTool's delays, the review request per edition, the lookup of resource paths, and
 * the form of the bundle address per platform. Several tests change static state such as the
 * content root, the platform or the store double, and put it back before they end.
 */
#include <string>
#include <vector>

#include "core/App.h"
#include "core/LaunchOptions.h"
#include "core/MgrBundle.h"
#include "core/MgrLoading.h"
#include "core/MgrPrefab.h"
#include "core/MgrResource.h"
#include "core/MgrTool.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/services/StoreReview.h"
#include "platform/services/Trace.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {
using nlohmann::json;

class MgrPrefabTest : public CoreFixture {
protected:
    // The stored position (1, 2, 0) is not the origin, so the tests can tell a kept position from
    // a lost one and a local position from a world one. Room is built in, so opening it adds no
    // download to the trace.
    void SetUp() override {
        CoreFixture::SetUp();
        WriteTemplateBundle("dogpee", {{"name", "DogPee"}, {"position", {1, 2, 0}}});
        WriteBuiltInScene("Room", json::array({{{"name", "Floor"}}}));
        Boot();
        SceneManager::Get().LoadSceneNow("Room");
    }
    MgrPrefab& Prefab() { return App::Instance().Prefab(); }
    /// Log lines in order, only those in `wanted`.
    std::vector<std::string> Lines(const std::vector<std::string>& wanted) const {
        // Lines must match an entry in full, trailing spaces included. A line logged twice is
        // returned twice, so comparing the result also catches repeats.
        std::vector<std::string> out;
        for (const auto& [level, line] : m_Log)
            for (const auto& w : wanted)
                if (line == w) out.push_back(line);
        return out;
    }
};

TEST_F(MgrPrefabTest, ATemplateWithoutParentKeepsItsStoredWorldPositionAtTheSceneRoot) {
    GameObject* made = nullptr;
    Prefab().LoadTemplate(nullptr, "dogpee", [&](GameObject* go) { made = go; });
    // The callback must not run inside the call itself; callers can't use the object until a later
    // frame.
    EXPECT_EQ(made, nullptr) << "asynchronous";
    ASSERT_TRUE(RunUntil([&] { return made != nullptr; }, 1));
    EXPECT_EQ(made->Parent(), nullptr);
    EXPECT_EQ(made->GetScene(), &World::Get().Active());
    EXPECT_EQ(made->Position(), Vector3(1, 2, 0));
    EXPECT_FALSE(App::Instance().Bundle().HasBundle("dogpee")) << "released once the template is out";
}

TEST_F(MgrPrefabTest, UnderAParentTheStoredPositionBecomesTheLocalOne) {
    GameObject* parent = GameObject::Create("Stable");
    // With the parent at x = 10, a local x of 1 gives a world x of 11. Had the stored position
    // been kept as a world position, the local x would be -9.
    parent->SetPosition({10, 0, 0});
    GameObject* made = nullptr;
    Prefab().LoadTemplate(parent, "dogpee", [&](GameObject* go) { made = go; });
    ASSERT_TRUE(RunUntil([&] { return made != nullptr; }, 1));
    EXPECT_EQ(made->Parent(), parent);
    EXPECT_EQ(made->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(made->Position(), Vector3(11, 2, 0));
}

TEST_F(MgrPrefabTest, EveryTemplateTakenCostsOneDownloadOfItsBundle) {
    int made = 0;
    Prefab().LoadTemplate(nullptr, "dogpee", [&](GameObject*) { ++made; });
    Prefab().LoadTemplate(nullptr, "dogpee", [&](GameObject*) { ++made; });
    ASSERT_TRUE(RunUntil([&] { return made == 2; }, 1));
    int fetched = 0;
    // Counts HTTP events of any address, which works because this test fetches nothing but the
    // template bundle.
    for (const auto& e : Trace::Get().Events()) fetched += e.value("event", "") == "http";
    EXPECT_EQ(fetched, 2);
    EXPECT_EQ(AssetBundle::LoadedCount(), 0u);
}

TEST_F(MgrPrefabTest, TwoRequestsForOneTemplateBothArriveWhateverFramesLieBetweenThem) {
    // Two quick taps on two props of one kind: the second request must not be handed the bundle
    // the first has already released.
    for (int gap : {0, 1, 2, 3, 5, 8}) {
        SCOPED_TRACE("frames between the requests: " + std::to_string(gap));
        m_Log.clear();
        int made = 0;
        Prefab().LoadTemplate(nullptr, "dogpee", [&](GameObject*) { ++made; });
        Frames(gap);
        Prefab().LoadTemplate(nullptr, "dogpee", [&](GameObject*) { ++made; });
        EXPECT_TRUE(RunUntil([&] { return made == 2; }, 1));
        // Waiting on after the second callback would reveal a third one or a late error line.
        Seconds(0.2);
        EXPECT_EQ(made, 2);
        EXPECT_FALSE(LogContains("holds no asset"));
        EXPECT_FALSE(App::Instance().Bundle().HasBundle("dogpee"));
    }
}

TEST_F(MgrPrefabTest, AMissingBundleOrAssetMakesNothingAndCallsNothing) {
    int called = 0;
    Prefab().LoadTemplate(nullptr, "nothing_here", [&](GameObject*) { ++called; });
    // This bundle can be read, but its only asset is called "other". It tests the lookup inside
    // the bundle, whereas "nothing_here" already fails at the download.
    WriteFile("streaming/wrongname.unity3d",
              json({{"format", 1}, {"assets", {{"other", {{"name", "Other"}}}}}}).dump());
    Prefab().LoadTemplate(nullptr, "wrongname", [&](GameObject*) { ++called; });
    Seconds(0.5);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(LogContains("nothing_here.unity3d"));
    EXPECT_TRUE(LogContains("wrongname"));
    EXPECT_FALSE(App::Instance().Bundle().HasBundle("wrongname")) << "the bundle is released all the same";
}

TEST_F(MgrPrefabTest, DestroyLaterNowOrAfterItsDelayUnlessTheDelaysAreStopped) {
    GameObject* now = GameObject::Create("Now");
    GameObject* later = GameObject::Create("Later");
    GameObject* cancelled = GameObject::Create("Cancelled");
    // A Ref turns false once its object is destroyed, so it can be tested where the raw pointer
    // would be dangling.
    Ref<GameObject> a(now), b(later), c(cancelled);
    Prefab().DestroyLater(now, 0);
    EXPECT_TRUE(a) << "gone at the end of the frame";
    Frames(1);
    EXPECT_FALSE(a);
    // Checked at 1.9 s and again at 2.1 s, on both sides of the delay of 2 s.
    Prefab().DestroyLater(later, 2);
    Seconds(1.9);
    EXPECT_TRUE(b);
    Seconds(0.2);
    EXPECT_FALSE(b);
    Prefab().DestroyLater(cancelled, 2);
    App::Instance().Tool().StopAllDelays();  // what a change through the loading scene does
    Seconds(3);
    // Three seconds exceed the delay, so the object lives on only because its pending destruction
    // was cancelled.
    EXPECT_TRUE(c);
}

TEST_F(MgrPrefabTest, ReviewRequestRunsInTheGoogleEditionsOnlyWithItsLogLines) {
    // One edition with the behaviour set on the store double, and the exact log lines expected in
    // order.
    struct Case {
        const char* edition;
        bool storeFails;
        bool reviewed;
        std::vector<std::string> lines;
    };
    // The filter for Lines(). It also holds "launchFlowOperation open url ", which no case
    // expects, so that its appearance would make the comparison fail.
    const std::vector<std::string> all = {"start: in app review",           "CreatReviewView",
                                          "requestFlowOperation open url ", "launchFlowOperation open url ",
                                          "review is successful !",         "Open URL over !"};
    // In the Google editions the outcome picks the last line: reviewed gives the success line, not
    // reviewed gives the URL line, and a failing store ends at the request line even though
    // `reviewed` is true. The other editions log a single line.
    const Case cases[] = {
        {"GoogleFree", false, true, {"start: in app review", "CreatReviewView", "review is successful !"}},
        {"GooglePaid", false, false, {"start: in app review", "CreatReviewView", "Open URL over !"}},
        {"GoogleFree", true, true, {"start: in app review", "CreatReviewView", "requestFlowOperation open url "}},
        {"AmazonFree", false, true, {"CreatReviewView"}},
        {"AmazonPaid", false, true, {"CreatReviewView"}},
        {"HuaWeiFree", false, true, {"CreatReviewView"}},
        {"HuaWeiPaid", false, true, {"CreatReviewView"}},
        {"ApplePay", false, true, {"CreatReviewView"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + (c.storeFails ? " failing store" : ""));
        // The engine and the store double are reset first, then the double and the edition are
        // set, and only then is App::Instance() asked for, so the app of this case meets the
        // settings of this case.
        Engine::Get().ResetForTests();
        StoreReview::ResetForTests();
        StoreReview::SetFailForTests(c.storeFails);
        StoreReview::SetReviewedForTests(c.reviewed);
        LaunchOptions::Current().edition = c.edition;
        m_Log.clear();
        App::Instance().Prefab().CreatReviewView();
        Seconds(0.2);
        EXPECT_EQ(Lines(all), c.lines);
        // A case with a single expected line is one outside the Google editions, and there the
        // store must not have been called. With three lines expected, at least one call must be
        // recorded.
        EXPECT_EQ(StoreReview::Calls().empty(), c.lines.size() == 1);
    }
    StoreReview::ResetForTests();
}

TEST_F(MgrPrefabTest, TheParentalGateIsLoggedNotFatalWhileItsViewIsMissing) {
    bool passed = false;
    // With the view absent, the method returns null and logs the path it looked for. The callback
    // must not run, because that would count as passing the gate.
    EXPECT_EQ(Prefab().ShowParentLock([&] { passed = true; }), nullptr);
    EXPECT_TRUE(LogContains("Lock/NumLockView"));
    Frames(2);
    EXPECT_FALSE(passed);
}

TEST_F(MgrPrefabTest, ResourcesAreReadByCategoryFolder) {
    EXPECT_EQ(MgrResource::PathFor("button_press", ResourceRoot::AudioRoot), "Audios/button_press");
    EXPECT_EQ(MgrResource::PathFor("App", ResourceRoot::Root), "App");
    EXPECT_EQ(MgrResource::PathFor("x", ResourceRoot::PrefabRoot), "Prefabs/x");
    // The value 6 has no folder, and PathFor answers with an empty optional instead of a made-up
    // path.
    EXPECT_EQ(MgrResource::PathFor("x", static_cast<ResourceRoot>(6)), std::nullopt);
    EXPECT_NE(App::Instance().Resource().LoadAudioClip("button_press", ResourceRoot::AudioRoot), nullptr);
    // The same clip asked for under Root is not found: the lookup stays in the given folder and
    // does not try the others.
    EXPECT_EQ(App::Instance().Resource().LoadAudioClip("button_press", ResourceRoot::Root), nullptr);
    EXPECT_NE(App::Instance().Resource().LoadPrefab("App", ResourceRoot::Root), nullptr);
}

TEST_F(MgrPrefabTest, BundleLocationHasFileSchemeExceptOnAndroid) {
    EXPECT_EQ(App::Instance().Bundle().BundleRoot(), "file://" + ContentPaths::StreamingAssets() + "/");
    EXPECT_EQ(MgrBundle::BundleRootFor(true), ContentPaths::StreamingAssets() + "/");
    // The content root is static, so it is saved here and put back below before the app is started
    // again.
    const std::string root = ContentPaths::Root();
    ContentPaths::SetRoot("relative/content");
    const std::string made = MgrBundle::BundleRootFor(false);
    // rfind with position 0 can match only at the start, which makes it a prefix test. The third
    // slash is the beginning of the absolute path.
    EXPECT_EQ(made.rfind("file:///", 0), 0u) << made << ": a file address needs an absolute path";
    EXPECT_NE(made.find("/relative/content/streaming/"), std::string::npos);
    ContentPaths::SetRoot(root);
    Engine::Get().ResetForTests();
    // Set after the reset and before the app is asked for, so that the managers already see
    // Android when they start.
    AppFacts::SetPlatformForTests(PlatformKind::Android);
    App& app = App::Instance();
    Frames(1);  // the Android rule applies when MgrBundle starts
    EXPECT_EQ(app.Bundle().BundleRoot().rfind("file://", 0), std::string::npos);
    EXPECT_EQ(app.Loading().BundleRoot().rfind("file://", 0), std::string::npos);
    // Returns to the real platform so that later tests are not run as Android.
    AppFacts::SetPlatformForTests(std::nullopt);
}

}  // namespace
}  // namespace pc::test
