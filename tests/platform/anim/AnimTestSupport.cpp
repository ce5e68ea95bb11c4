/*
 * Supplies the shared animation document, the probe that records animation events and the fixture
 * that turns both into a running object. Events in the document name probe methods, which append
 * to one static list, so a test reads the order of events across all its objects. SetUp empties
 * that list and parses the document before MakePrince can build from it, and Step then moves the
 * engine by one frame of a chosen length.
 */
#include "AnimTestSupport.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/World.h"

namespace pc {

std::vector<std::string> AnimProbe::s_Calls;
// Static like the call list, so it outlives a test unless the fixture resets it.
std::function<void(AnimProbe&, const std::string&)> AnimProbe::s_OnMark;

void AnimProbe::AE_Mark(const std::string& s) {
    s_Calls.push_back("mark:" + s);
    // The mark is recorded first, and nothing touches this object after the callback, because the
    // callback may destroy it.
    if (s_OnMark) s_OnMark(*this, s);
}

// Events find their methods by these registered names. "AE_Nobody" in the document is left out on
// purpose, to give an event without a receiver.
PC_REGISTER(AnimProbe) {
    r.Method("AE_Mark", &AnimProbe::AE_Mark)
        .Method("AE_Say", &AnimProbe::AE_Say)
        .Method("AE_Num", &AnimProbe::AE_Num)
        .Method("AE_Count", &AnimProbe::AE_Count);
}

namespace test {

// Tests compute exact frames from these lengths and times, so a changed number shifts their
// expectations. "ticks" lists its 0.05 event before the one at 0, while the tests expect them in
// time order. The cloth clips have no length and one key each, so x directly tells which clip is
// playing: 10, 11 or 12.
const char* AnimDocumentText() {
    return R"({
  "clips": {
    "idle": {"length": 1, "loop": true},
    "walk": {"length": 0.5, "loop": true, "curves": [{"property": "position.y", "keys": [[0, 0], [0.5, 1]]}]},
    "hit": {"length": 0.5, "events": [{"time": 0, "method": "AE_Mark", "string": "hit-start"}]},
    "soup": {"length": 1},
    "ticks": {"length": 0.1, "loop": true, "events": [
      {"time": 0.05, "method": "AE_Mark", "string": "half"},
      {"time": 0, "method": "AE_Mark", "string": "zero"}]},
    "args": {"length": 1, "events": [
      {"time": 0.1, "method": "AE_Say", "string": "hello"},
      {"time": 0.2, "method": "AE_Nobody"},
      {"time": 0.3, "method": "AE_Num", "float": 2.5},
      {"time": 0.4, "method": "AE_Count", "int": 7}]},
    "arm": {"length": 1, "curves": [
      {"path": "Arm", "property": "position.x", "keys": [[0, 0], [1, 2]]},
      {"path": "Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
      {"path": "Arm", "property": "scale.y", "keys": [[0, 1], [1, 3]]},
      {"path": "Arm/Hand", "property": "active", "keys": [[0, true], [0.5, false]]},
      {"path": "Arm/Hand", "property": "position.y", "keys": [[0, 0], [1, 4]], "interpolation": "step"}]},
    "cloth0": {"curves": [{"property": "position.x", "keys": [[0, 10]]}]},
    "cloth1": {"curves": [{"property": "position.x", "keys": [[0, 11]]}]},
    "cloth2": {"curves": [{"property": "position.x", "keys": [[0, 12]]}]}
  },
  "controllers": {
    "prince": {
      "parameters": [
        {"name": "Walk", "type": "bool"}, {"name": "AnimState", "type": "int"},
        {"name": "Hit", "type": "trigger"}, {"name": "Cloth", "type": "float"}, {"name": "Sit", "type": "bool"}],
      "default": "Idle",
      "states": [
        {"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"}, {"name": "Hit", "clip": "hit"},
        {"name": "Soup", "clip": "soup"}, {"name": "Sit", "clip": "soup"},
        {"name": "Dress", "variants": {"parameter": "Cloth", "clips": [[0, "cloth0"], [0.2, "cloth1"], [0.4, "cloth2"]]}},
        {"name": "Ticks", "clip": "ticks"}, {"name": "Args", "clip": "args"}, {"name": "Arm", "clip": "arm"}],
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]},
        {"from": "Any State", "to": "Hit", "conditions": [{"parameter": "Hit", "mode": "If"}]},
        {"from": "Any State", "to": "Sit", "conditions": [{"parameter": "Sit", "mode": "If"}]},
        {"from": "Hit", "to": "Idle", "exitTime": 1},
        {"from": "Idle", "to": "Soup", "conditions": [{"parameter": "AnimState", "mode": "Equals", "threshold": 2}]},
        {"from": "Soup", "to": "Idle", "exitTime": 0.5,
         "conditions": [{"parameter": "AnimState", "mode": "Less", "threshold": 1}]}]
    }
  }
})";
}

void AnimFixture::SetUp() {
    EngineFixture::SetUp();
    AnimProbe::s_Calls.clear();
    AnimProbe::s_OnMark = nullptr;
    m_Doc = Document::Parse(AnimDocumentText(), "anim.unity3d");
}

void AnimFixture::TearDown() {
    // The callback may capture a test's locals, which are gone by now, so it is dropped before the
    // base fixture tears the engine down.
    AnimProbe::s_OnMark = nullptr;
    EngineFixture::TearDown();
}

GameObject* AnimFixture::MakePrince(const std::string& name) {
    nlohmann::json object = {
        {"name", name},
        {"components", {{{"type", "Animator"}, {"controller", "prince"}}, {{"type", "AnimProbe"}}}},
        {"children", {{{"name", "Arm"}, {"children", {{{"name", "Hand"}}}}}}}};
    // The scene takes over the new object; the caller gets a plain pointer that is valid until the
    // object is destroyed.
    return World::Get().Active().AddRoot(Instantiator::BuildOne(m_Doc, object));
}

void AnimFixture::Step(double seconds) {
    // The running total is raised before the call, so the engine gets a step and a clock that
    // agree: two steps of 0.23 move the clock by 0.46.
    m_Real += seconds;
    Engine::Get().Frame(seconds, m_Real);
}

}  // namespace test
}  // namespace pc
