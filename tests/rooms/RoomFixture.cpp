#include "rooms/RoomFixture.h"

#include <cstdint>
#include <utility>

#include "core/ContentNames.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Document.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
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
    Random::Seed(1);

    WriteApp();
    for (const char* s : {names::sound::WaterDown, names::sound::WoodHit, names::sound::GrassDown, "touch_blinking"})
        WriteSound(s, 0.4);
    WriteSound(names::sound::ShakeLoop, 0.8);
    for (const char* t : names::kTemplates)
        if (*t) WriteTemplateBundle(t, {{"name", t}});
}

void RoomFixture::TearDown() {
    Engine::Get().ResetForTests();
    m_Docs.clear();
    GameFixture::TearDown();
}

std::vector<GameObject*> RoomFixture::Spawn(const json& objects, const json& sections) {
    json root = {{"objects", objects}};
    if (sections.is_object())
        for (auto it = sections.begin(); it != sections.end(); ++it) root[it.key()] = it.value();
    auto doc = Document::Parse(root.dump(), "room test");
    m_Docs.push_back(doc);
    std::vector<GameObject*> out;
    for (auto& built : Instantiator::Build(doc, doc->Root()["objects"]))
        out.push_back(World::Get().Active().AddRoot(std::move(built)));
    return out;
}

void RoomFixture::GivePicture(GameObject& go, float width, float height) {
    auto* renderer = go.GetComponent<SpriteRenderer>();
    if (!renderer) renderer = go.AddComponent<SpriteRenderer>();
    const int w = static_cast<int>(width * SpriteRenderer::PixelsPerUnit);
    const int h = static_cast<int>(height * SpriteRenderer::PixelsPerUnit);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
    renderer->SetTexture(Texture::FromPixels(w, h, pixels.data(), "test picture"));
}

int RoomFixture::Instances(const GameObject& parent, const std::string& name) {
    int n = 0;
    for (const auto& child : parent.Children())
        if (child->Name() == name && !child->IsDestroying()) ++n;
    return n;
}

}  // namespace pc::test
