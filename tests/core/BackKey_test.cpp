/*
 * Plays the back key, the Home object and the background pause through a running engine and reads
 * the results from outside. The two scene fixtures write their JSON content first, call Boot, and
 * then load a built-in scene directly, so no loader is involved until the tested component asks
 * for one. Tests then inject the key or send OnClick and OnPress messages, step frames, and look
 * at the active scene, the time scale, the trace events and the child objects. The pause tests
 * need no scene, because they hand SDL events straight to the handler.
 */
#include <string>

#include "core/App.h"
#include "core/BackgroundPause.h"
#include "core/ConfirmView.h"
#include "core/Home.h"
#include "core/MgrLoading.h"
#include "core/QuitApp.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/time/Time.h"
#include "support/CoreFixture.h"

#include <SDL.h>

namespace pc::test {
namespace {
using nlohmann::json;

json Face(const std::string& name, bool active) { return {{"name", name}, {"active", active}}; }

class BackKeyTest : public CoreFixture {
protected:
    void SetUp() override {
        // The base has to run first: it creates the content folder under m_Root that the writes
        // below go into.
        CoreFixture::SetUp();
        // The component fields refer to children by path from the template's root, so the names
        // given to Face below must match these paths. Both language children start inactive, so a
        // test that finds one active knows the view switched it on.
        json view = {{"name", "ConfirmView"},
                     {"components", json::array({{{"type", "ConfirmView"},
                                                  {"_Chinese", "/ConfirmView/Chinese"},
                                                  {"_English", "/ConfirmView/English"},
                                                  {"closeButton", "/ConfirmView/No"},
                                                  {"trueButton", "/ConfirmView/Yes"}}})},
                     {"children", json::array({Face("Chinese", false), Face("English", false), Face("No", true),
                                               Face("Yes", true)})}};
        WriteFile("resources/Confirm/ConfirmView.json", json({{"object", view}}).dump());
        WriteSceneBundle("title", json::array({{{"name", "Title"}}}));
        WriteSceneBundle("select", json::array({{{"name", "Map"}}}));
        Boot();
    }
    // ASSERT_TRUE in a helper leaves only the helper. If the load fails, the test body still goes
    // on, with the failure already recorded.
    void OpenScene(const std::string& backType, const std::string& level = "title") {
        json objects = json::array(
            {{{"name", "UI Root"}, {"components", json::array({{{"type", "UIRoot"}}})}},
             {{"name", "Back"},
              {"components", json::array({{{"type", "QuitApp"}, {"_BackType", backType}, {"LevelName", level}}})}}});
        WriteBuiltInScene("Here", objects);
        ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Here"));
        Frames(1);
    }
    // Keeps the key down over all the frames of the given time, then gives the release a frame of
    // its own. HoldBack(1) is about 60 frames with the key down, which is how the tests show that
    // a long hold counts as one request.
    void HoldBack(double seconds) {
        Input::Get().InjectBackKey(true);
        Seconds(seconds);
        Input::Get().InjectBackKey(false);
        Frames(1);
    }
    // Counts the direct children of UI Root that carry a ConfirmView and are not on their way out.
    // The comparison adds 0 or 1 per child, and a missing root gives 0.
    int Views() {
        int n = 0;
        for (GameObject* root : {World::Get().Active().FindRoot("UI Root")})
            if (root)
                for (const auto& c : root->Children())
                    n += c->GetComponent<ConfirmView>() != nullptr && !c->IsDestroying();
        return n;
    }
    // Looks the view up by object name and, unlike Views, does not ask whether it is being
    // destroyed. A test must therefore let a frame pass after closing before it expects null.
    GameObject* View() {
        GameObject* root = World::Get().Active().FindRoot("UI Root");
        return root ? root->FindChild("ConfirmView") : nullptr;
    }
};

TEST_F(BackKeyTest, QuitLeavesAtOnce) {
    OpenScene("Quit");
    HoldBack(1.0 / 60);
    EXPECT_TRUE(AppFacts::QuitRequested());
    EXPECT_EQ(Views(), 0);
}

TEST_F(BackKeyTest, TitleHeldForASecondRequestsOneSceneChange) {
    OpenScene("Title");
    HoldBack(1);
    // Waiting for the loader to go idle as well as for the scene name means the events are counted
    // after the change has ended, when a repeated request from the long hold would have left its
    // trace.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "title" && !App::Instance().Loading().IsLoading(); }, 5));
    EXPECT_EQ(EventCount("scene", "title"), 1);
    EXPECT_FALSE(AppFacts::QuitRequested());
}

// The type string is matched as spelled here. The level is "select" rather than the helper's
// default, so arriving there shows that LevelName was followed.
TEST_F(BackKeyTest, DefultGoesToItsLevelLikeTitle) {
    OpenScene("Defult", "select");
    HoldBack(0.1);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "select"; }, 5));
}

TEST_F(BackKeyTest, ExpAsksOnceStopsGameTimeAndNoCloses) {
    // Set before the key is pressed, so the language is already in force when the view is created
    // and picks its message.
    AppFacts::SetLanguageOverride("en");
    OpenScene("EXP", "title");
    HoldBack(1);
    ASSERT_EQ(Views(), 1) << "one view however long the key is held";
    Frames(1);
    GameObject* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(view->GetComponent<ConfirmView>()->m_BackLevelName, "title");
    EXPECT_TRUE(view->FindChild("English")->ActiveSelf());
    EXPECT_FALSE(view->FindChild("Chinese")->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    const double frozen = Time::GameTime();
    // Frames still run for this second, but at scale 0 they add nothing to game time, so the two
    // doubles can be compared exactly.
    Seconds(1);
    EXPECT_EQ(Time::GameTime(), frozen);

    view->FindChild("No")->SendMessage("OnClick");
    // One frame lets the closed view leave the hierarchy before View searches for it by name.
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(EventCount("sound", "button_press"), 1);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    EXPECT_EQ(ActiveScene(), "Here");
}

TEST_F(BackKeyTest, ExpYesLoadsTheLevelAndChineseShowsTheChineseMessage) {
    AppFacts::SetLanguageOverride("zh-Hans");
    OpenScene("EXP", "select");
    HoldBack(0.1);
    Frames(1);
    GameObject* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->FindChild("Chinese")->ActiveSelf());
    EXPECT_FALSE(view->FindChild("English")->ActiveSelf());
    // The game is paused by the open view at this point. The scale must return to 1 on this path
    // too, or the next scene would start frozen.
    view->FindChild("Yes")->SendMessage("OnClick");
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 1);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "select"; }, 5));
}

class HomeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        WriteSceneBundle("select", json::array({{{"name", "Map"}}}));
        json home = {{"name", "Home"},
                     {"components", json::array({{{"type", "Home"},
                                                  {"_LockSprite", "/Home/Lock"},
                                                  {"_UnlockSprite", "/Home/Unlock"},
                                                  {"_NextLevel", "select"}}})},
                     {"children", json::array({Face("Lock", true), Face("Unlock", false)})}};
        WriteBuiltInScene("Room", json::array({home}));
        Boot();
        ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Room"));
        Frames(1);
        // The pointer is good while "Room" is loaded. Once a test has moved on to "select", m_Home
        // and the two faces must not be touched.
        m_Home = GameObject::Find("Home");
    }
    GameObject* Lock() { return m_Home->FindChild("Lock"); }
    GameObject* Unlock() { return m_Home->FindChild("Unlock"); }
    GameObject* m_Home = nullptr;
};

TEST_F(HomeTest, IgnoresInputForItsFirstSecond) {
    m_Home->SendMessage("OnClick");
    m_Home->SendMessage("OnPress", 1);
    // Half a second lies inside the ignored first second, so neither message may have had an
    // effect. The zero scale of Unlock comes from Home itself, since the scene JSON gives no
    // scale.
    Seconds(0.5);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    EXPECT_EQ(Lock()->LocalScale(), Vector3::One());
    EXPECT_EQ(Unlock()->LocalScale(), Vector3::Zero());
}

TEST_F(HomeTest, PressingAndSlidingOffGrowsTheFaceAndShrinksItBackWithoutAChange) {
    // Steps past the ignored first second, as the click test also does; without it the press would
    // be dropped.
    Seconds(1.1);
    m_Home->SendMessage("OnPress", 1);
    // Long enough for the growth to finish, so the end value of 1.2 is checked and not a point on
    // the way.
    Seconds(0.3);
    EXPECT_NEAR(Lock()->LocalScale().x, 1.2f, 1e-3);
    m_Home->SendMessage("OnPress", 0);
    Seconds(0.3);
    EXPECT_NEAR(Lock()->LocalScale().x, 1.0f, 1e-3);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
}

TEST_F(HomeTest, TheFirstClickSwitchesFacesAndLoadsTheNextLevelOnce) {
    Seconds(1.1);
    m_Home->SendMessage("OnClick");
    EXPECT_TRUE(Unlock()->ActiveSelf());
    EXPECT_TRUE(App::Instance().Loading().IsLoading());
    EXPECT_EQ(EventCount("sound", "button_press"), 1);
    Seconds(0.35);
    EXPECT_NEAR(Lock()->LocalScale().x, 0, 1e-3);
    m_Home->SendMessage("OnClick");  // busy for 0.5 s, and then the face is already switched
    // The third click comes 0.35 + 0.3 = 0.65 s after the first, past the 0.5 s busy time. What
    // refuses it is the switched face, whereas the second click at 0.35 s met the busy time.
    Seconds(0.3);
    m_Home->SendMessage("OnClick");
    EXPECT_EQ(EventCount("sound", "button_press"), 1);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "select" && !App::Instance().Loading().IsLoading(); }, 5));
    EXPECT_EQ(EventCount("scene", "select"), 1);
}

class BackgroundPauseTest : public CoreFixture {};

TEST_F(BackgroundPauseTest, ScaledTimeStopsInTheBackgroundAndComesBackAsItWas) {
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;

    EXPECT_TRUE(BackgroundPause::HandleEvent(lost));
    EXPECT_EQ(Time::TimeScale(), 0);
    const double t = Time::GameTime();
    Seconds(1);
    EXPECT_EQ(Time::GameTime(), t);
    // A second loss must not store the current scale of 0 as the one to restore. If it did, the
    // single gain below would bring back 0 instead of 1.
    BackgroundPause::HandleEvent(lost);  // twice lost, once back
    EXPECT_TRUE(BackgroundPause::HandleEvent(gained));
    EXPECT_EQ(Time::TimeScale(), 1);

    // Here the scale before the loss is already 0, so restoring what was there means staying at 0.
    // A handler that simply set 1 on gain would fail this case.
    Time::SetTimeScale(0);  // the quit dialog is open
    BackgroundPause::HandleEvent(lost);
    BackgroundPause::HandleEvent(gained);
    EXPECT_EQ(Time::TimeScale(), 0) << "still paused by the dialog";
    Time::SetTimeScale(1);

    // An event of another type returns false, which tells the caller that it was not taken.
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_FALSE(BackgroundPause::HandleEvent(other));
}

}  // namespace
}  // namespace pc::test
