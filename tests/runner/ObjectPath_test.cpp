/*
 * Builds a small map of two doors and checks how path strings find objects, how conditions read
 * component fields by name, and how scripts are loaded, run or refused. Two component classes are
 * registered first, which ties their members to the names used in paths and JSON. The fixture then
 * fills those members with known values that the expectations rely on. The script test drives the
 * engine through a frame hook and reads its dump back from the trace events.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Trace.h"
#include "runner/ObjectPath.h"
#include "runner/ScenarioRunner.h"
#include "support/EngineFixture.h"

namespace pc {

enum class Door { Stable, Kitchen };
// Gives the enumerators their text, so that a path or condition can say "Kitchen" instead of a
// number. The specialisation has to stand before the first use that would instantiate the general
// template.
template <>
struct EnumNames<Door> {
    static constexpr std::pair<Door, const char*> items[] = {{Door::Stable, "Stable"}, {Door::Kitchen, "Kitchen"}};
};

// Carries one field of each kind the paths below handle: an enum, a single reference, a list of
// references and an integer.
class DoorButton : public Component {
    PC_COMPONENT(DoorButton, Component)
public:
    Door m_ButtonType = Door::Stable;
    Ref<GameObject> m_Button;
    std::vector<Ref<GameObject>> m_Parts;
    int m_Count = 0;
    // Leaves a visible result: one "Bump" message takes m_Count from 0 to 1, which the script test
    // then expects.
    void Bump() { ++m_Count; }
};
// These strings are the names that paths, conditions and script steps use, so renaming one here
// means changing the texts below as well.
PC_REGISTER(DoorButton) {
    r.Field("m_ButtonType", &DoorButton::m_ButtonType)
        .Field("m_Button", &DoorButton::m_Button)
        .Field("m_Parts", &DoorButton::m_Parts)
        .Field("m_Count", &DoorButton::m_Count)
        .Method("Bump", &DoorButton::Bump);
}

// Adds no members, so whatever a path finds on it by field name comes from DoorButton. It shows
// that "@DoorButton" also matches derived classes.
class FancyDoorButton : public DoorButton {
    PC_COMPONENT(FancyDoorButton, DoorButton)
};
PC_REGISTER(FancyDoorButton) {}

namespace {

class ObjectPathTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, before any object is created.
        EngineFixture::SetUp();
        map = GameObject::Create("Map");
        stable = GameObject::Create("Stable Door", map);
        kitchen = GameObject::Create("Kitchen Door", map);
        stableButton = GameObject::Create("Button:Stable", stable);
        kitchenButton = GameObject::Create("Button:Kitchen", kitchen);
        // The stable door keeps the defaults, type Stable and count 0, and so differs from the
        // kitchen door set up next.
        auto* s = stable->AddComponent<DoorButton>();
        s->m_Button = stableButton;
        auto* k = kitchen->AddComponent<FancyDoorButton>();
        k->m_ButtonType = Door::Kitchen;
        k->m_Button = kitchenButton;
        // The order matters: m_Parts[0] is expected to be the stable button and m_Parts[1] the
        // kitchen one.
        k->m_Parts = {stableButton, kitchenButton};
        kitchenButton->SetTag("Prince");
        // Gives the path, tag and "inactive" lookups a target that is switched off.
        kitchenButton->SetActive(false);
    }
    GameObject *map, *stable, *kitchen, *stableButton, *kitchenButton;
};

TEST_F(ObjectPathTest, EveryPathFormFindsItsObject) {
    // Both doors match "@DoorButton", and the stable one, created first, is the expected answer.
    // With [m_ButtonType=Kitchen] the stable door is passed over and the kitchen door is taken
    // through its base class; a following .m_Button then leads to kitchenButton.
    struct Case {
        std::string path;
        GameObject* GameObjectPathTestExpected;
    } cases[] = {
        {"/Map", map},
        {"/Map/Stable Door/Button:Stable", stableButton},
        {"/Map/Kitchen Door/Button:Kitchen", kitchenButton},  // inactive objects are found too
        {"@DoorButton", stable},
        {"@FancyDoorButton", kitchen},
        {"@DoorButton.m_Button", stableButton},
        {"@DoorButton[m_ButtonType=Kitchen]", kitchen},
        {"@DoorButton[m_ButtonType=Kitchen].m_Button", kitchenButton},
        {"@FancyDoorButton.m_Parts[0]", stableButton},
        {"@FancyDoorButton.m_Parts[1]", kitchenButton},
        {"#Prince", kitchenButton},
        {"@DoorButton/Button:Stable", stableButton},
        {"@DoorButton[m_Count=0]", stable},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(ObjectPath::Resolve(c.path, &why), c.GameObjectPathTestExpected) << c.path << ": " << why;
    }
}

TEST_F(ObjectPathTest, MissesExplainThemselves) {
    // Here why is a fragment to look for in the explanation, not the whole text. m_Parts has two
    // elements, so index 5 lies past its end.
    struct Case {
        std::string path;
        std::string why;
    } cases[] = {
        {"/Map/Cellar", "no object at /Map/Cellar"},
        {"@DoorButton[m_ButtonType=Armour]", "whose m_ButtonType is Armour"},
        {"@FancyDoorButton.m_Parts[5]", "has no element 5"},
        {"#Squirrel", "no object tagged \"Squirrel\""},
        {"@Nobody", "no component class named Nobody"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(ObjectPath::Resolve(c.path, &why), nullptr) << c.path;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
    // Malformed paths throw, unlike well-formed ones that find nothing, which resolve to null with
    // a reason.
    for (const char* bad : {"", "Map", "@", "@A[b", "@A[b]", "#", "@DoorButton.m_Parts[x]"})
        EXPECT_THROW(ObjectPath::CheckSyntax(bad), std::invalid_argument) << bad;
}

TEST_F(ObjectPathTest, ConditionsReadFieldsByBaseClassAndCombine) {
    // Empty hooks are enough, because conditions are evaluated directly and no frame is advanced.
    ScenarioRunner runner(RunnerHooks{});
    using nlohmann::json;
    std::string why;
    // The object carries a FancyDoorButton but is asked for a DoorButton, and the enum is compared
    // by its name.
    EXPECT_TRUE(runner.Evaluate(
        json::parse(
            R"({"field": {"object": "/Map/Kitchen Door", "component": "DoorButton", "name": "m_ButtonType"}, "equals": "Kitchen"})"),
        &why))
        << why;
    EXPECT_TRUE(runner.Evaluate(json::parse(R"({"inactive": "#Prince"})"), &why)) << why;
    EXPECT_TRUE(runner.Evaluate(json::parse(R"({"all": [{"exists": "/Map"}, {"not": {"exists": "/Cellar"}}]})"), &why))
        << why;
    // Both alternatives fail: the tagged button is inactive and there is no cellar. The reason has
    // to mention the inactive one.
    EXPECT_FALSE(runner.Evaluate(json::parse(R"({"any": [{"active": "#Prince"}, {"exists": "/Cellar"}]})"), &why));
    EXPECT_NE(why.find("is inactive"), std::string::npos) << why;
    // m_Count is 0 and "greater" is strict, so 0 against 0 is false.
    EXPECT_FALSE(runner.Evaluate(
        json::parse(
            R"({"field": {"object": "@DoorButton", "component": "DoorButton", "name": "m_Count"}, "greater": 0})"),
        &why));
    EXPECT_THROW(ScenarioRunner::CheckCondition(json::parse(R"({"colour": 1})")), std::invalid_argument);
}

TEST_F(ObjectPathTest, ScriptsSendSetAndDump) {
    RunnerHooks hooks;
    // Lets the runner move the fixture's engine one frame at a time, which the "wait" step needs
    // for time to pass.
    hooks.advanceFrame = [this] { Frames(1); };
    ScenarioRunner runner(hooks);
    // "@DoorButton" is the stable door both when sending and when reading, so its count goes from
    // 0 to 1. The "set" step turns the path "/Map" into an object reference, and the matching
    // expectation compares that reference as a path again.
    ASSERT_TRUE(runner.Load(R"([
        {"send": {"object": "@DoorButton", "message": "Bump"}},
        {"set": {"object": "/Map/Kitchen Door", "component": "FancyDoorButton", "field": "m_Button", "value": "/Map"}},
        {"expect": {"field": {"object": "@DoorButton", "component": "DoorButton", "name": "m_Count"}, "equals": 1}},
        {"expect": {"field": {"object": "@FancyDoorButton", "component": "FancyDoorButton", "name": "m_Button"}, "equals": "/Map"}},
        {"dump": ["@FancyDoorButton"]},
        {"wait": 0.5}
    ])",
                            "script.json"))
        << runner.Message();
    EXPECT_EQ(runner.Run(), ScenarioRunner::Passed) << runner.Message();
    const auto& events = Trace::Get().Events();
    ASSERT_FALSE(events.empty());
    // Without this flag the loop would pass unnoticed if no event held a dump.
    bool dumped = false;
    for (const auto& e : events)
        if (e.contains("dump")) {
            dumped = true;
            // Dumped objects are keyed by the path as the script wrote it, not by their place in
            // the scene.
            const auto& obj = e["dump"]["objects"]["@FancyDoorButton"];
            EXPECT_EQ(obj["components"]["FancyDoorButton"]["m_ButtonType"], "Kitchen");
            EXPECT_EQ(obj["parent"], "/Map");
        }
    EXPECT_TRUE(dumped);
}

TEST_F(ObjectPathTest, BadScriptsAreRefusedBeforeAnythingRuns) {
    // All but the last are well-formed JSON with a wrong shape or value, such as an object where
    // the list of steps belongs, an "until" without a timeout or a screen point with one
    // coordinate. The last does not parse at all.
    const char* bad[] = {
        R"({"wait": 1})",
        R"([{"wait": -1}])",
        R"([{"fly": 1}])",
        R"([{"until": {"scene": "x"}}])",
        R"([{"tap": {"screen": [1]}}])",
        R"([{"expect": {"fade": "grey"}}])",
        R"([{"send": {"object": "Map", "message": "x"}}])",
        R"([{"key": "home"}])",
        "[",
    };
    for (const char* text : bad) {
        ScenarioRunner runner(RunnerHooks{});
        EXPECT_FALSE(runner.Load(text, "bad.json")) << text;
        // The name given to Load has to appear in the message, so that a refusal can be traced to
        // its script.
        EXPECT_NE(runner.Message().find("bad.json"), std::string::npos) << runner.Message();
    }
}

}  // namespace
}  // namespace pc
