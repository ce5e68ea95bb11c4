/*
 * Runs the title scene headlessly and checks when its parts appear, what a press on Play starts,
 * which language's title shows and where the prince stands. The fixture writes a small title scene
 * and a one-object "select" scene, then boots the app. Each test opens the title, which also
 * restarts the clock that At() counts from, and then steps game time to chosen moments to read
 * animator states, active flags and event counts. The language override is set before the scene is
 * opened in the tests that need one.
 */
#include <string>

#include "core/App.h"
#include "core/MS_Title.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/time/Time.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {
using nlohmann::json;

// Builds one object whose sole component is an Animator. The active argument lets an object start
// switched off, so that a test can see the scene's script switch it on.
json Animated(const std::string& name, const std::string& controller, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"components", json::array({{{"type", "Animator"}, {"controller", controller}}})}};
}

class TitleTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // One clip that holds scale.x at 1 for half a second serves all the states, so the tests
        // tell states apart by name and not by movement.
        json clip = {{"length", 0.5},
                     {"curves", json::array({{{"property", "scale.x"}, {"keys", json::array({{0, 1}, {0.5, 1}})}}})}};
        // Both controllers start in a state other than the one the tests wait for, Hidden before
        // Appear and Walk before Idle. Finding the second state therefore shows that something
        // played it.
        json sections = {
            {"clips", {{"still", clip}}},
            {"controllers",
             {{"title",
               {{"default", "Hidden"},
                {"states",
                 json::array({{{"name", "Hidden"}, {"clip", "still"}}, {{"name", "Appear"}, {"clip", "still"}}})}}},
              {"prince",
               {{"default", "Walk"},
                {"states",
                 json::array({{{"name", "Walk"}, {"clip", "still"}}, {{"name", "Idle"}, {"clip", "still"}}})}}}}}};
        // The paths given to MS_Title must match the names of UI Root's children. Play starts
        // active, so its being inactive one frame after opening is the script's doing.
        json objects = json::array(
            {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", json::array({{{"type", "Camera"}}})}},
             {{"name", "UI Root"},
              {"children", json::array({Animated("TitleEn", "title"), Animated("TitleCn", "title", false),
                                        Animated("Prince", "prince"), Animated("Play", "title")})}},
             {{"name", "Title"},
              {"components", json::array({{{"type", "MS_Title"},
                                           {"m_TitleEn", "/UI Root/TitleEn"},
                                           {"m_TitleCn", "/UI Root/TitleCn"},
                                           {"m_Prince", "/UI Root/Prince"},
                                           {"m_Play", "/UI Root/Play"}}})}}});
        WriteBuiltInScene("title", objects, sections);
        WriteSceneBundle("select", json::array({{{"name", "Map"}}}));
        Boot();
    }
    void Open() {
        ASSERT_TRUE(SceneManager::Get().LoadSceneNow("title"));
        // Read after the load, so the game time spent on booting and loading does not count. A
        // failed ASSERT above leaves Open but not the calling test.
        m_Start = Time::GameTime();
    }
    GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    // Reached through its parent, because the tests ask for the button while it is inactive too.
    GameObject* Play() { return World::Get().Active().FindRoot("UI Root")->FindChild("Play"); }
    Animator* AnimatorOf(const std::string& child) {
        return World::Get().Active().FindRoot("UI Root")->FindChild(child)->GetComponent<Animator>();
    }
    // Runs just the time still missing: after At(0.4), At(0.55) runs about 0.15 s. Moments must
    // rise within a test, or the span would be negative.
    void At(double seconds) { Seconds(seconds - (Time::GameTime() - m_Start)); }
    // Sends the message straight to the button, 1 meaning down, and runs a frame. Two calls in a
    // row are thus two presses a frame apart.
    void Press() {
        Play()->SendMessage("OnPress", 1);
        Frames(1);
    }
    double m_Start = 0;
};

TEST_F(TitleTest, PhasesTitleThenPlayButtonThenPressableThenIdlingPrince) {
    AppFacts::SetLanguageOverride("en");
    Open();
    Frames(1);
    EXPECT_TRUE(App::Instance().Audio().IsSoundPlaying("index_loop"));
    EXPECT_TRUE(App::Instance().Audio().CachedSource("index_loop")->Loop());
    EXPECT_FALSE(Play()->ActiveSelf());
    At(0.4);
    EXPECT_TRUE(AnimatorOf("TitleEn")->IsInState("Hidden"));
    At(0.55);
    EXPECT_TRUE(AnimatorOf("TitleEn")->IsInState("Appear"));
    At(0.95);
    EXPECT_FALSE(Play()->ActiveSelf());
    At(1.05);
    EXPECT_TRUE(Play()->ActiveSelf());
    EXPECT_TRUE(AnimatorOf("Play")->IsInState("Appear"));
    At(1.5);
    Press();  // too early: nothing listens yet
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    At(2.9);
    EXPECT_TRUE(AnimatorOf("Prince")->IsInState("Walk"));
    At(3.05);
    EXPECT_TRUE(AnimatorOf("Prince")->IsInState("Idle"));
    EXPECT_EQ(App::Instance().Tool().RandomRepeats().size(), 1u);
}

TEST_F(TitleTest, TwoQuickPressesLoadTheMapOnceAndPlayTheButtonSoundOnce) {
    Open();
    At(1.8);
    Press();
    Press();
    EXPECT_FALSE(AnimatorOf("Play")->Enabled()) << "the button keeps its pose";
    EXPECT_EQ(EventCount("sound", "index_play"), 1);
    EXPECT_TRUE(App::Instance().Loading().IsLoading());
    Seconds(1.4);
    EXPECT_EQ(ActiveScene(), "title") << "the loader waits 1.5 s before its fade";
    // Both conditions are needed: the count below must be taken once the loader has finished, not
    // as soon as the scene has switched.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "select" && !App::Instance().Loading().IsLoading(); }, 5));
    EXPECT_EQ(EventCount("scene", "select"), 1);
}

// Presses work at 1.8 s, as the test above shows, so the silence here comes from the 0 and not
// from the moment.
TEST_F(TitleTest, TheReleaseOfAPressDoesNothing) {
    Open();
    At(1.8);
    Play()->SendMessage("OnPress", 0);
    Frames(1);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    EXPECT_EQ(EventCount("sound", "index_play"), 0);
}

// TitleCn is written inactive and TitleEn active, so both flags must have been changed. At 2 s the
// English title would long have left Hidden.
TEST_F(TitleTest, ChineseShowsTheChineseTitleAndTheEnglishOneNeverAppears) {
    AppFacts::SetLanguageOverride("zh-Hans");
    Open();
    At(2);
    EXPECT_TRUE(World::Get().Active().FindRoot("UI Root")->FindChild("TitleCn")->ActiveSelf());
    EXPECT_FALSE(World::Get().Active().FindRoot("UI Root")->FindChild("TitleEn")->ActiveSelf());
    EXPECT_TRUE(AnimatorOf("TitleEn")->IsInState("Hidden"));
}

TEST_F(TitleTest, ThePrinceStandsByTheScreensAspect) {
    // The aspects are 1536 / 768 = 2 and 1152 / 768 = 1.5, and both x values are -350 times the
    // aspect. The height of -330 does not depend on it.
    const std::pair<int, float> cases[] = {{1536, -700.0f}, {1152, -525.0f}};
    for (const auto& [width, x] : cases) {
        ASSERT_TRUE(Renderer::Get().InitHeadless(width, 768));
        // The scene is loaded again for each width, after the resize, so the prince is placed
        // anew.
        Open();
        Frames(1);
        Vector3 p = World::Get().Active().FindRoot("UI Root")->FindChild("Prince")->LocalPosition();
        EXPECT_NEAR(p.x, x, 1e-3);
        EXPECT_NEAR(p.y, -330, 1e-3);
    }
    Renderer::Get().InitHeadless(1024, 768);
    Renderer::Get().Shutdown();
}

}  // namespace
}  // namespace pc::test
