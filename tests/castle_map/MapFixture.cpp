/*
 * Writes a small castle map as JSON into a temporary content folder, opens it through the real
 * scene loader and gives tests handles on the result. The builder functions refer to objects by
 * scene path, so names in one builder must match the paths in another. SetUp prepares the folder
 * and services, WriteMap stores the scene, and OpenMap loads it and runs a frame. The lookup and
 * touch helpers work on that loaded map, so they are of use only after OpenMap.
 */
#include "castle_map/MapFixture.h"

#include "castle_map/MS_SEL.h"
#include "castle_map/Rope.h"
#include "castle_map/SEL_Prince.h"
#include "core/App.h"
#include "core/MgrAudio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/ActivityBridge.h"
#include "platform/services/Analytics.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/StoreReview.h"

namespace pc::test {
using nlohmann::json;

namespace {

// The animator path points at the "Anim" child that Spot adds, so `animated` must have the same
// value in both calls for a given spot. Without an animation the reference is an explicit null.
json Plot(const std::string& spot, bool animated) {
    return {{"m_Animator", animated ? json("/Map/" + spot + "/Anim") : json(nullptr)}, {"m_Transform", "/Map/" + spot}};
}

json Spot(const std::string& name, float x, float y, bool animated) {
    json o = {{"name", name}, {"position", {x, y}}};
    // json::array forces a list here; nlohmann would otherwise read a braced list of name and
    // value pairs as an object.
    if (animated)
        o["children"] = json::array(
            {{{"name", "Anim"}, {"components", json::array({{{"type", "Animator"}, {"controller", "plot"}}})}}});
    return o;
}

// The trigger is 4 wide and centred on the door, so the stable door at x 2 covers x 0 to 4. The
// button hangs 4.5 above with a collider of its own for taps. Its pulse is written disabled, so it
// runs only once something enables it at run time.
json Door(const std::string& name, const std::string& type, float x, float y) {
    return {{"name", name},
            {"position", {x, y}},
            {"components", json::array({{{"type", "SEL_Button"},
                                         {"m_ButtonType", type},
                                         {"m_Button", "/Map/" + name + "/Button"},
                                         {"m_Trigger", "/Map/" + name + "/Trigger"}}})},
            {"children",
             json::array(
                 {{{"name", "Trigger"},
                   {"components", json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {4, 6}}}})}},
                  {{"name", "Button"},
                   {"position", {0, 4.5}},
                   {"components", json::array({{{"type", "SpriteRenderer"}},
                                               {{"type", "BoxCollider2D"}, {"size", {4, 4}}},
                                               {{"type", "TweenScale"},
                                                {"enabled", false},
                                                {"from", {0.9, 0.9, 1}},
                                                {"to", {1.1, 1.1, 1}},
                                                {"style", "PingPong"},
                                                {"duration", 0.6}}})}}})}};
}

// The two floors lie at heights -17.4 and -2.4, and the prince, spots, doors and basket curves
// repeat these numbers. Moving a floor means changing them together, along with the expected
// positions in the tests.
json MapObjects() {
    json prince = {{"name", "Prince"},
                   {"tag", "Prince"},
                   {"position", {0, -17.4}},
                   {"scale", {2, 2, 1}},
                   {"components",
                    json::array({{{"type", "SpriteRenderer"}},
                                 {{"type", "Animator"}, {"controller", "prince"}},
                                 {{"type", "BoxCollider2D"}, {"size", {1.6, 2.4}}},
                                 {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                 {{"type", "SEL_Prince"},
                                  {"m_FirstFloorLimit", {-40, 40}},
                                  {"m_SecondFloorLimit", {-25, 22}},
                                  {"m_SecondStartPos", {-25, -2.4}},
                                  {"m_Mask", "/Map/Mask"},
                                  {"m_PlotStairs", Plot("PlotStairs", true)},
                                  {"m_PlotRope",
                                   {{"m_Animator", "/Map/RopeLift/Basket"}, {"m_Transform", "/Map/RopeLift/Basket"}}},
                                  {"m_PlotStable", Plot("PlotStable", false)},
                                  {"m_PlotKitchen", Plot("PlotKitchen", false)},
                                  {"m_PlotArmour", Plot("PlotArmour", true)},
                                  {"m_PlotBedroom", Plot("PlotBedroom", true)},
                                  {"m_PlotArchery", Plot("PlotArchery", false)},
                                  {"m_PlotHunting", Plot("PlotHunting", false)},
                                  {"m_PlotStairsDown", Plot("PlotStairsDown", true)}}})}};
    // The lift stands at height 0, so the basket's local height is also its height in the map; the
    // basket curves can then use the floor heights directly.
    json map = {
        {"name", "Map"},
        {"components", json::array({{{"type", "SceneScale"}}})},
        {"children",
         json::array(
             {prince,
              {{"name", "Mask"}, {"components", json::array({{{"type", "SpriteRenderer"}}})}},
              Spot("PlotStairs", -12, -17.4f, true),
              Spot("PlotStairsDown", -26, -2.4f, true),
              Spot("PlotArmour", -14, -2.4f, true),
              Spot("PlotBedroom", 4, -2.4f, true),
              Spot("PlotStable", 2, -17.4f, false),
              Spot("PlotKitchen", 16, -17.4f, false),
              Spot("PlotArchery", -37, -17.4f, false),
              Spot("PlotHunting", 37, -17.4f, false),
              {{"name", "RopeLift"},
               {"position", {28, 0}},
               {"children",
                json::array({{{"name", "Basket"},
                              {"position", {0, -2.4}},
                              {"components", json::array({{{"type", "Rope"}},
                                                          {{"type", "Animator"}, {"controller", "basket"}}})}}})}},
              Door("StableDoor", "Stable", 2, -17.4f),
              Door("StairsDoor", "Stairs", -12, -17.4f),
              Door("KitchenDoor", "Kitchen", 16, -17.4f)})}};
    // The follow limits and the offset of 3 are the numbers behind the expected camera points in
    // the opening tests, and size 30 is where the opening zoom starts.
    return json::array(
        {{{"name", "Main Camera"},
          {"tag", "MainCamera"},
          {"position", {0, 0, -10}},
          {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 30}},
                                      {{"type", "CameraFollow"},
                                       {"m_Target", "/Map/Prince"},
                                       {"m_MinXAndY", {-29, -13}},
                                       {"m_MaxXAndY", {29, 13}},
                                       {"m_YOffset", 3}}})}},
         {{"name", "Controller"},
          {"components", json::array({{{"type", "MS_SEL"}, {"m_Prince", "/Map/Prince"}, {"m_SceneRoot", "/Map"}}})}},
         map});
}

// Clips and controllers cut down to what the map plays. The basket's states have no transitions,
// so code has to play them by name; up and down arrive at 2.9 s and hold until 3 s. The prince's
// Blink goes to Walk when that parameter is set and otherwise to Idle at the clip's end, while
// Enter has no way out by itself.
json MapSections() {
    return json::parse(R"({
      "clips": {
        "still": {"length": 1, "loop": true},
        "walk": {"length": 0.5, "loop": true},
        "blink": {"length": 0.2},
        "enter": {"length": 0.6},
        "plot_idle": {"length": 7},
        "basket_top": {"curves": [{"property": "position.y", "keys": [[0, -2.4]]}]},
        "basket_up": {"curves": [{"property": "position.y", "keys": [[0, -17.4], [2.9, -2.4], [3, -2.4]]}]},
        "basket_down": {"curves": [{"property": "position.y", "keys": [[0, -2.4], [2.9, -17.4], [3, -17.4]]}]},
        "basket_jiggle": {"curves": [{"property": "position.y", "keys": [[0, -2.4], [0.25, -2.8], [0.5, -2.4]]}]}
      },
      "controllers": {
        "prince": {
          "parameters": [{"name": "Walk", "type": "bool"}],
          "states": [{"name": "Idle", "clip": "still"}, {"name": "Walk", "clip": "walk"},
                     {"name": "Blink", "clip": "blink"}, {"name": "Enter", "clip": "enter"}],
          "default": "Idle",
          "transitions": [
            {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
            {"from": "Blink", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
            {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]},
            {"from": "Blink", "to": "Idle", "exitTime": 1}]
        },
        "plot": {"states": [{"name": "Idle", "clip": "plot_idle"}]},
        "basket": {
          "states": [{"name": "Top", "clip": "basket_top"}, {"name": "Up", "clip": "basket_up"},
                     {"name": "Down", "clip": "basket_down"}, {"name": "PreDown", "clip": "basket_jiggle"},
                     {"name": "UpAfter", "clip": "basket_jiggle"}],
          "default": "Top"
        }
      }
    })");
}

}  // namespace

// Order matters here: the content folder is opened before anything is written or the settings
// store is placed under its root. The static services are reset so that state from an earlier test
// in the same process does not carry over.
void MapFixture::SetUp() {
    EngineFixture::SetUp();
    InstallGameSystems(true);
    m_SoundRate = 22050;
    OpenContent(TempRoot("pc-map-"));
    SettingsStore::Get().Open(m_Root + "/data");
    StoreReview::ResetForTests();
    ActivityBridge::ResetForTests();
    Analytics::SetFailForTests(false);

    // Not a Google edition: the review request then only logs, and no store flow runs.
    WriteApp({{"_ExportType", "AmazonFree"}});
    WriteLoadingScene();
    WriteSound("loading", 0.5);
    WriteSound("stage_loop", 1.0);
    WriteSound("Pulley_loop", 1.0);
    WriteSound("Stage_click", 0.3);
    WriteSound("soft_tap", 0.2);
}

void MapFixture::TearDown() {
    // The engine's reset clears touches and gestures after the map's objects are gone.
    GameFixture::TearDown();
}

void MapFixture::WriteEmptyBundle(const std::string& scene) {
    json doc = {{"format", 1}, {"scene", scene}, {"objects", json::array({{{"name", "Room"}}})}};
    WriteFile("streaming/" + scene + ".unity3d", doc.dump());
}

// MapObjects() builds a fresh tree on each call, so an edit affects this one written map and not a
// later one. An empty `edit` is skipped, since calling an empty std::function throws. Setting the
// flag keeps OpenMap from replacing an edited map with the plain one.
void MapFixture::WriteMap(const std::function<void(json& objects)>& edit) {
    json objects = MapObjects();
    if (edit) edit(objects);
    WriteBuiltInScene("select", objects, MapSections());
    m_MapWritten = true;
}

// May be called again within a test to enter the map anew; the file is written once. A failed
// ASSERT_TRUE leaves only this function, so the calling test still runs on to its next line.
void MapFixture::OpenMap() {
    if (!m_MapWritten) WriteMap();
    App::Instance();
    ASSERT_TRUE(SceneManager::Get().LoadSceneNow("select"));
    Frames(1);
}

void MapFixture::OpenMapAndFinishOpening() {
    OpenMap();
    // With a wait of 2 s and a zoom of 1.5 s this runs 3.6 s; the extra 0.1 s carries it past the
    // frame that frees the prince.
    Seconds(MS_SEL::OpeningWait + MS_SEL::OpeningTime + 0.1);
    ASSERT_TRUE(Map().m_PrinceCanMove);
}

GameObject* MapFixture::Find(const std::string& path) const {
    // Inactive objects too: a plot or the mask is found while hidden.
    std::string rest = path.starts_with("/") ? path.substr(1) : path;
    // "/Map/StableDoor/Button" splits into the root name "Map" and the rest "StableDoor/Button",
    // which is looked up below that root.
    std::string first = rest.substr(0, rest.find('/'));
    // For a bare root such as "/Map" nothing follows the name, and substr would throw if asked to
    // start past the end, hence the size check.
    rest = rest.size() > first.size() ? rest.substr(first.size() + 1) : "";
    GameObject* found = nullptr;
    // The callback cannot stop the walk, so `found` guards the first match. If a root has the
    // right name but lacks the child, a later root of the same name is still tried. The result is
    // null when nothing matches, and many tests use it unchecked.
    World::Get().ForEachRoot([&](GameObject& root) {
        if (!found && root.Name() == first) found = rest.empty() ? &root : root.FindChild(rest);
    });
    return found;
}

MS_SEL& MapFixture::Map() const {
    MS_SEL* map = App::Instance().SceneAs<MS_SEL>();
    // ASSERT macros need a function returning void, so a missing controller is reported by
    // throwing, which GoogleTest turns into a failure of the test.
    if (!map) throw std::runtime_error("the map controller is not registered");
    return *map;
}

GameObject& MapFixture::PrinceObject() const {
    GameObject* go = Map().m_Prince.Get();
    if (!go) throw std::runtime_error("no map prince");
    return *go;
}

// Dereferences the component unchecked: the prince object must carry SEL_Prince, as the one in
// MapObjects() does.
SEL_Prince& MapFixture::Prince() const { return *PrinceObject().GetComponent<SEL_Prince>(); }

Rope& MapFixture::TheRope() const { return *GameObject::FindObjectOfType<Rope>(true); }

Camera& MapFixture::MainCamera() const { return *Camera::Main(); }

bool MapFixture::SoundPlaying(const std::string& name) const { return App::Instance().Audio().IsSoundPlaying(name); }

void MapFixture::HoldAtWorld(Vector3 world) {
    Vector3 screen = MainCamera().WorldToScreenPoint(world);
    // The world point is converted once, with the camera as it is now. If the camera moves later,
    // the finger keeps its screen position and so points at another place in the world.
    m_Finger = {screen.x, screen.y};
    Input::Get().Inject(0, TouchPhase::Began, m_Finger);
    Frames(1);
}

void MapFixture::Release() {
    // Ends the touch where it began, so the gesture has no movement of its own; call HoldAtWorld
    // first, as it sets m_Finger.
    Input::Get().Inject(0, TouchPhase::Ended, m_Finger);
    Frames(1);
}

}  // namespace pc::test
