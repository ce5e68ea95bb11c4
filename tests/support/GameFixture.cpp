/*
 * Sets up the game's systems and a temporary content folder, and offers the means to fill that
 * folder, spawn objects and step the engine. A derived fixture calls InstallGameSystems and
 * OpenContent from its own SetUp; the Write methods put files under m_Root, so they come after
 * OpenContent. Spawn skips the folder and builds objects straight from JSON, while RunUntil and
 * EventCount observe what the running game does. TearDown undoes the shared state, since the
 * systems are singletons that outlive a test.
 */
#include "support/GameFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "core/LaunchOptions.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/net/Downloader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Document.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Trace.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UICamera.h"

namespace pc::test {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Appends the low byte first, as WAV headers need: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLE(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

void GameFixture::InstallGameSystems(bool withGestures) {
    // The flag lasts for the whole process, so the first call decides about gestures and later
    // calls change nothing. Without it a second fixture would add the "downloads" system again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    SceneManager::Get();
    Input::Get();
    if (withGestures) Gestures::Get();
    UICamera::Get();
    PhysicsWorld::Get();
    AnimatorSystem::Get();
    TweenSystem::Get();
    Renderer::Get();
    AudioSystem::Get();
    // Bundles and templates come through the downloader (file:// in tests), as in the game.
    Engine::Get().AddSystem(Phase::BeginFrame, "downloads", [] { Downloader::Get().Poll(); });
}

std::string GameFixture::TempRoot(const std::string& prefix) {
    std::random_device rd;
    return (fs::temp_directory_path() / (prefix + std::to_string(rd()))).string();
}

void GameFixture::OpenContent(const std::string& root) {
    m_Root = root;
    fs::create_directories(m_Root + "/streaming");
    fs::create_directories(m_Root + "/build");
    fs::create_directories(m_Root + "/resources/Audios");
    ContentPaths::SetRoot(m_Root);
    AppFacts::ResetForTests();
    // Set after the reset, so that this folder is the one in force.
    AppFacts::SetDataFolder(m_Root + "/data");
    Resources::ClearCache();
    AudioSystem::Get().Reset();
    Input::Get().Reset();
    Downloader::Get().SetCacheDir(m_Root + "/data/cache");
    LaunchOptions::Current() = LaunchOptions{};
}

void GameFixture::TearDown() {
    Engine::Get().ResetForTests();
    // Released only after the engine reset, so the documents behind spawned objects outlive it.
    m_Docs.clear();
    Resources::ClearCache();
    Time::SetTimeScale(1);
    LaunchOptions::Current() = LaunchOptions{};
    AppFacts::ResetForTests();
    Downloader::Get().SetCacheDir("");
    // m_Root is empty when OpenContent never ran, and then there is nothing to delete. The error
    // code keeps a failed removal from throwing out of TearDown.
    if (!m_KeepContent && !m_Root.empty()) {
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }
    EngineFixture::TearDown();
}

void GameFixture::WriteFile(const std::string& relative, const std::string& text) {
    fs::path p = fs::path(m_Root) / relative;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the caller goes on. An existing file is replaced.
    std::ofstream(p, std::ios::binary) << text;
}

void GameFixture::WriteSound(const std::string& name, double seconds) {
    const std::uint32_t rate = m_SoundRate;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string wav = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 36 for the rest of the header plus 2 bytes a
    // frame. Half a second at 44100 Hz is 22050 frames, 44100 data bytes and a size of 44136.
    PutLE(wav, 36 + frames * 2, 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, rate, 4);
    // Bytes per second, then bytes per frame, then bits per sample; all three follow from 16-bit
    // mono and must change together.
    PutLE(wav, rate * 2, 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    wav += "data";
    PutLE(wav, frames * 2, 4);
    // The phase moves 0.05 radians a sample, so the pitch depends on the rate: about 351 Hz at
    // 44100. m_SoundLevel is the peak and has to fit in 16 bits.
    for (std::uint32_t i = 0; i < frames; ++i)
        PutLE(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(m_SoundLevel * std::sin(i * 0.05))), 2);
    WriteFile("resources/Audios/" + name + ".wav", wav);
}

void GameFixture::WriteApp(const json& appFields, const json& extraChildren, bool withData) {
    json app = {{"type", "App"}, {"_ExportType", "GoogleFree"}, {"_Debug", true}};
    // Fields given by the caller win over the defaults: passing "_Debug" as false leaves the other
    // two as they are.
    for (auto it = appFields.begin(); it != appFields.end(); ++it) app[it.key()] = it.value();
    json children = json::array();
    if (withData) children.push_back({{"name", "MgrData"}, {"components", json::array({{{"type", "MgrData"}}})}});
    for (const auto& c : extraChildren) children.push_back(c);
    // json::array is spelled out because bare braces around a single element are ambiguous to the
    // JSON library.
    json doc = {{"object", {{"name", "App"}, {"components", json::array({app})}, {"children", children}}}};
    WriteFile("resources/App.json", doc.dump());
    // A test may call this again after an earlier load; dropping the cache makes the next load
    // read the new file.
    Resources::ClearCache();
}

void GameFixture::WriteBuiltInScene(const std::string& name, const json& objects, const json& sections) {
    json doc = {{"format", 1}, {"scene", name}, {"objects", objects}};
    for (auto it = sections.begin(); it != sections.end(); ++it) doc[it.key()] = it.value();
    WriteFile("build/" + name + ".json", doc.dump());
}

void GameFixture::WriteLoadingScene() {
    WriteBuiltInScene("Loading",
                      json::array({{{"name", "Loading"}, {"components", json::array({{{"type", "MS_Loading"}}})}}}));
}

void GameFixture::WriteTemplateBundle(const std::string& name, const json& object) {
    // The inner braces make one key and value, so "assets" is an object with the template under
    // its name.
    json doc = {{"format", 1}, {"assets", {{name, object}}}};
    WriteFile("streaming/" + name + ".unity3d", doc.dump());
}

std::vector<GameObject*> GameFixture::Spawn(const json& objects, const json& sections) {
    json root = {{"objects", objects}};
    // The default argument is a null value, not an empty object, and adds nothing.
    if (sections.is_object())
        for (auto it = sections.begin(); it != sections.end(); ++it) root[it.key()] = it.value();
    auto doc = Document::Parse(root.dump(), "test scene");
    // Keeps a shared reference for the rest of the test.
    m_Docs.push_back(doc);
    std::vector<GameObject*> out;
    // The scene takes ownership of each built object; the returned pointers only observe and are
    // good for as long as the scene keeps the object.
    for (auto& built : Instantiator::Build(doc, doc->Root()["objects"]))
        out.push_back(World::Get().Active().AddRoot(std::move(built)));
    return out;
}

void GameFixture::GivePicture(GameObject& go, float width, float height) {
    auto* renderer = go.GetComponent<SpriteRenderer>();
    if (!renderer) renderer = go.AddComponent<SpriteRenderer>();
    // World units become whole pixels, with any fraction cut off. Four bytes of 255 a pixel make
    // the picture opaque white.
    const int w = static_cast<int>(width * SpriteRenderer::PixelsPerUnit);
    const int h = static_cast<int>(height * SpriteRenderer::PixelsPerUnit);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
    renderer->SetTexture(Texture::FromPixels(w, h, pixels.data(), "test picture"));
}

bool GameFixture::RunUntil(const std::function<bool()>& condition, double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame. One second allows 60 frames and 61 tests; zero seconds tests once.
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

int GameFixture::EventCount(const std::string& kind, const std::string& name) const {
    int n = 0;
    // An empty name counts every event of the kind. A missing field reads as "" and does not
    // throw.
    for (const auto& e : Trace::Get().Events())
        if (e.value("event", "") == kind && (name.empty() || e.value("name", "") == name)) ++n;
    return n;
}

std::string GameFixture::ActiveScene() const { return SceneManager::Get().ActiveSceneName(); }

}  // namespace pc::test
