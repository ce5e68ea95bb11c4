#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "support/EngineFixture.h"

namespace pc {
class App;
}

namespace pc::test {

/// An engine with the game's systems and a small content folder of its own: the App template,
/// the built-in "Loading" scene, a few short sounds and whatever bundles a test writes.
class CoreFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteFile(const std::string& relative, const std::string& text);
    /// A silent-ish WAV of that many seconds at resources/Audios/<name>.wav.
    void WriteSound(const std::string& name, double seconds);
    /// resources/App.json with these App fields (over the defaults) and children.
    void WriteApp(const nlohmann::json& appFields = nlohmann::json::object(),
                  const nlohmann::json& extraChildren = nlohmann::json::array(), bool withData = true);
    /// streaming/<scene>.unity3d holding a scene of these objects; `sections` adds "clips",
    /// "controllers" and the like.
    void WriteSceneBundle(const std::string& scene, const nlohmann::json& objects,
                          const nlohmann::json& sections = nlohmann::json::object());
    /// streaming/<name>.unity3d holding one template.
    void WriteTemplateBundle(const std::string& name, const nlohmann::json& object);
    /// build/<name>.json, a scene built into the application.
    void WriteBuiltInScene(const std::string& name, const nlohmann::json& objects,
                           const nlohmann::json& sections = nlohmann::json::object());

    App& Boot();
    /// Frames until the condition holds; false after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Trace events of a kind (and name) seen so far.
    int EventCount(const std::string& kind, const std::string& name = "") const;
    std::string ActiveScene() const;

    std::string m_Root;
};

}  // namespace pc::test
