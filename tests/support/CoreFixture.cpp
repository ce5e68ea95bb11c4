/*
 * Prepares an engine and a minimal content folder that the App can start from. SetUp resets the
 * engine, opens a fresh folder and fills it; a test then adds its own bundles with
 * WriteSceneBundle and calls Boot for the App. Cleaning up is left to the inherited TearDown.
 */
#include "support/CoreFixture.h"

#include "core/App.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ActivityBridge.h"
#include "platform/services/Analytics.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/StoreReview.h"

namespace pc::test {
using nlohmann::json;

void CoreFixture::SetUp() {
    EngineFixture::SetUp();
    InstallGameSystems(false);
    // Set before the WriteSound calls below, which read it for their amplitude.
    m_SoundLevel = 2000;
    // Sets m_Root, which the settings path and the file writers below build on, so it has to come
    // before them.
    OpenContent(TempRoot("pc-core-"));
    SettingsStore::Get().Open(m_Root + "/data");
    StoreReview::ResetForTests();
    ActivityBridge::ResetForTests();
    Analytics::SetFailForTests(false);

    WriteApp();
    WriteLoadingScene();
    for (const char* s : {"loading", "button_press", "index_play", "tessarin_idea", "tessarin_aha", "tessarin_water",
                          "tessarin_new_brand", "tessarin_end"})
        WriteSound(s, 0.5);
    WriteSound("index_loop", 1.0);
}

void CoreFixture::WriteSceneBundle(const std::string& scene, const json& objects, const json& sections) {
    json doc = {{"format", 1}, {"scene", scene}, {"objects", objects}};
    // A section is copied in under its own key, so one called "objects" would replace the objects
    // given.
    for (auto it = sections.begin(); it != sections.end(); ++it) doc[it.key()] = it.value();
    WriteFile("streaming/" + scene + ".unity3d", doc.dump());
}

App& CoreFixture::Boot() { return App::Instance(); }

}  // namespace pc::test
