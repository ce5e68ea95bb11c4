#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace pc {
class GameObject;
}  // namespace pc

namespace pc::test {

/// An engine with the systems a room needs (physics, animation, tweens, visibility, sound) and a
/// small content folder of its own: the App template, the stable's sounds and stand-in templates
/// (an empty object named after each template, so a test sees which one was loaded). Tests spawn
/// what they need (GameFixture::Spawn).
class RoomFixture : public GameFixture {
protected:
    void SetUp() override;

    /// A room as its scene lays it out, in one document with `sections`: the camera on x = 0, the
    /// room's controller (`controller`, "MS_STA") with its two pages `pageWidth` apart, the prince
    /// at x = 0 (`prince`: his object but for the name and tag, which are "Prince"), then `more`
    /// objects. Sets m_Camera and m_PrinceGo and returns every root in order; the components wake
    /// on the next frame.
    std::vector<GameObject*> SpawnRoom(const std::string& controller, float pageWidth, const nlohmann::json& prince,
                                       const nlohmann::json& more = nlohmann::json::array(),
                                       const nlohmann::json& sections = {});
    /// The prince most rooms have: a sprite, an animator on `animatorController` (none when
    /// empty), a kinematic body, a 1.6 x 4.6 trigger and the room's prince component `type`.
    static nlohmann::json StandingPrince(const std::string& type, const std::string& animatorController = "");
    /// Moves the camera so that x is in the middle of the view, and lets a frame pass.
    void LookAt(float x);

    /// The live instances of a template under `parent` (instances are named after their template).
    static int Instances(const GameObject& parent, const std::string& name);

    GameObject* m_Camera = nullptr;
    GameObject* m_PrinceGo = nullptr;
};

}  // namespace pc::test
