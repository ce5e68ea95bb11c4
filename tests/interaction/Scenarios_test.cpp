/*
 * Plays every JSON script of the scenarios directory as a test case of its own on the playground
 * scene. Hooks ties the runner's requests, such as a frame, a touch or a screen position, to the
 * fixture, input, cameras and audio of this process. The template bundle and the scene have to be
 * in place before the runner loads and runs a script.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "core/App.h"
#include "core/MgrAudio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "runner/ScenarioRunner.h"

namespace pc::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The scripts of tests/interaction/scenarios, each played on the fixture play scene through the
/// scenario runner, in this process.
class ScenarioTest : public InteractionFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // The frame hook captures this fixture, so the hooks and the runner holding them must not
    // outlive it.
    RunnerHooks Hooks() {
        RunnerHooks h;
        h.advanceFrame = [this] { Frames(1); };
        h.touch = [](int finger, RunnerHooks::TouchPhase phase, Vector2 screen) {
            // Whatever is neither Down nor Move is passed on as Ended.
            TouchPhase p = phase == RunnerHooks::TouchPhase::Down   ? TouchPhase::Began
                           : phase == RunnerHooks::TouchPhase::Move ? TouchPhase::Moved
                                                                    : TouchPhase::Ended;
            Input::Get().Inject(finger, p, screen);
        };
        h.worldToScreen = [](Vector2 world) -> std::optional<Vector2> {
            const Camera* main = Camera::Main();
            if (!main) return std::nullopt;
            Vector3 s = main->WorldToScreenPoint({world.x, world.y, 0});
            return Vector2{s.x, s.y};
        };
        h.objectToScreen = [](const GameObject& go) -> std::optional<Vector2> {
            // Objects under a UIRoot are placed by that root's own projection, so this has to be
            // tried before the main camera.
            if (const UIRoot* root = UIRoot::Of(&go)) {
                Vector3 s = root->Projection().WorldToScreen(go.Position());
                return Vector2{s.x, s.y};
            }
            const Camera* main = Camera::Main();
            if (!main) return std::nullopt;
            Vector3 s = main->WorldToScreenPoint(go.Position());
            return Vector2{s.x, s.y};
        };
        h.soundsPlaying = [] {
            std::vector<std::string> playing;
            if (App* app = App::Current())
                for (const std::string& name : app->Audio().CachedNames())
                    if (app->Audio().IsSoundPlaying(name)) playing.push_back(name);
            return playing;
        };
        // The scripts are told that no fade is ever showing.
        h.fadeAlpha = [] { return 0.0; };
        return h;
    }
};

TEST_P(ScenarioTest, Plays) {
    WriteTemplateBundle("boxopen",
                        {{"name", "BoxOpenAnim"},
                         {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/boxopen"}}})}});
    ASSERT_TRUE(LoadPlayground());
    ScenarioRunner runner(Hooks());
    ASSERT_TRUE(runner.LoadFile(GetParam())) << runner.Message();
    EXPECT_EQ(runner.Run(), ScenarioRunner::Passed) << runner.Message();
}

std::vector<std::string> Scripts() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(PC_SOURCE_DIR) / "tests/interaction/scenarios"))
        if (e.path().extension() == ".json") out.push_back(e.path().string());
    // The order of a directory listing is unspecified; sorting keeps the order of the cases
    // stable.
    std::sort(out.begin(), out.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(Playground, ScenarioTest, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                             // The test is named after the script, and GoogleTest accepts only
                             // letters, digits and underscores there, so file names have to keep
                             // to these.
                             return fs::path(row.param).stem().string();
                         });

}  // namespace
}  // namespace pc::test
