#pragma once
#include <cstdint>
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

/// An engine with the game's systems and a content folder of its own, for fixtures that start
/// the App or load scenes: they pick the folder and the systems, and write into it what they need.
class GameFixture : public EngineFixture {
protected:
    /// Creates the systems the game installs, once per test program; `withGestures` adds touch
    /// gestures (the engine orders them within their phase).
    static void InstallGameSystems(bool withGestures);
    /// A fresh folder name under the temporary directory.
    static std::string TempRoot(const std::string& prefix);

    /// Makes `root` the content folder (streaming/, build/, resources/Audios/, data/) and resets
    /// what was read from the last one: resources, sounds, touches, downloads, launch options.
    void OpenContent(const std::string& root);
    /// Resets the engine and the content state; the folder is removed unless `m_KeepContent`.
    void TearDown() override;

    void WriteFile(const std::string& relative, const std::string& text);
    /// A quiet tone of that many seconds at resources/Audios/<name>.wav (m_SoundRate, m_SoundLevel).
    void WriteSound(const std::string& name, double seconds);
    /// resources/App.json with these App fields (over the defaults) and children.
    void WriteApp(const nlohmann::json& appFields = nlohmann::json::object(),
                  const nlohmann::json& extraChildren = nlohmann::json::array(), bool withData = true);
    /// build/<name>.json, a scene built into the application.
    void WriteBuiltInScene(const std::string& name, const nlohmann::json& objects,
                           const nlohmann::json& sections = nlohmann::json::object());
    /// The built-in "Loading" scene the App opens first.
    void WriteLoadingScene();
    /// streaming/<name>.unity3d holding one template.
    void WriteTemplateBundle(const std::string& name, const nlohmann::json& object);

    /// Builds the objects of a document (references as "/Root/Child" paths among them) as roots of
    /// the active scene and returns them in order; `sections` adds "clips", "controllers" and the
    /// like. The document lives until the test ends.
    std::vector<GameObject*> Spawn(const nlohmann::json& objects, const nlohmann::json& sections = {});
    /// Gives the object's sprite renderer (made when it has none) a plain picture of that size in
    /// world units, so the camera can see it (and stop seeing it).
    static void GivePicture(GameObject& go, float width, float height);

    /// Frames until the condition holds; false after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Trace events of a kind (and name) seen so far.
    int EventCount(const std::string& kind, const std::string& name = "") const;
    std::string ActiveScene() const;

    std::string m_Root;
    bool m_KeepContent = false;
    std::uint32_t m_SoundRate = 44100;
    int m_SoundLevel = 1000;

private:
    std::vector<std::shared_ptr<const Document>> m_Docs;
};

}  // namespace pc::test
