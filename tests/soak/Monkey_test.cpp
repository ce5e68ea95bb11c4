#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ConfirmView.h"
#include "core/GameBoot.h"
#include "core/LaunchOptions.h"
#include "debug_console/ConsoleLog.h"
#include "debug_console/DebugConsole.h"
#include "interaction/Prince.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/EngineModules.h"
#include "platform/net/Downloader.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "runner/Monkey.h"
#include "support/ChildProcess.h"
#include "support/GameFixture.h"
#include "support/TestFiles.h"

namespace pc::test {
namespace {

namespace fs = std::filesystem;

// The game as the executable runs it, in this process, on the cooked content of this build.
// Nothing is drawn: the software renderer at full size costs more per frame than the whole
// simulation, and drawing has its own tests and the benchmarks' rendered minute.
class MonkeySoak : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        static bool installed = false;
        if (!installed) {
            installed = true;
            ASSERT_TRUE(EngineModules::Install(true, 1024, 768));
            Renderer::Get().Shutdown();
        }
        std::random_device rd;
        m_Dir = fs::temp_directory_path() / ("pc-soak-" + std::to_string(rd()));
        fs::create_directories(m_Dir);
        ContentPaths::SetRoot(PC_CONTENT_DIR);
        AppFacts::ResetForTests();
        AppFacts::SetDataFolder(m_Dir);
        SettingsStore::Get().Open(m_Dir);
        Downloader::Get().SetCacheDir((m_Dir / "cache").string());
        UrlOpener::SetLaunchEnabled(false);
        Resources::ClearCache();
        AudioSystem::Get().Reset();
        Random::Seed(1);
        LaunchOptions::Current() = LaunchOptions{};
        LaunchOptions::Current().headless = true;
    }
    void TearDown() override {
        GameFixture::TearDown();
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    /// Boots as the executable does, straight into `start` (empty: the splash).
    void Boot(const std::string& start = {}) {
        LaunchOptions::Current().start = start;
        GameBoot::Start();
    }
    RunnerHooks Hooks() {
        RunnerHooks h = RunnerHooks::FromEngine();
        h.fps = 60;
        h.advanceFrame = [this] {
            if (m_Fault) m_Fault();
            Frames(1);
            EngineModules::AfterFrame(1.0 / 60);
        };
        return h;
    }
    static bool Mentions(const MonkeyReport& r, const std::string& text) {
        for (const auto& p : r.problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path m_Dir;
    std::function<void()> m_Fault;
};

TEST_F(MonkeySoak, EveryReachableSceneSurvivesAMinuteOfMonkeyPlay) {
    std::vector<std::string> tour = Monkey::ReachableScenes();
    ASSERT_FALSE(tour.empty());
    EXPECT_EQ(tour.front(), "title");
    Boot();
    MonkeyOptions o;
    o.seed = 7;
    o.secondsPerScene = 60;
    o.wanderSeconds = 10;
    Monkey monkey(Hooks(), o);
    MonkeyReport r = monkey.Run();
    std::cout << r.Summary();
    EXPECT_TRUE(r.Ok()) << r.Summary();
    // Play wanders off (a door, the back key, the title's play button) and comes back.
    for (const std::string& scene : tour) EXPECT_GE(r.secondsIn[scene], 59.9) << scene << "\n" << r.Summary();
    EXPECT_GT(r.entries["Loading"], int(tour.size()));
    EXPECT_GE(r.secondsIn["Splash"], 1) << "the opening is played along";
    for (const char* g : {"tap", "tap hot-spot", "hold", "drag", "double tap", "pinch", "fingers"})
        EXPECT_GT(r.gestures[g], 0) << g;
}

// With the debug console kept open the "no" lies under it: the monkey closes the console with its
// Close button, answers, and opens it again.
class MonkeyConfirm : public MonkeySoak, public ::testing::WithParamInterface<bool> {};

TEST_P(MonkeyConfirm, TheQuitConfirmationIsAnsweredNo) {
    const bool consoleOpen = GetParam();
    Boot("select");
    if (consoleOpen) {
        DebugConsole::Install();
        DebugConsole::Current()->SetOpen(true);
    }
    MonkeyOptions o;
    o.consoleOpen = consoleOpen;
    Monkey monkey(Hooks(), o);
    ASSERT_TRUE(monkey.Open("select"));
    monkey.PlayFor(1);
    // The castle map asks before leaving.
    RunnerHooks hooks = Hooks();
    hooks.backKey(true);
    monkey.Frame();
    hooks.backKey(false);
    monkey.Frame();
    ASSERT_NE(GameObject::FindObjectOfType<ConfirmView>(), nullptr);
    EXPECT_EQ(Time::TimeScale(), 0);
    monkey.PlayGesture();
    EXPECT_EQ(GameObject::FindObjectOfType<ConfirmView>(), nullptr);
    EXPECT_EQ(monkey.Report().confirmsAnswered, 1);
    EXPECT_EQ(Time::TimeScale(), 1);
    monkey.PlayFor(2);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), "select") << "\"no\" stays on the map";
    EXPECT_FALSE(AppFacts::QuitRequested());
    EXPECT_TRUE(monkey.Report().Ok()) << monkey.Report().Summary();
    if (consoleOpen) {
        EXPECT_TRUE(DebugConsole::Current()->IsOpen());
        EXPECT_EQ(monkey.Report().consoleSteppedAside, 1);
        EXPECT_EQ(monkey.Report().consoleReopened, 0) << "closing it to answer is not play closing it";
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyConfirm, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
    return p.param ? "ConsoleOpen" : "ConsoleAway";
});

// The console open all through a soak, as `--console-open` runs it: play goes on under it, it is
// open before every frame even when something closed it, and its dropped lines are counted across
// a clear.
TEST_F(MonkeySoak, KeepsTheDebugConsoleOpenWhileItPlays) {
    Boot("stable");
    DebugConsole::Install();
    ASSERT_NE(DebugConsole::Current(), nullptr);
    MonkeyOptions o;
    o.seed = 3;
    o.scenes = {"stable"};
    o.secondsPerScene = 20;
    o.consoleOpen = true;
    int frame = 0, closedBeforeAFrame = 0;
    long long droppedBeforeClear = 0;
    m_Fault = [&] {
        DebugConsole* console = DebugConsole::Current();
        if (!console) return;
        if (!console->IsOpen()) ++closedBeforeAFrame;
        ++frame;
        if (frame == 60) console->SetOpen(false);  // as its Close button does
        if (frame == 90)
            for (int i = 0; i < 2500; ++i) Log::Warning("soak line " + std::to_string(i));
        if (frame == 120) {
            droppedBeforeClear = ConsoleLog::Get().Dropped();
            ConsoleLog::Get().Clear();  // as its Clear button does
        }
    };
    Monkey monkey(Hooks(), o);
    MonkeyReport r = monkey.Run();
    m_Fault = nullptr;
    EXPECT_TRUE(r.Ok()) << r.Summary();
    EXPECT_GE(r.secondsIn["stable"], 19.9) << r.Summary();
    EXPECT_EQ(closedBeforeAFrame, 0);
    EXPECT_TRUE(DebugConsole::Current()->IsOpen());
    EXPECT_GE(r.consoleReopened, 1);
    EXPECT_GE(droppedBeforeClear, 500);
    EXPECT_GE(r.consoleDropped, droppedBeforeClear);
    EXPECT_GE(r.consoleLines, 100u) << "the soak feeds the console lines of its own after the clear";
    EXPECT_GT(r.heapStartKb, 0);
    EXPECT_GT(r.heapEndKb, 0);
    EXPECT_NE(r.Summary().find("debug console kept open"), std::string::npos) << r.Summary();
}

// Each fault is switched on once the scene is open; the monkey must name it.
struct FaultCase {
    const char* name;
    std::function<void()> fault;
    const char* problem;  ///< text the report must hold; null: no problem at all
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class MonkeyFaults : public MonkeySoak, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(MonkeyFaults, AreReported) {
    if (!GetParam().problem && Monkey::ExpectedErrors().empty()) GTEST_SKIP() << "no scene or view is planned now";
    Boot("stable");
    MonkeyOptions o;
    o.seed = 11;
    o.controlBound = 2;
    o.frozenBound = 2;
    Monkey monkey(Hooks(), o);
    ASSERT_TRUE(monkey.Open("stable"));
    ASSERT_TRUE(monkey.Report().Ok()) << monkey.Report().Summary();
    int frame = 0;
    m_Fault = [&frame, f = GetParam().fault] {
        if (++frame == 30 || frame > 60) f();
    };
    monkey.PlayFor(5);
    m_Fault = nullptr;
    const MonkeyReport& r = monkey.Report();
    if (GetParam().problem) {
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(Mentions(r, GetParam().problem)) << r.Summary();
    } else {
        EXPECT_TRUE(r.Ok()) << r.Summary();
        EXPECT_FALSE(r.expectedErrors.empty()) << "counted as expected";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Soak, MonkeyFaults,
    ::testing::Values(FaultCase{"UnexpectedError", [] { Log::Error("the hay bale has no picture"); },
                                "the hay bale has no picture"},
                      FaultCase{"ExpectedErrorOnly",
                                [] {
                                    // The absence of a planned scene's or view's content, as its loader logs it.
                                    std::vector<Monkey::ExpectedError> planned = Monkey::ExpectedErrors();
                                    if (!planned.empty()) Log::Error(planned.front().text + " (/x/planned)");
                                },
                                nullptr},
                      FaultCase{"PrinceKeptInAction",
                                [] {
                                    if (auto* p = GameObject::FindObjectOfType<Prince>())
                                        p->m_State = PrinceState::Action;
                                },
                                "has been in Action for more than"},
                      FaultCase{"TimeStandingStill", [] { Time::SetTimeScale(0); }, "game time has stood still"},
                      FaultCase{"GameLeaving", [] { AppFacts::RequestQuit(); }, "the game asked to leave"}),
    [](const ::testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

TEST(MonkeyExpectedErrors, NameOnlyMissingContentOfPlannedScenesAndViews) {
    std::vector<Monkey::ExpectedError> list = Monkey::ExpectedErrors();
    for (const auto& e : list) EXPECT_FALSE(e.reason.empty()) << e.text;
    auto allowed = [&](const std::string& line) {
        for (const auto& e : list)
            if (line.find(e.text) != std::string::npos) return true;
        return false;
    };
    // A made scene's missing or broken bundle, and a planned one that is there but broken, are faults.
    EXPECT_FALSE(allowed("cannot open /c/streaming/stable.unity3d: No such file or directory"));
    EXPECT_FALSE(allowed("cannot open /c/streaming/kitchenexp.unity3d: No such file or directory"));
    EXPECT_FALSE(allowed("cannot open /c/streaming/hunting.unity3d: No such file or directory"));
    EXPECT_FALSE(allowed("file:///c/streaming/hunting.unity3d: bad document at line 1"));
    // The promotion wall is made: its missing content is a fault like any other.
    EXPECT_FALSE(allowed("Resources: no resource \"Ad/AdView\" (/c/resources/Ad/AdView.json)"));
    EXPECT_FALSE(allowed("Resources: no resource \"Lock/NumLockView\" (/c/resources/Lock/NumLockView.json)"));
    EXPECT_FALSE(allowed("MgrPrefab.ShowParentLock: \"Lock/NumLockView\" has no gate component"));
}

// The executable: one command runs a soak and says how it went; the same seed plays the same game.
int RunGame(std::vector<std::string> args, const fs::path& out) {
    return ChildProcess::Run(ChildProcess::GameExecutable(), std::move(args), out);
}

TEST(MonkeyCommand, PlaysAShortSoakAndRepeatsItselfBySeed) {
    fs::path dir = fs::path(PC_BINARY_DIR) / "test-soak-command";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto args = [&](const std::string& run) {
        return std::vector<std::string>{"--monkey",  "4",
                                        "--start",   "stable",
                                        "--seed",    "5",
                                        "--content", PC_CONTENT_DIR,
                                        "--data",    (dir / run).string(),
                                        "--trace",   (dir / (run + ".jsonl")).string()};
    };
    ASSERT_EQ(RunGame(args("a"), dir / "a.out"), 0) << ReadFile(dir / "a.out");
    EXPECT_NE(ReadFile(dir / "a.out").find("problems: 0"), std::string::npos) << ReadFile(dir / "a.out");
    ASSERT_EQ(RunGame(args("b"), dir / "b.out"), 0) << ReadFile(dir / "b.out");
    std::string a = ReadFile(dir / "a.jsonl");
    EXPECT_NE(a.find("\"ui\""), std::string::npos) << "the monkey's taps reach the game";
    EXPECT_EQ(a, ReadFile(dir / "b.jsonl"));

    std::vector<std::string> open = args("c");
    open.push_back("--console-open");
    ASSERT_EQ(RunGame(open, dir / "c.out"), 0) << ReadFile(dir / "c.out");
    EXPECT_NE(ReadFile(dir / "c.out").find("debug console kept open"), std::string::npos) << ReadFile(dir / "c.out");
    EXPECT_NE(ReadFile(dir / "c.out").find("heap in use: "), std::string::npos) << ReadFile(dir / "c.out");

    EXPECT_EQ(RunGame({"--monkey", "0"}, dir / "bad.out"), 2);
    EXPECT_EQ(RunGame({"--console-open"}, dir / "bad.out"), 2);
    EXPECT_EQ(RunGame({"--monkey", "5", "--console-open", "--no-debug"}, dir / "bad.out"), 2);
    EXPECT_EQ(RunGame({"--monkey", "5", "--script", (dir / "x.json").string()}, dir / "bad.out"), 2);
}

}  // namespace
}  // namespace pc::test
