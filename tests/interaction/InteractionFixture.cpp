/*
 * Gives each interaction test a fresh content folder, generated pictures and sounds, and scenes
 * described in JSON. SetUp prepares the content and the screen; a test then opens a scene, where
 * OpenRoom adds the camera and the prince and hands over to OpenScene, which wraps everything in
 * an in-memory bundle and loads it. Touch helpers inject input and run a frame, and SoundCount
 * reads the outcome from the trace. Static state shared between tests is cleared on the way in,
 * and most of it again on the way out.
 */
#include "InteractionFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "core/ContentNames.h"
#include "interaction/ActionButton.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Trace.h"
#include "platform/ui/Atlas.h"

namespace pc {

std::vector<std::string> ProbeProp::s_Log;

// Makes the type and its method known by name, which the "ProbeProp" entry written by PropObject
// relies on.
PC_REGISTER(ProbeProp) { r.Method("ActionBegin", &ProbeProp::ActionBegin); }

void ProbeProp::ActionBegin() { s_Log.push_back("ActionBegin:" + Owner().Name()); }

namespace test {
namespace fs = std::filesystem;
using nlohmann::json;

void InteractionFixture::SetUp() {
    EngineFixture::SetUp();
    InstallGameSystems(true);
    m_SoundRate = 22050;
    // Kept after the run, one folder a test, to look into when a test fails.
    m_KeepContent = true;
    // Only the test's name goes into the path, not its suite's, so names must differ between
    // suites using this fixture. A parameterized name contains a slash, such as "Name/0", and
    // simply becomes a nested folder.
    const fs::path root =
        fs::path(PC_BINARY_DIR) / "test-interaction" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    OpenContent(root.string());
    fs::create_directories(root / "art");
    Analytics::SetFailForTests(false);
    TextureCache::Get().Clear();
    Atlas::Forget();
    // A failed ASSERT leaves SetUp at once; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(Renderer::Get().InitHeadless(1024, 768));
    ActionButton::InitNum = 0;
    ActionButton::OnAction().Clear();
    ProbeProp::s_Log.clear();

    WriteApp();
    WriteLoadingScene();
    json select = {{"format", 1}, {"scene", "select"}, {"objects", json::array({{{"name", "Map"}}})}};
    WriteFile("streaming/select.unity3d", select.dump());
    for (const char* s : names::kSounds)
        if (*s) WriteSound(s, 0.2);
    for (const char* s : names::kPlannedSounds)
        if (*s) WriteSound(s, 0.2);
    for (const char* a : {"fx/prince", "fx/icon", "fx/prop", "fx/door", "fx/food", "fx/box", "fx/boxopen", "ui/button"})
        MakeArt(a, 50, 50);
    // Out of order on purpose: the frame list sorts them.
    for (const char* f : {"blink_03", "blink_01", "blink_05", "blink_02", "blink_04"})
        MakeArt(std::string("frames/") + f, 20, 20);
}

// The engine is reset first, while the bundle and the caches still exist. The button counter and
// handlers are cleared after it, so nothing the reset changes in them reaches the next test. The
// screen goes back to 1024 x 768 because tests may have chosen another shape.
void InteractionFixture::TearDown() {
    Engine::Get().ResetForTests();
    ActionButton::InitNum = 0;
    ActionButton::OnAction().Clear();
    m_Bundle.reset();
    AssetBundle::UnloadAll(false);
    TextureCache::Get().Clear();
    Atlas::Forget();
    Renderer::Get().InitHeadless(1024, 768);
    GameFixture::TearDown();
}

// Needs the content folder opened first, as m_Root is its base. A name may hold folders:
// "fx/prince" creates art/fx. A failed ASSERT ends only this helper, not the calling test.
void InteractionFixture::MakeArt(const std::string& name, int w, int h) {
    fs::path p = fs::path(m_Root) / "art" / (name + ".png");
    fs::create_directories(p.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s, p.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Each scene gets the same two clips, "idle" and "exit", so controllers passed in can refer to
// those names. m_Bundle holds the bundle beyond this call, until another scene is opened or
// TearDown runs. A null bundle returns false without trying to load.
bool InteractionFixture::OpenScene(const std::string& scene, const json& objects, const json& controllers) {
    json clips = {{"idle", {{"length", 1}, {"loop", true}}}, {"exit", {{"length", 0.5}}}};
    json doc = {{"format", 1}, {"scene", scene}, {"objects", objects}, {"clips", clips}, {"controllers", controllers}};
    m_Bundle = AssetBundle::FromBytes(doc.dump(), scene + ".unity3d");
    return m_Bundle && SceneManager::Get().LoadSceneNow(scene);
}

bool InteractionFixture::OpenRoom(float princeX, json objects, const std::string& princeType, json controllers) {
    json all = json::array({MainCameraObject(), PrinceObject(princeX, princeType)});
    for (auto& o : objects) all.push_back(o);
    return OpenScene("room", all, controllers);
}

bool InteractionFixture::LoadPlayground() {
    m_Bundle = AssetBundle::FromFile(std::string(PC_SOURCE_DIR) + "/tests/interaction/fixtures/playground.unity3d");
    return m_Bundle && SceneManager::Get().LoadSceneNow("playground");
}

json InteractionFixture::MainCameraObject() {
    // Size 5 shows 10 units over the height, so on the 768-pixel screen one unit is 76.8 pixels.
    // One-element lists are spelled json::array because nlohmann reads a brace list of
    // string-first pairs as an object.
    return {{"name", "Main Camera"},
            {"tag", "MainCamera"},
            {"position", {0, 0, -10}},
            {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 5}}})}};
}

// The type is replaceable, so a test can put its own prince class on the same body. The reach is
// centred at y -1.5 and covers -3 to 0. A prop's icon trigger, centred at -0.7, covers -1.1 to
// -0.3, so it lies wholly within that height and only the distance in x decides whether they meet.
json InteractionFixture::PrinceObject(float x, const std::string& type) {
    return {{"name", "Prince"},
            {"tag", "Prince"},
            {"position", {x, -2}},
            {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/prince"}},
                                        {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                        {{"type", "BoxCollider2D"}, {"size", {1, 2}}},
                                        {{"type", "Animator"}, {"controller", "prince"}},
                                        {{"type", type}}})},
            {"children",
             json::array({{{"name", "Reach"},
                           {"tag", "Action Range"},
                           {"position", {0, 0.5}},
                           {"components",
                            json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {3, 3}}}})}}})}};
}

json InteractionFixture::PropObject(const std::string& name, float x, const std::string& action, json extraComponents) {
    json components = json::array({{{"type", "SpriteRenderer"}, {"sprite", "fx/prop"}}, {{"type", "ProbeProp"}}});
    for (auto& c : extraComponents) components.push_back(c);
    json button = {
        {"name", "Button"},
        {"tag", "Prop"},
        {"position", {0, 1.3}},
        {"components",
         json::array(
             {{{"type", "SpriteRenderer"}, {"sprite", "fx/icon"}, {"sortingOrder", 50}, {"color", {1, 1, 1, 0}}},
              {{"type", "TweenScale"}},
              {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.8, 0.8}}},
              {{"type", "ActionButton"}, {"m_ActionType", action}}})}};
    return {{"name", name}, {"position", {x, -2}}, {"components", components}, {"children", json::array({button})}};
}

// The clip names must match those OpenScene writes. "Walk" shares the looping idle clip, while
// "Exit" plays the half-second one.
json InteractionFixture::PrinceControllers() {
    return {{"prince",
             {{"parameters", json::array({{{"name", "Walk"}, {"type", "bool"}}})},
              {"default", "Idle"},
              {"states", json::array({{{"name", "Idle"}, {"clip", "idle"}},
                                      {{"name", "Walk"}, {"clip", "idle"}},
                                      {{"name", "Exit"}, {"clip", "exit"}}})}}}};
}

// Without a main camera this gives a default Vector2 instead of failing, so open a scene before
// aiming a touch.
Vector2 InteractionFixture::ScreenOf(Vector3 world) const {
    const Camera* main = Camera::Main();
    if (!main) return {};
    Vector3 s = main->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector2 InteractionFixture::ScreenOf(const GameObject* go) const { return go ? ScreenOf(go->Position()) : Vector2{}; }

void InteractionFixture::Down(Vector2 screen, int finger) {
    Input::Get().Inject(finger, TouchPhase::Began, screen);
    Frames(1);
}

void InteractionFixture::Move(Vector2 screen, int finger) {
    Input::Get().Inject(finger, TouchPhase::Moved, screen);
    Frames(1);
}

void InteractionFixture::Up(Vector2 screen, int finger) {
    Input::Get().Inject(finger, TouchPhase::Ended, screen);
    Frames(1);
}

// Press and release fall in separate frames, so a tap moves the game on by two.
void InteractionFixture::Tap(Vector2 screen, int finger) {
    Down(screen, finger);
    Up(screen, finger);
}

// Counts over all events the trace holds; compare two readings to see what one action added.
// Missing fields read as empty, so a sound event without "op" counts too.
int InteractionFixture::SoundCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : Trace::Get().Events())
        if (e.value("event", "") == "sound" && e.value("name", "") == name && e.value("op", "") != "stop") ++n;
    return n;
}

}  // namespace test
}  // namespace pc
