#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/EngineFixture.h"

namespace pc {
class Document;
class GameObject;
}  // namespace pc

namespace pc::test {

/// An engine with the systems a room needs (physics, animation, tweens, visibility, sound) and a
/// small content folder of its own: the App template, the stable's sounds and stand-in templates
/// (an empty object named after each template, so a test sees which one was loaded).
class RoomFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteFile(const std::string& relative, const std::string& text);
    void WriteSound(const std::string& name, double seconds);
    /// streaming/<name>.unity3d holding one template object.
    void WriteTemplate(const std::string& name, const nlohmann::json& object);

    /// Builds the objects of a document (references as "/Root/Child" paths among them) as roots of
    /// the active scene and returns them in order.
    std::vector<GameObject*> Spawn(const nlohmann::json& objects, const nlohmann::json& sections = {});
    /// Gives the object's sprite renderer a plain picture of that size in world units, so it
    /// can be seen (and stop being seen) by the camera.
    static void GivePicture(GameObject& go, float width, float height);

    /// Frames until the condition holds; false after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    std::string m_Root;

private:
    std::vector<std::shared_ptr<const Document>> m_Docs;
};

}  // namespace pc::test
