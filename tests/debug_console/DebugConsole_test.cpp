/*
 * Drives the debug console inside a headless game. Keys, touches and the wheel go in through Input
 * and lines through Log; the results are read from the console's own state, its shown lines and
 * the overlay's last frame. Input, Log and ConsoleLog are shared by the whole process, so the
 * fixture clears what a test could leave behind. Frames must run between an input and its check,
 * because the console reacts as frames pass.
 */
#include <algorithm>

#include "core/FadeScene.h"
#include "debug_console/ConsoleLog.h"
#include "debug_console/DebugConsole.h"
#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/ProcessMemory.h"
#include "support/GameFixture.h"

namespace pc::test {
namespace {

class DebugConsoleTest : public GameFixture {
protected:
    // Starts from EngineFixture's SetUp and passes over GameFixture's own, so the game systems and
    // content are installed here by hand.
    void SetUp() override {
        EngineFixture::SetUp();
        InstallGameSystems(false);
        OpenContent(TempRoot("pc-console-"));
        WriteBuiltInScene("First", nlohmann::json::array({{{"name", "Thing"}}}));
        WriteBuiltInScene("Second", nlohmann::json::array({{{"name", "Other"}}}));
        // Stopped before the scene loads, so that what loading logs is not kept and the line
        // counts in the tests start from zero.
        ConsoleLog::Get().StopAndClear();
        ASSERT_TRUE(SceneManager::Get().LoadSceneNow("First"));
    }
    void TearDown() override {
        ConsoleLog::Get().StopAndClear();
        // Lifts whatever a test left down; the test with the logger off, for one, never ends its
        // three touches.
        Input::Get().Reset();
        GameFixture::TearDown();
    }
    DebugConsole& Installed() {
        DebugConsole::Install();
        DebugConsole* c = DebugConsole::Current();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Down and up fall in separate frames, so the console sees the key go down and the next Press
    // counts as a new one.
    void Press(Key key) {
        Input::Get().InjectKey(key, true);
        Frames(1);
        Input::Get().InjectKey(key, false);
        Frames(1);
    }
    void Touch(int finger, TouchPhase phase, Vector2 at) {
        Input::Get().Inject(finger, phase, at);
        Frames(1);
    }
    // Depends on the present screen size, so a layout taken before a resize no longer fits. The
    // tests aim their touches at its rectangles instead of at fixed points.
    DebugConsole::Layout LayoutNow() const { return DebugConsole::LayoutFor(Screen::Width(), Screen::Height()); }
};

// Each key must both open and close it. The loop ends with the console closed, so the back key is
// tried from there.
TEST_F(DebugConsoleTest, F1AndTheBackQuoteKeyOpenAndCloseIt) {
    DebugConsole& c = Installed();
    for (Key key : {Key::F1, Key::BackQuote}) {
        Press(key);
        EXPECT_TRUE(c.IsOpen());
        Press(key);
        EXPECT_FALSE(c.IsOpen());
    }
    Press(Key::Back);
    EXPECT_FALSE(c.IsOpen()) << "the back key belongs to the game";
}

TEST_F(DebugConsoleTest, ThreeFingersHeldForTwoSecondsOpenIt) {
    DebugConsole& c = Installed();
    // Each touch takes a frame, so the third finger lands slightly after the first. It has been
    // down for about 1.8 s at the first check and 2.1 s at the second.
    for (int f = 0; f < 3; ++f) Touch(f, TouchPhase::Began, {300.0f + 100.0f * static_cast<float>(f), 600});
    Seconds(1.8);
    EXPECT_FALSE(c.IsOpen());
    Seconds(0.3);
    EXPECT_TRUE(c.IsOpen());
    for (int f = 0; f < 3; ++f) Touch(f, TouchPhase::Ended, {300.0f + 100.0f * static_cast<float>(f), 600});
    EXPECT_TRUE(c.IsOpen()) << "lifting the fingers does not close it again";
}

TEST_F(DebugConsoleTest, WithTheLoggerOffThereIsNoConsoleAndNothingIsKept) {
    // Listening starts while the logger is still on, so there is a kept line for Install to throw
    // away once the switch is off.
    ConsoleLog::Get().Listen();
    Log::Warning("said before the switch was read");
    Log::SetEnabled(false);
    DebugConsole::Install();
    EXPECT_EQ(DebugConsole::Current(), nullptr);
    EXPECT_TRUE(ConsoleLog::Get().Lines().empty());
    Press(Key::F1);
    for (int f = 0; f < 3; ++f) Touch(f, TouchPhase::Began, {300.0f + 100.0f * static_cast<float>(f), 600});
    Seconds(2.5);
    // Counts root objects by name, which would also find a console that was created without
    // becoming the current one.
    int consoles = 0;
    World::Get().ForEachRoot([&](GameObject& g) { consoles += g.Name() == "Debug Console"; });
    EXPECT_EQ(consoles, 0);
    // The switch outlives the test, so it is turned on again for those that follow.
    Log::SetEnabled(true);
}

TEST_F(DebugConsoleTest, ItKeepsWhatWasLoggedBeforeItWasShownAndDrawsItInTheLevelsColours) {
    ConsoleLog::Get().Listen();
    Log::Warning("early warning");
    Log::Error("early error");
    Log::Error("early error");
    DebugConsole& c = Installed();
    Press(Key::F1);
    const auto& shown = c.ShownLines();
    // Three lines were logged but two are shown, since the repeated error is merged into one with
    // count 2.
    ASSERT_EQ(shown.size(), 2u);
    // Drawn from the bottom up: the newest first.
    EXPECT_EQ(shown[0].text, "early error");
    EXPECT_EQ(shown[0].tint, DebugConsole::LevelColour(LogLevel::Error));
    EXPECT_EQ(shown[1].tint, DebugConsole::LevelColour(LogLevel::Warning));
    EXPECT_EQ(ConsoleLog::Get().Lines().back().count, 2);
    const Color levels[] = {DebugConsole::LevelColour(LogLevel::Debug), DebugConsole::LevelColour(LogLevel::Info),
                            DebugConsole::LevelColour(LogLevel::Warning), DebugConsole::LevelColour(LogLevel::Error)};
    // Starting b at a + 1 compares each pair of levels once: 3 + 2 + 1 = 6 checks.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(levels[a], levels[b]) << a << " and " << b;
}

TEST_F(DebugConsoleTest, ItDrawsAboveTheFadeAndSurvivesASceneChange) {
    DebugConsole& c = Installed();
    FadeScene::FadeOut();
    Press(Key::F1);
    Frames(30);
    const auto& draws = Overlay::LastFrame();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().tint, FadeScene::Instance().OverlayColor()) << "the fade first, the console over it";
    ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Second"));
    Frames(2);
    // Compares addresses, so a console rebuilt for the new scene would fail here even if it were
    // open.
    ASSERT_EQ(DebugConsole::Current(), &c);
    EXPECT_TRUE(c.IsOpen());
    EXPECT_NE(c.HeaderText().find("Second"), std::string::npos) << c.HeaderText();
}

TEST_F(DebugConsoleTest, WhileOpenItTakesTheFingersThatLandOnItAndLeavesTheRestToTheGame) {
    DebugConsole& c = Installed();
    Press(Key::F1);
    const auto layout = LayoutNow();
    // Both fingers land in the same frame at different heights, one on the lines and one 50 past
    // the panel's YMax. The console must sort them finger by finger.
    Input::Get().Inject(0, TouchPhase::Began, layout.lines.Center());
    Input::Get().Inject(1, TouchPhase::Began, {layout.panel.Center().x, layout.panel.YMax() + 50});
    Frames(1);
    // TouchCount, Fingers and GetFinger give the game's view, without the fingers the console
    // took; AllFingers still lists both.
    ASSERT_EQ(Input::Get().TouchCount(), 1);
    EXPECT_EQ(Input::Get().Fingers()[0].id, 1);
    EXPECT_EQ(Input::Get().AllFingers().size(), 2u);
    // The finger moves outside the panel and still stays hidden from the game: where it began
    // decides whose it is.
    Touch(0, TouchPhase::Moved, {layout.lines.Center().x, layout.panel.YMax() + 100});
    EXPECT_EQ(Input::Get().GetFinger(0), nullptr) << "a finger it took stays its own when it leaves it";
    Touch(0, TouchPhase::Ended, {0, 0});
    Touch(1, TouchPhase::Ended, {0, 0});
    Press(Key::F1);
    EXPECT_FALSE(c.IsOpen());
    Touch(2, TouchPhase::Began, layout.lines.Center());
    EXPECT_EQ(Input::Get().TouchCount(), 1) << "closed, it takes nothing";
    Touch(2, TouchPhase::Ended, layout.lines.Center());
}

TEST_F(DebugConsoleTest, ScrolledUpItHoldsItsPlaceAsLinesArriveAndFollowsAgainAtTheBottom) {
    DebugConsole& c = Installed();
    ConsoleLog::Get().Listen();
    for (int i = 0; i < 100; ++i) Log::Info("line " + std::to_string(i));
    Press(Key::F1);
    EXPECT_EQ(c.ShownLines().front().text, "line 99");
    c.ScrollBy(10);
    Frames(1);
    EXPECT_EQ(c.ShownLines().front().text, "line 89");
    Log::Info("line 100");
    Frames(1);
    EXPECT_EQ(c.ShownLines().front().text, "line 89");
    EXPECT_EQ(c.ScrollBack(), 11);
    // Far more than there is to scroll, so it stops at 0, the bottom, and from there the view
    // follows new lines again.
    c.ScrollBy(-1000);
    Log::Info("line 101");
    Frames(1);
    EXPECT_EQ(c.ScrollBack(), 0);
    EXPECT_EQ(c.ShownLines().front().text, "line 101");
}

TEST_F(DebugConsoleTest, DraggingDownAndTheWheelBringOlderLinesAndTheButtonsFilterAndClear) {
    DebugConsole& c = Installed();
    ConsoleLog::Get().Listen();
    for (int i = 0; i < 60; ++i) Log::Info("info " + std::to_string(i));
    // The one warning among 60 infos: once Info is switched off, exactly this line must remain.
    Log::Warning("the warning");
    Press(Key::F1);
    const auto layout = LayoutNow();
    const Vector2 from = layout.lines.Center();
    Touch(0, TouchPhase::Began, from);
    Touch(0, TouchPhase::Moved, from + Vector2{0, 100});
    Touch(0, TouchPhase::Ended, from + Vector2{0, 100});
    EXPECT_GT(c.ScrollBack(), 0);
    const int dragged = c.ScrollBack();
    // A wheel step carries no position, so a short tap first puts the pointer on the console.
    Input::Get().Inject(9, TouchPhase::Began, from);  // the pointer over the console
    Input::Get().Inject(9, TouchPhase::Ended, from);
    Frames(1);
    Input::Get().InjectPinch(Input::WheelPinchStep);
    Frames(1);
    EXPECT_EQ(Input::Get().PinchDelta(), 0) << "the wheel over the console is the console's";
    EXPECT_GT(c.ScrollBack(), dragged);

    Touch(1, TouchPhase::Began, layout.buttons[1].Center());  // Info off
    Touch(1, TouchPhase::Ended, layout.buttons[1].Center());
    EXPECT_FALSE(c.Shows(LogLevel::Info));
    ASSERT_EQ(c.ShownLines().size(), 1u);
    EXPECT_EQ(c.ShownLines()[0].text, "the warning");
    Touch(1, TouchPhase::Began, layout.buttons[4].Center());  // Clear
    Touch(1, TouchPhase::Ended, layout.buttons[4].Center());
    EXPECT_TRUE(c.ShownLines().empty());
    // Closing happens on the touch's beginning, so the check comes before the finger is lifted.
    Touch(1, TouchPhase::Began, layout.buttons[5].Center());  // Close
    EXPECT_FALSE(c.IsOpen());
    Touch(1, TouchPhase::Ended, layout.buttons[5].Center());
}

TEST_F(DebugConsoleTest, NoDrawnLineReachesPastThePanelAtEitherScreenSize) {
    DebugConsole& c = Installed();
    ConsoleLog::Get().Listen();
    // Mixes what is hard to wrap: a run of 5000 letters with no space to break at, line breaks, a
    // long stretch of blanks and Chinese text.
    Log::Error(std::string(5000, 'w') + "\n\n\n" + std::string(3000, ' ') + "长长的中文日志行");
    for (int i = 0; i < 40; ++i)
        Log::Warning("a warning that is long enough to wrap when the screen is narrow " + std::to_string(i));
    Press(Key::F1);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2340, 1080}, std::pair{480, 320}}) {
        // The console stays open while the size changes under it; the frames that follow let it
        // lay itself out again before its draws are checked.
        ASSERT_TRUE(Renderer::Get().InitHeadless(w, h));
        Frames(2);
        const auto layout = DebugConsole::LayoutFor(w, h);
        for (const auto& d : Overlay::LastFrame()) {
            // Half a pixel is allowed for rounding.
            EXPECT_GE(d.rect.x, layout.panel.x - 0.5f) << w << "x" << h;
            EXPECT_LE(d.rect.XMax(), layout.panel.XMax() + 0.5f) << w << "x" << h;
            EXPECT_LE(d.rect.YMax(), layout.panel.YMax() + 0.5f) << w << "x" << h;
        }
        EXPECT_FALSE(c.ShownLines().empty());
    }
    Renderer::Get().InitHeadless(1024, 768);
}

}  // namespace
}  // namespace pc::test

namespace pc::test {
namespace {

// Lines keep arriving with the console open, far past what it holds: memory stays where it was
// once it was full.
TEST_F(DebugConsoleTest, OpenThroughALongRunOfNewLinesItsMemoryStaysFlat) {
    DebugConsole& c = Installed();
    ConsoleLog::Get().Listen();
    Press(Key::F1);
    int n = 0;
    const auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            // The counter n runs on across both calls of play, so no two texts are alike and none
            // merge: 20 frames give 3000 lines and 80 more give 12000.
            for (int i = 0; i < 150; ++i, ++n)
                Log::Warning("line " + std::to_string(n) + ": 找不到 sound " + std::to_string(n % 97));
            Frames(1);
            m_Log.clear();  // the fixture's own copy of the log must not grow either
        }
    };
    play(20);  // 3000 lines: full
    const long before = ProcessMemory::HeapInUseKb();
    play(80);  // 12000 more
    const long after = ProcessMemory::HeapInUseKb();
    EXPECT_TRUE(c.IsOpen());
    EXPECT_EQ(ConsoleLog::Get().Lines().size(), ConsoleLog::Capacity);
    EXPECT_EQ(ConsoleLog::Get().Dropped(), 15000 - static_cast<long long>(ConsoleLog::Capacity));
    // The texts of the 12000 later lines alone come to more than 300 kB, so keeping them would
    // break this limit.
    EXPECT_LT(after - before, 256) << before << " kB before, " << after << " kB after";
}

}  // namespace
}  // namespace pc::test
