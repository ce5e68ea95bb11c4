/*
 * Checks how the single App is built from its JSON template, what it does when parts of the
 * template are absent, and how launch options, edition and platform shape it. The first call to
 * App::Instance does the building, so a test writes its template and sets its options before that
 * call. Tests that need several apps reset the engine between them. Switches such as the log's are
 * static and are set back by the tests that change them.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "core/App.h"
#include "core/Edition.h"
#include "core/LaunchOptions.h"
#include "core/MgrAudio.h"
#include "core/MgrData.h"
#include "core/MgrLoading.h"
#include "core/MgrScene.h"
#include "core/MgrTool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ActivityBridge.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {
using nlohmann::json;

class AppTest : public CoreFixture {
protected:
    int RootsNamed(const std::string& name) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        World::Get().ForEachRoot([&](GameObject& g) { n += g.Name() == name; });
        return n;
    }
};

TEST_F(AppTest, InstanceMakesOnePersistentAppFromTheTemplate) {
    App& a = App::Instance();
    App& b = App::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(RootsNamed("App"), 1);
    EXPECT_EQ(a.Owner().Name(), "App");
    EXPECT_TRUE(a.Owner().GetScene()->IsPersistent());
    EXPECT_EQ(a.Data().Owner().Name(), "MgrData");
}

// The template brings its own MgrAudio on a child called Sound. A manager is looked for by
// component and not by object name, so Sound is kept and no child called MgrAudio appears.
TEST_F(AppTest, ManagersTheTemplateLacksAreMadeAsNamedChildrenAndPresentOnesAreKept) {
    WriteApp({}, json::array({{{"name", "Sound"}, {"components", json::array({{{"type", "MgrAudio"}}})}}}));
    App& app = App::Instance();
    EXPECT_EQ(app.Audio().Owner().Name(), "Sound");
    // Inactive children are included, so a second, switched-off manager would be counted as well.
    EXPECT_EQ(app.Owner().GetComponentsInChildren<MgrAudio>(true).size(), 1u);
    for (const char* name : {"MgrTool", "MgrResource", "MgrBundle", "MgrPrefab", "MgrLoading"}) {
        GameObject* child = app.Owner().FindChild(name);
        ASSERT_NE(child, nullptr) << name;
        EXPECT_EQ(child->Parent(), &app.Owner());
    }
    EXPECT_EQ(app.Owner().FindChild("MgrAudio"), nullptr);
}

TEST_F(AppTest, ManagersSurviveSceneChanges) {
    WriteBuiltInScene("A", json::array({{{"name", "A"}}}));
    WriteBuiltInScene("B", json::array({{{"name", "B"}}}));
    SceneManager::Get().LoadSceneNow("A");
    // The address is kept across the scene change; getting the same one back shows that the
    // manager was not rebuilt.
    MgrTool* tool = &App::Instance().Tool();
    SceneManager::Get().LoadSceneNow("B");
    EXPECT_EQ(&App::Instance().Tool(), tool);
    EXPECT_EQ(RootsNamed("App"), 1);
}

TEST_F(AppTest, SceneGivesTheRegisteredControllerOrAStandByOneThatDiesWithTheScene) {
    WriteBuiltInScene("A",
                      json::array({{{"name", "Controller"}, {"components", json::array({{{"type", "MgrScene"}}})}}}));
    WriteBuiltInScene("B", json::array({{{"name", "Nothing"}}}));
    SceneManager::Get().LoadSceneNow("A");
    EXPECT_EQ(App::Instance().Scene().Owner().Name(), "Controller");
    SceneManager::Get().LoadSceneNow("B");
    MgrScene& standBy = App::Instance().Scene();
    EXPECT_EQ(standBy.Owner().Name(), "MgrScene");
    EXPECT_FALSE(standBy.Owner().GetScene()->IsPersistent());
    // Asking again must return the same object and not create another.
    EXPECT_EQ(&App::Instance().Scene(), &standBy) << "it registered itself";
}

TEST_F(AppTest, RegisteringNoControllerLogsAndKeepsTheOldOne) {
    WriteBuiltInScene("A",
                      json::array({{{"name", "Controller"}, {"components", json::array({{{"type", "MgrScene"}}})}}}));
    SceneManager::Get().LoadSceneNow("A");
    MgrScene* before = &App::Instance().Scene();
    App::Instance().RegisterScene(nullptr);
    EXPECT_TRUE(LogContains("MgrScene Error!"));
    EXPECT_EQ(&App::Instance().Scene(), before);
}

TEST_F(AppTest, WithDebugOffNoLineIsWrittenNotEvenErrors) {
    WriteApp({{"_Debug", false}});
    // Creating the app applies the template's debug switch, so this has to come before the log is
    // cleared; lines written up to then are not part of the test.
    App::Instance();
    m_Log.clear();
    // With the log on, this call writes an error line, as the test above shows, so silence here is
    // due to the switch.
    App::Instance().RegisterScene(nullptr);
    Log::Error("anything");
    EXPECT_TRUE(m_Log.empty());
    Log::SetEnabled(true);
}

TEST_F(AppTest, LaunchOptionsOverrideTheEditionAndTheDebugSwitch) {
    WriteApp({{"_ExportType", "GoogleFree"}, {"_Debug", true}});
    // Both options contradict the template, so neither result can come from the template by
    // chance. They are read while the app is created and must be set before that.
    LaunchOptions::Current().edition = "HuaWeiPaid";
    LaunchOptions::Current().debug = false;
    App& app = App::Instance();
    EXPECT_EQ(app.GetExportType(), ExportType::HuaWeiPaid);
    EXPECT_FALSE(Log::Enabled());
    Log::SetEnabled(true);
}

TEST_F(AppTest, AnUnknownEditionNameIsLoggedAndTheTemplatesEditionKept) {
    WriteApp({{"_ExportType", "AmazonFree"}});
    LaunchOptions::Current().edition = "Nokia";
    EXPECT_EQ(App::Instance().GetExportType(), ExportType::AmazonFree);
    EXPECT_TRUE(LogContains("Nokia"));
}

// One row for each edition, in the order of the enum. Each is checked against the static Edition
// queries and then in a freshly built app.
TEST_F(AppTest, EditionTable) {
    struct Row {
        ExportType edition;
        const char* name;
        StoreFamily family;
        const char* rateField;
        bool review;
        bool gate;
        bool huaWeiCheck;
    };
    const Row rows[] = {
        {ExportType::GoogleFree, "GoogleFree", StoreFamily::Google, "_RateUrlGoogleFree", true, false, false},
        {ExportType::GooglePaid, "GooglePaid", StoreFamily::Google, "_RateUrlGooglePaid", true, false, false},
        {ExportType::AmazonFree, "AmazonFree", StoreFamily::Amazon, "_RateUrlAmazonFree", false, false, false},
        {ExportType::AmazonPaid, "AmazonPaid", StoreFamily::Amazon, "_RateUrlAmazonPaid", false, false, false},
        {ExportType::HuaWeiFree, "HuaWeiFree", StoreFamily::HuaWei, "_RateUrlHuaWeiFree", false, false, true},
        {ExportType::HuaWeiPaid, "HuaWeiPaid", StoreFamily::HuaWei, "_RateUrlHuaWeiPaid", false, false, false},
        {ExportType::ApplePay, "ApplePay", StoreFamily::Apple, "_RateUrlApplePay", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Edition::FromName(row.name), row.edition);
        // The distance from the start of the array is the row's index, so this fixes the numeric
        // values of the enum at 0 to 6; reordering either side fails here.
        EXPECT_EQ(static_cast<int>(row.edition), &row - rows);
        EXPECT_EQ(Edition::FamilyOf(row.edition), row.family);
        EXPECT_EQ(Edition::RequestsInAppReview(row.edition), row.review);
        EXPECT_EQ(Edition::GatesOutsideLinks(row.edition), row.gate);

        // Drops the previous row's app so that Instance builds a new one. The bridge's record is
        // emptied too, since its calls are counted per edition.
        Engine::Get().ResetForTests();
        ActivityBridge::ResetForTests();
        json fields = {{"_ExportType", row.name}};
        // Each edition gets its own address, ending in its name, so a lookup in the wrong field
        // returns a visibly different one.
        for (const Row& other : rows) fields[other.rateField] = std::string("https://store.example/") + other.name;
        WriteApp(fields);
        App& app = App::Instance();
        EXPECT_EQ(app.RateUrl(), std::string("https://store.example/") + row.name);
        const auto& calls = ActivityBridge::Calls();
        // A single edition asks for an update check when the app starts; for the others the bridge
        // must stay unused.
        EXPECT_EQ(calls.size(), row.huaWeiCheck ? 1u : 0u);
        if (row.huaWeiCheck && !calls.empty()) {
            EXPECT_EQ(calls[0], "HWCheckUpdate");
        }
    }
}

TEST_F(AppTest, PhonesTargetSixtyFramesAndOtherPlatformsKeepTheDefault) {
    const std::pair<PlatformKind, int> cases[] = {
        {PlatformKind::Android, 60}, {PlatformKind::IPhone, 60}, {PlatformKind::Desktop, -1}};
    for (const auto& [platform, expected] : cases) {
        Engine::Get().ResetForTests();
        AppFacts::SetPlatformForTests(platform);
        // Both places start at -1, the default, so a 60 left by the previous platform cannot pass
        // for a new one, and the desktop case shows that nothing was written.
        AppFacts::SetTargetFrameRate(-1);
        Time::SetTargetFrameRate(-1);
        App::Instance();
        EXPECT_EQ(AppFacts::TargetFrameRate(), expected);
        EXPECT_EQ(Time::TargetFrameRate(), expected);
    }
    // Removes the override so that later tests run with the real platform.
    AppFacts::SetPlatformForTests(std::nullopt);
}

TEST_F(AppTest, ATemplateWithoutMgrDataStillGivesARunnableApp) {
    // The last argument leaves MgrData out of the template. The app then makes one itself, and the
    // log has to name it.
    WriteApp({}, json::array(), false);
    App& app = App::Instance();
    EXPECT_EQ(app.Data().Owner().Name(), "MgrData");
    EXPECT_TRUE(LogContains("MgrData"));
}

TEST_F(AppTest, AMissingTemplateStillGivesARunnableApp) {
    std::filesystem::remove(m_Root + "/resources/App.json");
    // The template may already be held in memory, and then deleting the file alone would change
    // nothing.
    Resources::ClearCache();
    App& app = App::Instance();
    EXPECT_EQ(app.Owner().Name(), "App");
    // Using a manager shows that the app built without a template is complete enough to work with,
    // beyond having the right name.
    app.Tool().DelayCall([] {}, 0);
    EXPECT_TRUE(LogContains("App"));
}

}  // namespace
}  // namespace pc::test
