/*
 * Builds a one-logo scene and follows it from the opening animation to the title scene. The
 * animator's clip fires HorseRun on LOG_Prince, which swaps the standing picture for the horse and
 * prince and starts a three-second timer; the timer or a tap then asks for the title. The tests
 * sit just before and just after that limit, and count title loads in the trace to show that tap
 * and timer do not both load it.
 */
#include "castle_map/LOG_Prince.h"

#include "castle_map/MapFixture.h"
#include "core/App.h"
#include "core/MgrLoading.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Trace.h"
#include "platform/time/Time.h"

namespace pc::test {
namespace {

using nlohmann::json;

class LogoRideTest : public MapFixture {
protected:
    // The base set-up opens the temporary content folder, so it must run before the bundle and
    // scene are written there.
    void SetUp() override {
        MapFixture::SetUp();
        WriteEmptyBundle("title");
        json objects = json::parse(R"([
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"type": "Camera", "orthographicSize": 7.68}]},
          {"name": "Logo",
           "components": [{"type": "SpriteRenderer"},
                          {"type": "BoxCollider2D", "size": [40, 20]},
                          {"type": "Animator", "controller": "logo"},
                          {"type": "LOG_Prince", "m_Prince": "/Logo/Prince", "m_Horse": "/Logo/Horse"}],
           "children": [{"name": "Horse", "active": false}, {"name": "Prince", "active": false}]}
        ])");
        // The clip calls HorseRun at 0.5 s of its 4 s, so the tests' one-second wait for the horse
        // is enough.
        json sections = json::parse(R"({
          "clips": {"ride": {"length": 4, "events": [{"time": 0.5, "method": "HorseRun"}]}},
          "controllers": {"logo": {"states": [{"name": "Ride", "clip": "ride"}]}}
        })");
        WriteBuiltInScene("logo", objects, sections);
        App::Instance();
        ASSERT_TRUE(SceneManager::Get().LoadSceneNow("logo"));
        Frames(1);
    }
    LOG_Prince& Logo() const { return *Find("/Logo")->GetComponent<LOG_Prince>(); }
    // Counts scene events in the trace, because a title loaded twice would still leave
    // ActiveScene() reading "title".
    int TitleLoads() const {
        int n = 0;
        for (const auto& e : Trace::Get().Events())
            if (e.value("event", "") == "scene" && e.value("name", "") == "title") ++n;
        return n;
    }
    void TapScreen() {
        Input::Get().Inject(0, TouchPhase::Began, {512, 384});
        Frames(1);
        Input::Get().Inject(0, TouchPhase::Ended, {512, 384});
        Frames(1);
    }
};

TEST_F(LogoRideTest, TheAnimationsHorseRunStartsTheRideAndTheTitleFollowsThreeSecondsLater) {
    EXPECT_FALSE(Find("/Logo/Prince")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return Find("/Logo/Horse")->ActiveSelf(); }, 1));
    const double ride = Time::GameTime();
    EXPECT_TRUE(Find("/Logo/Prince")->ActiveSelf());
    EXPECT_FALSE(Find("/Logo")->GetComponent<SpriteRenderer>()->Enabled()) << "the standing picture makes way";
    // Takes off the time since the horse was seen, so the check falls 2.9 s into the ride; the
    // next 0.2 s crosses the three-second mark.
    Seconds(2.9 - (Time::GameTime() - ride));
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    Seconds(0.2);
    EXPECT_TRUE(App::Instance().Loading().IsLoading());
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "title"; }, 3));
    EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(LogoRideTest, ATapBeforeTheThreeSecondsLoadsTheTitleOnce) {
    ASSERT_TRUE(RunUntil([&] { return Find("/Logo/Horse")->ActiveSelf(); }, 1));
    Seconds(1);
    TapScreen();
    EXPECT_TRUE(Logo().m_Clicked);
    EXPECT_TRUE(App::Instance().Loading().IsLoading());
    Logo().OnClick();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "title"; }, 3));
    Seconds(4);
    EXPECT_EQ(TitleLoads(), 1) << "neither the second tap nor the ride's timer loads it again";
    EXPECT_EQ(ActiveScene(), "title");
}

TEST_F(LogoRideTest, AClickedRideLetsTheTimerPass) {
    // The timer still fires when the title is slow to come: it must see the click.
    Logo().HorseRun();
    // Setting the flag by hand starts no load, unlike OnClick, so a load seen after 3.2 s could
    // come only from the timer.
    Logo().m_Clicked = true;
    Seconds(3.2);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
    EXPECT_EQ(ActiveScene(), "logo");
}

}  // namespace
}  // namespace pc::test
