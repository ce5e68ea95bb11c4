#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace pc {
class Document;
class GameObject;
}  // namespace pc

namespace pc::test {

/// An engine with the systems a room needs (physics, animation, tweens, visibility, sound) and a
/// small content folder of its own: the App template, the stable's sounds and stand-in templates
/// (an empty object named after each template, so a test sees which one was loaded).
class RoomFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the objects of a document (references as "/Root/Child" paths among them) as roots of
    /// the active scene and returns them in order.
    std::vector<GameObject*> Spawn(const nlohmann::json& objects, const nlohmann::json& sections = {});
    /// Gives the object's sprite renderer a plain picture of that size in world units, so it
    /// can be seen (and stop being seen) by the camera.
    static void GivePicture(GameObject& go, float width, float height);
    /// The live instances of a template under `parent` (instances are named after their template).
    static int Instances(const GameObject& parent, const std::string& name);

private:
    std::vector<std::shared_ptr<const Document>> m_Docs;
};

}  // namespace pc::test
