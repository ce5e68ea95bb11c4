#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "support/GameFixture.h"

namespace pc {

class AssetBundle;
class GameObject;

/// A prop for the tests: writes "ActionBegin:<object>" into a shared log, which the prince's
/// OnAction handler of the tests writes into too, so their order can be checked.
class ProbeProp : public Component {
    PC_COMPONENT(ProbeProp, Component)
public:
    static std::vector<std::string> s_Log;
    void ActionBegin();
};

namespace test {

/// The game's engine systems, a content folder of its own (App template, the built-in "Loading"
/// scene, a "select" bundle, short sounds, small pictures) and a 1024 x 768 headless screen.
/// LoadPlayground opens the fixture play scene tests/interaction/fixtures/playground.unity3d.
class InteractionFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// <art>/<name>.png, a plain w x h picture.
    void MakeArt(const std::string& name, int w, int h);
    /// Opens a scene from a bundle document written here (objects, clips, controllers).
    bool OpenScene(const std::string& scene, const nlohmann::json& objects,
                   const nlohmann::json& controllers = nlohmann::json::object());
    /// Opens the fixture play scene.
    bool LoadPlayground();
    /// Opens "room": the main camera, a prince of that class at x, and these objects.
    bool OpenRoom(float princeX, nlohmann::json objects, const std::string& princeType = "Prince",
                  nlohmann::json controllers = PrinceControllers());

    // Object descriptions for scenes made in a test.
    static nlohmann::json MainCameraObject();
    /// The prince at (x, -2): body 1 x 2 tagged "Prince", reach 3 x 3 (up to his head's height
    /// above it) tagged "Action Range".
    static nlohmann::json PrinceObject(float x, const std::string& type = "Prince");
    /// A prop at (x, -2) with a ProbeProp and a hot-spot child "Button" 1.3 units above it.
    static nlohmann::json PropObject(const std::string& name, float x, const std::string& action,
                                     nlohmann::json extraComponents = nlohmann::json::array());
    /// The controller "prince" (bool "Walk"; "Idle", "Walk", "Exit").
    static nlohmann::json PrinceControllers();

    /// Screen pixel of a world point through the main camera.
    Vector2 ScreenOf(Vector3 world) const;
    Vector2 ScreenOf(const GameObject* go) const;
    void Down(Vector2 screen, int finger = 0);
    void Move(Vector2 screen, int finger = 0);
    void Up(Vector2 screen, int finger = 0);
    void Tap(Vector2 screen, int finger = 0);
    /// Sound events ("play" or "oneshot") of a sound so far.
    int SoundCount(const std::string& name) const;

    std::shared_ptr<AssetBundle> m_Bundle;
};

}  // namespace test
}  // namespace pc
