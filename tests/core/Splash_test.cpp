/*
 * Plays the splash scene from its first frame and checks its timetable: five sounds, the fall of
 * the brand object, then a direct change to the logo scene. Times are taken from the trace and the
 * game clock and measured from the first sound. The other tests look at what surrounds the change:
 * a delay that runs on across it, and the state left behind when the logo bundle is absent.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Trace.h"
#include "platform/time/Time.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {
using nlohmann::json;

class SplashTest : public CoreFixture {
protected:
    // Opens the Splash scene directly and does not call Boot(). The component finds its brand
    // object through the path "/Brand", so that object must be a root of the same scene; its y of
    // 1 is the start of the fall.
    void SetUp() override {
        CoreFixture::SetUp();
        WriteBuiltInScene(
            "Splash",
            json::array({{{"name", "Brand"}, {"position", {0, 1, 0}}},
                         {{"name", "Splash"},
                          {"components", json::array({{{"type", "SplashScreen"}, {"_Tessarin", "/Brand"}}})}}}));
        WriteSceneBundle("logo", json::array({{{"name", "Ride"}}}));
        ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Splash"));
    }
};

TEST_F(SplashTest, FiveBrandSoundsThenTheBrandDropsThenTheLogoOpensDirectly) {
    struct Heard {
        std::string name;
        double at;
    };
    std::vector<Heard> heard;
    double logoAt = -1;
    // Index of the first event not yet read. It is kept across frames, so an event is handled once
    // and gets the time of the frame on which it turned up.
    std::size_t seen = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames(1);
        const auto& events = Trace::Get().Events();
        for (; seen < events.size(); ++seen) {
            const auto& e = events[seen];
            if (e.value("event", "") == "sound" && e.value("op", "") == "play")
                heard.push_back({e.value("name", ""), Time::GameTime()});
            if (e.value("event", "") == "scene" && e.value("name", "") == "logo") logoAt = Time::GameTime();
        }
    }
    const std::vector<Heard> expected = {{"tessarin_idea", 0.0},
                                         {"tessarin_aha", 0.7},
                                         {"tessarin_water", 1.3},
                                         {"tessarin_new_brand", 1.8},
                                         {"tessarin_end", 3.3}};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].name, expected[i].name);
        // Allows one and a half frames, or 0.025 s, since a sound can start only on a frame.
        EXPECT_NEAR(heard[i].at - heard[0].at, expected[i].at, 1.5 / 60) << heard[i].name;
    }
    // 4.1 s of splash, then the direct change: a third of a second of fade and the bundle.
    EXPECT_GT(logoAt - heard[0].at, 4.1 + 0.3 - 0.02);
    EXPECT_LT(logoAt - heard[0].at, 4.1 + 0.3 + 0.1);
    EXPECT_EQ(EventCount("scene", "Loading"), 0);
}

TEST_F(SplashTest, TheBrandObjectDropsFifteenUnitsInHalfASecond) {
    Seconds(3.6);
    GameObject* brand = GameObject::Find("Brand");
    ASSERT_NE(brand, nullptr);
    EXPECT_NEAR(brand->Position().y, 1, 1e-4) << "still up after the five sounds";
    // This leads to 4.3 s: the fall is over by about 4.1 s, and the logo replaces the scene only
    // at about 4.4 s, so the brand can still be found.
    Seconds(0.7);
    brand = GameObject::Find("Brand");
    ASSERT_NE(brand, nullptr);
    EXPECT_NEAR(brand->Position().y, 1 - 15, 0.01);
    EXPECT_NEAR(brand->Position().x, 0, 1e-4);
}

TEST_F(SplashTest, ADelayStartedOnTheSplashSurvivesTheChangeToTheLogo) {
    int ran = 0;
    Frames(1);
    // The delay comes due at about 5 s, well after the logo has opened at about 4.4 s, so it can
    // run only if the change left it alone.
    App::Instance().Tool().DelayCall([&] { ++ran; }, 5);
    Seconds(5.2);
    EXPECT_EQ(ActiveScene(), "logo");
    EXPECT_EQ(ran, 1);
}

TEST_F(SplashTest, WithoutTheLogoBundleTheSplashStaysUnderTheWhiteWithAnError) {
    // SetUp has written the bundle, but the splash asks for it only after about 4 s, so removing
    // it now is early enough.
    std::filesystem::remove(m_Root + "/streaming/logo.unity3d");
    Seconds(5);
    EXPECT_EQ(ActiveScene(), "Splash");
    EXPECT_TRUE(LogContains("logo.unity3d"));
    // The failed change must still end the loading state, or later requests would be ignored.
    EXPECT_FALSE(App::Instance().Loading().IsLoading());
}

}  // namespace
}  // namespace pc::test
