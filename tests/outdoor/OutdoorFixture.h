#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace pc {
class Document;
class GameObject;
class Prince;
}  // namespace pc

namespace pc::test {

/// The archery meadow in miniature: an engine with the game's systems, a content folder with the
/// App template, the meadow's sounds and stand-in templates (an empty object named after each
/// template, so a test sees which one came), and a scene with the camera at x = 0, MS_ARC with
/// its six tiles and the prince at x = 0. Tests spawn the props they need.
class OutdoorFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the objects (references as "/Root/Child" paths among them) as roots of the active
    /// scene and returns them in order.
    std::vector<GameObject*> Spawn(const nlohmann::json& objects, const nlohmann::json& sections = {});
    /// Gives the object a plain picture of that size in world units, so the camera can see it.
    static void GivePicture(GameObject& go, float width, float height);
    /// Moves the camera so that x is in the middle of the view, and lets a frame pass.
    void LookAt(float x);

    GameObject* m_Camera = nullptr;
    GameObject* m_PrinceGo = nullptr;
    Prince* m_Prince = nullptr;

private:
    std::vector<std::shared_ptr<const Document>> m_Docs;
};

}  // namespace pc::test
