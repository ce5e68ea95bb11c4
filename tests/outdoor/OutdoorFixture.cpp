/*
 * Builds the scene the outdoor tests share, in a fixed order: engine and game systems first, then
 * a temporary content folder with settings, sounds and template bundles, and the scene objects
 * last. The content is on disk before anything is spawned, so components that start in the first
 * frame can already load it. The three pointers the tests use are found by name once the spawn is
 * done.
 */
#include "outdoor/OutdoorFixture.h"

#include "core/ContentNames.h"
#include "interaction/Prince.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SettingsStore.h"
#include "platform/time/Random.h"

namespace pc::test {
using nlohmann::json;

void OutdoorFixture::SetUp() {
    EngineFixture::SetUp();
    InstallGameSystems(true);
    PhysicsWorld::Get().ResetForTests();
    OpenContent(TempRoot("pc-outdoor-"));
    SettingsStore::Get().Open(m_Root + "/data");
    // The fixed seed makes the random choices of a test repeat from run to run.
    Random::Seed(1);
    WriteApp();
    for (const char* s : names::kSounds)
        if (*s) WriteSound(s, 0.4);
    // These three get longer sounds than the 0.4 s of the general pass.
    WriteSound(names::sound::MouseLoop, 0.8);
    WriteSound(names::sound::HorsewalkLoop, 0.8);
    WriteSound(names::sound::BirdsForestLoop, 2);
    for (const char* t : names::kTemplates)
        if (*t) WriteTemplateBundle(t, {{"name", t}});

    // The second tile of each layer starts at 49, one tile width to the right of the first.
    Spawn(json::parse(R"([
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 7.68}]},
        {"name": "MS_ARC", "components": [{"type": "MS_ARC", "m_Prince": "/Prince", "m_BG": {
            "m_BgNear1": "/Near1", "m_BgNear2": "/Near2", "m_BgMid1": "/Mid1", "m_BgMid2": "/Mid2",
            "m_BgFar1": "/Far1", "m_BgFar2": "/Far2"}}]},
        {"name": "Near1"}, {"name": "Near2", "position": [49, 0]},
        {"name": "Mid1"}, {"name": "Mid2", "position": [49, 0]},
        {"name": "Far1"}, {"name": "Far2", "position": [49, 0]},
        {"name": "Prince", "tag": "Prince", "components": [
            {"type": "SpriteRenderer"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "isTrigger": true, "size": [1.6, 4.6]}, {"type": "ARC_Prince"}]}
    ])"));
    m_Camera = GameObject::Find("Main Camera");
    m_PrinceGo = GameObject::Find("Prince");
    Frames(1);
    m_Prince = m_PrinceGo->GetComponent<Prince>();
}

void OutdoorFixture::LookAt(float x) {
    // Only x changes; z stays at -10, where the scene placed the camera.
    m_Camera->SetPosition({x, 0, -10});
    Frames(1);
}

}  // namespace pc::test
