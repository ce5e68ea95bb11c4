/*
 * Gives each test a temporary content folder and puts the engine's process-wide services into a
 * known state around it. SetUp resets those services, points them at the folder and writes the
 * default App template, loading scene and sounds; TearDown resets them again before deleting the
 * folder. The Write helpers all end in WriteFile, which places JSON or WAV bytes under m_Root.
 * Tests write their content, call Boot, and then step frames with RunUntil and read the trace
 * through EventCount.
 */
#include "core/CoreFixture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "core/App.h"
#include "core/LaunchOptions.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/net/Downloader.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ActivityBridge.h"
#include "platform/services/Analytics.h"
#include "platform/services/AppFacts.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/StoreReview.h"
#include "platform/services/Trace.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UICamera.h"

namespace pc::test {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The static flag lasts for the whole process, so the downloads callback is not added again for
// every test. The bare Get calls are made for their effect of bringing the singletons up, in this
// order; their results are dropped.
void InstallSystemsOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SceneManager::Get();
    Input::Get();
    UICamera::Get();
    AnimatorSystem::Get();
    TweenSystem::Get();
    Renderer::Get();
    AudioSystem::Get();
    Engine::Get().AddSystem(Phase::BeginFrame, "downloads", [] { Downloader::Get().Poll(); });
}

// Writes the lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00. The count
// must not exceed 4, because shifting a 32-bit value by 32 or more is undefined.
void PutLE(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}

}  // namespace

void CoreFixture::SetUp() {
    EngineFixture::SetUp();
    InstallSystemsOnce();
    std::random_device rd;
    // The random suffix keeps test processes that run at the same time from sharing a folder,
    // which matters because TearDown deletes it whole.
    m_Root = (fs::temp_directory_path() / ("pc-core-" + std::to_string(rd()))).string();
    fs::create_directories(m_Root + "/streaming");
    fs::create_directories(m_Root + "/build");
    fs::create_directories(m_Root + "/resources/Audios");
    ContentPaths::SetRoot(m_Root);
    AppFacts::ResetForTests();
    AppFacts::SetDataFolder(m_Root + "/data");
    SettingsStore::Get().Open(m_Root + "/data");
    StoreReview::ResetForTests();
    ActivityBridge::ResetForTests();
    Analytics::SetFailForTests(false);
    Resources::ClearCache();
    AudioSystem::Get().Reset();
    Input::Get().Reset();
    Downloader::Get().SetCacheDir(m_Root + "/data/cache");
    // Current returns a reference, so this assignment replaces the shared options in place and
    // drops what an earlier test set.
    LaunchOptions::Current() = LaunchOptions{};

    // These are defaults. A test that needs other App fields calls WriteApp again before Boot and
    // overwrites the file.
    WriteApp();
    WriteBuiltInScene("Loading", json::array({{{"name", "Loading"}, {"components", json::array({{{"type", "MS_Loading"}}})}}}));
    for (const char* s : {"loading", "button_press", "index_play", "tessarin_idea", "tessarin_aha", "tessarin_water",
                          "tessarin_new_brand", "tessarin_end"})
        WriteSound(s, 0.5);
    WriteSound("index_loop", 1.0);
}

void CoreFixture::TearDown() {
    // The engine, audio and cached resources are reset while the folder still exists, and the base
    // fixture is torn down last, the reverse of SetUp.
    Engine::Get().ResetForTests();
    AudioSystem::Get().Reset();
    Resources::ClearCache();
    Time::SetTimeScale(1);
    LaunchOptions::Current() = LaunchOptions{};
    AppFacts::ResetForTests();
    Downloader::Get().SetCacheDir("");
    // With an error code, remove_all reports failure instead of throwing, so a file that cannot be
    // deleted does not fail the test.
    std::error_code ec;
    fs::remove_all(m_Root, ec);
    EngineFixture::TearDown();
}

void CoreFixture::WriteFile(const std::string& relative, const std::string& text) {
    fs::path p = fs::path(m_Root) / relative;
    fs::create_directories(p.parent_path());
    // Binary mode matters for the WAV data, since text mode on Windows would expand each 0x0A
    // byte. The temporary stream closes at the end of the statement, so the file is complete on
    // return.
    std::ofstream(p, std::ios::binary) << text;
}

void CoreFixture::WriteSound(const std::string& name, double seconds) {
    const std::uint32_t rate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> wav;
    // Copies exactly four characters without the terminator, which is why "fmt " needs its
    // trailing space.
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own field and the tag before it: 36 remaining header bytes plus
    // two bytes per sample. For 0.5 s that is 22050 samples, 44100 data bytes and a size of 44136.
    PutLE(wav, 36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, rate, 4);
    PutLE(wav, rate * 2, 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    tag("data");
    PutLE(wav, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // A quiet tone of about 351 Hz (0.05 × 44100 / 2π), with a peak near 2000 out of 32767.
        auto v = static_cast<std::int16_t>(2000 * std::sin(i * 0.05));
        // Going through the unsigned type keeps the two's complement bits of negative samples: -1
        // becomes 0xFFFF and is written as FF FF.
        PutLE(wav, static_cast<std::uint16_t>(v), 2);
    }
    WriteFile("resources/Audios/" + name + ".wav", std::string(wav.begin(), wav.end()));
}

void CoreFixture::WriteApp(const json& appFields, const json& extraChildren, bool withData) {
    json app = {{"type", "App"}, {"_ExportType", "GoogleFree"}, {"_Debug", true}};
    // Given fields replace defaults of the same key and add new ones; the other defaults stay.
    for (auto it = appFields.begin(); it != appFields.end(); ++it) app[it.key()] = it.value();
    json children = json::array();
    if (withData) children.push_back({{"name", "MgrData"}, {"components", json::array({{{"type", "MgrData"}}})}});
    for (const auto& c : extraChildren) children.push_back(c);
    json doc = {{"object", {{"name", "App"}, {"components", json::array({app})}, {"children", children}}}};
    WriteFile("resources/App.json", doc.dump());
    // Without this, an App.json rewritten during a test could be answered from the copy cached
    // earlier.
    Resources::ClearCache();
}

void CoreFixture::WriteSceneBundle(const std::string& scene, const json& objects, const json& sections) {
    json doc = {{"format", 1}, {"scene", scene}, {"objects", objects}};
    // Sections are merged last, so one named "objects" or "scene" would replace the value set
    // above.
    for (auto it = sections.begin(); it != sections.end(); ++it) doc[it.key()] = it.value();
    WriteFile("streaming/" + scene + ".unity3d", doc.dump());
}

void CoreFixture::WriteTemplateBundle(const std::string& name, const json& object) {
    // The asset key equals the file name, so one name serves for both the bundle and the template
    // in it.
    json doc = {{"format", 1}, {"assets", {{name, object}}}};
    WriteFile("streaming/" + name + ".unity3d", doc.dump());
}

void CoreFixture::WriteBuiltInScene(const std::string& name, const json& objects, const json& sections) {
    json doc = {{"format", 1}, {"scene", name}, {"objects", objects}};
    for (auto it = sections.begin(); it != sections.end(); ++it) doc[it.key()] = it.value();
    WriteFile("build/" + name + ".json", doc.dump());
}

App& CoreFixture::Boot() { return App::Instance(); }

bool CoreFixture::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Time is counted in frames at 60 per second, rounded to the nearest: 5 s is 300 frames. The
    // condition is tested before each frame and once after the last, so even 0 seconds tests it
    // once.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

int CoreFixture::EventCount(const std::string& kind, const std::string& name) const {
    int n = 0;
    for (const auto& e : Trace::Get().Events())
        if (e.value("event", "") == kind && (name.empty() || e.value("name", "") == name)) ++n;
    // An empty name counts all events of the kind. The defaults passed to value keep an event that
    // lacks a field from throwing.
    return n;
}

std::string CoreFixture::ActiveScene() const { return SceneManager::Get().ActiveSceneName(); }

}  // namespace pc::test
