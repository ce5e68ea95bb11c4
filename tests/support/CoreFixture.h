#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace pc {
class App;
}

namespace pc::test {

/// An engine with the game's systems and a small content folder of its own: the App template,
/// the built-in "Loading" scene, a few short sounds (the title's, the loading jingle and
/// "button_press") and whatever bundles a test writes. Folders whose tests start the App build
/// their fixtures on it.
class CoreFixture : public GameFixture {
protected:
    void SetUp() override;

    /// streaming/<scene>.unity3d holding a scene of these objects; `sections` adds "clips",
    /// "controllers" and the like.
    void WriteSceneBundle(const std::string& scene, const nlohmann::json& objects,
                          const nlohmann::json& sections = nlohmann::json::object());

    App& Boot();
};

}  // namespace pc::test
