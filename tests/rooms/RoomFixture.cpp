/*
 * Prepares what the room tests share: a content folder and settings in a temporary root, a fixed
 * random seed, and stand-by sounds and template bundles. Derived fixtures call SetUp first and
 * then usually SpawnRoom, which lays out camera, controller, two pages and prince and fills in the
 * members that the other helpers and the tests use.
 */
#include "rooms/RoomFixture.h"

#include "core/ContentNames.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SettingsStore.h"
#include "platform/time/Random.h"

namespace pc::test {
using nlohmann::json;

void RoomFixture::SetUp() {
    EngineFixture::SetUp();
    InstallGameSystems(true);
    m_SoundLevel = 1500;
    OpenContent(TempRoot("pc-rooms-"));
    SettingsStore::Get().Open(m_Root + "/data");
    // A fixed seed gives the same sequence of draws on each run.
    Random::Seed(1);

    WriteApp();
    for (const char* s : {names::sound::WaterDown, names::sound::WoodHit, names::sound::GrassDown, "touch_blinking"})
        WriteSound(s, 0.4);
    WriteSound(names::sound::ShakeLoop, 0.8);
    // Good bundles are there from the start, so a test that wants one missing or damaged spoils it
    // afterwards.
    for (const char* t : names::kTemplates)
        if (*t) WriteTemplateBundle(t, {{"name", t}});
}

std::vector<GameObject*> RoomFixture::SpawnRoom(const std::string& controller, float pageWidth, const json& prince,
                                                const json& more, const json& sections) {
    // A copy, so the caller's document stays as it was. Name and tag are set here whatever it
    // held, because the controller looks him up as "/Prince".
    json princeObject = prince;
    princeObject["name"] = "Prince";
    princeObject["tag"] = "Prince";
    json objects = json::array(
        {{{"name", "Main Camera"},
          {"tag", "MainCamera"},
          {"position", {0, 0, -10}},
          {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 7.68}}})}},
         {{"name", controller},
          {"components",
           json::array(
               {{{"type", controller}, {"m_Prince", "/Prince"}, {"m_Page1", "/Page1"}, {"m_Page2", "/Page2"}}})}},
         {{"name", "Page1"}},
         {{"name", "Page2"}, {"position", {pageWidth, 0}}},
         princeObject});
    // Added after the five fixed objects, so the camera stays at index 0 and the prince at 4, and
    // the caller's own roots start at 5.
    for (const json& o : more) objects.push_back(o);
    std::vector<GameObject*> roots = Spawn(objects, sections);
    m_Camera = roots[0];
    m_PrinceGo = roots[4];
    return roots;
}

json RoomFixture::StandingPrince(const std::string& type, const std::string& animatorController) {
    json components = json::array({{{"type", "SpriteRenderer"}}});
    if (!animatorController.empty()) components.push_back({{"type", "Animator"}, {"controller", animatorController}});
    components.push_back({{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}});
    // A trigger, unlike the solid body of the kitchen prince.
    components.push_back({{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1.6, 4.6}}});
    components.push_back({{"type", type}});
    return {{"components", components}};
}

void RoomFixture::LookAt(float x) {
    // Needs SpawnRoom to have run, since that sets m_Camera. Height and depth are the ones it was
    // spawned with, so only x changes.
    m_Camera->SetPosition({x, 0, -10});
    Frames(1);
}

int RoomFixture::Instances(const GameObject& parent, const std::string& name) {
    int n = 0;
    for (const auto& child : parent.Children())
        if (child->Name() == name && !child->IsDestroying()) ++n;
    return n;
}

}  // namespace pc::test
