/*
 * Runs real frames and checks the order of component hooks from waking to destruction, along with
 * activation, delayed and immediate destroying, scene changes, messages and reparenting. Recorder
 * appends "label.hook" to one shared list; tests read it through Take, which also empties it, so
 * an expectation covers just the calls since the previous Take. Spawner adds an object in the
 * middle of an update walk. The list is a global, so the fixture clears it before each test.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/EngineFixture.h"

namespace pc {

std::vector<std::string> g_Calls;

class Recorder : public Component {
    PC_COMPONENT(Recorder, Component)
public:
    // Tells recorders apart in the list. On an active object AddComponent has already run Awake
    // and OnEnable before a test can set the label, so those two are logged under the default "r".
    std::string m_Label = "r";
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void Ping() { Add("Ping"); }
    void Say(const std::string& s) { Add("Say:" + s); }

private:
    void Add(const std::string& hook) { g_Calls.push_back(m_Label + "." + hook); }
};

PC_REGISTER(Recorder) {
    // SendMessage reaches Ping and Say through these registered names. Spawner registers neither,
    // so a message passes it over.
    r.Field("m_Label", &Recorder::m_Label).Method("Ping", &Recorder::Ping).Method("Say", &Recorder::Say);
}

/// Spawns a child from its Update, to check that additions during a walk wait for the next one.
class Spawner : public Component {
    PC_COMPONENT(Spawner, Component)
public:
    void Update() override {
        if (m_Done) return;
        // Without this flag each frame would spawn another recorder, and the calls of the later
        // ones would mix with those under test.
        m_Done = true;
        GameObject::Create("spawned")->AddComponent<Recorder>();
    }
    bool m_Done = false;
};
PC_REGISTER(Spawner) {}

namespace {

class LifecycleTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_Calls.clear();
    }
    std::vector<std::string> Take() {
        auto out = g_Calls;
        g_Calls.clear();
        return out;
    }
    // Drops each entry containing "Update", which takes out FixedUpdate and LateUpdate as well and
    // leaves the waking, starting and ending hooks.
    static std::vector<std::string> Filtered(const std::vector<std::string>& calls) {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.find("Update") == std::string::npos) out.push_back(c);
        return out;
    }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDestroy) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));
    Frames(1);
    // 1/60 s is under one fixed step of 0.02 s, so the first frame has no FixedUpdate.
    EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate"}));
    // Two frames make 2/60 = 0.033 s: past the first fixed step at 0.02 s, short of the second at
    // 0.04 s. So one FixedUpdate runs, ahead of Update.
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    GameObject::Destroy(go);
    EXPECT_EQ(go->IsDestroying(), true);
    Frames(1);
    // Whether the dying object still gets its updates in this frame is left open. What is fixed is
    // that OnDisable and then OnDestroy are its last two calls.
    Calls calls = Take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "r.OnDisable");
    EXPECT_EQ(calls.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto detached = GameObject::CreateDetached("a");
    // Switched off while still detached, so neither adding the recorder nor joining the scene
    // finds an active object to wake.
    detached->SetActive(false);
    detached->AddComponent<Recorder>();
    // Ownership moves to the scene here, so the test goes on with the returned pointer and no
    // longer touches the moved-from handle.
    GameObject* go = World::Get().Active().AddRoot(std::move(detached));
    Frames(2);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"r.OnDisable"}));
    go->SetActive(true);
    // Awake runs once in a component's life, so a second activation gives OnEnable alone.
    EXPECT_EQ(Take(), (Calls{"r.OnEnable"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsParents) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>()->m_Label = "c";
    // Throws away the Awake and OnEnable logged while the objects were built.
    Take();
    parent->SetActive(false);
    // The child's own flag stays set while the parent is off. That is why switching the parent on
    // again is enough to enable the child.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    EXPECT_EQ(GameObject::Find("c"), nullptr);  // search skips inactive objects
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));
    EXPECT_EQ(GameObject::Find("p/c"), child);
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStartOrUpdate) {
    GameObject* go = GameObject::Create("a");
    auto detachedRecorder = go->AddComponent<Recorder>();
    // Adding the component has already woken and enabled it, so it is switched off here before any
    // frame could start it.
    detachedRecorder->SetEnabled(false);
    Take();
    Frames(3);
    EXPECT_TRUE(Take().empty());
    detachedRecorder->SetEnabled(true);
    Frames(1);
    Calls calls = Take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "r.OnEnable");
    // Start was held back during the three disabled frames, not skipped, so it comes now, after
    // OnEnable.
    EXPECT_EQ(calls[1], "r.Start");
}

TEST_F(LifecycleTest, ObjectAddedDuringUpdateRunsFromTheNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(Filtered(Take()), (Calls{"r.Awake", "r.OnEnable"}));  // woken at once, not updated
    Frames(1);
    Calls calls = Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "r.Start");
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    GameObject::Destroy(go, 1.0f);
    // 0.9 s falls short of the 1 s delay, and 0.2 s more makes 1.1 s. The 0.1 s on either side
    // leaves room for rounding to whole frames.
    Seconds(0.9);
    EXPECT_TRUE(ref);
    Seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksAtOnceAndEmptiesHandles) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    Take();
    // The handle refers to the child while the parent is destroyed, so it shows that destruction
    // reaches the descendants.
    Ref<GameObject> childRef(child);
    GameObject::DestroyImmediate(parent);
    EXPECT_EQ(Take(), (Calls{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(childRef);
    // A dead handle may be tested, giving false, but using it throws instead of handing out a
    // stale pointer.
    EXPECT_THROW(childRef->Name(), MissingReference);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneChanges) {
    GameObject* keep = GameObject::Create("keep");
    GameObject::DontDestroyOnLoad(keep);
    GameObject* gone = GameObject::Create("gone");
    Ref<GameObject> keepRef(keep), goneRef(gone);
    World::Get().ReplaceActive("next");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(GameObject::Find("keep"), keep);
}

TEST_F(LifecycleTest, MessagesReachEveryComponentThatRegisteredTheMethod) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>()->m_Label = "one";
    go->AddComponent<Spawner>();
    go->AddComponent<Recorder>()->m_Label = "two";
    Take();
    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_TRUE(go->SendMessage("Say", std::string("hi")));
    EXPECT_FALSE(go->SendMessage("Nobody"));
    // Calls are grouped by message, and within one message they follow the order in which the
    // components were added.
    EXPECT_EQ(Take(), (Calls{"one.Ping", "two.Ping", "one.Say:hi", "two.Say:hi"}));
}

struct PlacementCase {
    const char* name;
    bool worldPositionStays;
    Vector3 expectWorld;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

// Inherits the engine setup and adds the parameter, so each row starts in a newly set up engine.
class ReparentTest : public LifecycleTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ReparentTest, KeepsOrResetsWorldPlacement) {
    GameObject* parent = GameObject::Create("p");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    GameObject* go = GameObject::Create("a");
    go->SetPosition({1, 1, 0});
    // With the flag true the world position (1, 1) is kept. With false the numbers stay as local
    // ones: (1, 1) scaled by 2 is (2, 2), turned 90 degrees is (-2, 2), and moved by (10, 0) is
    // (8, 2).
    go->SetParent(parent, GetParam().worldPositionStays);
    Vector3 w = go->Position();
    EXPECT_NEAR(w.x, GetParam().expectWorld.x, 1e-4);
    EXPECT_NEAR(w.y, GetParam().expectWorld.y, 1e-4);
    // Detaching with the flag true keeps the world position in both rows, so the same x is
    // expected again.
    go->SetParent(nullptr, true);
    EXPECT_NEAR(go->Position().x, GetParam().expectWorld.x, 1e-4);
}

// Local (1, 1) under a parent at (10, 0) turned 90 degrees and scaled 2 lands at (8, 2).
INSTANTIATE_TEST_SUITE_P(Placement, ReparentTest,
                         ::testing::Values(PlacementCase{"keep", true, {1, 1, 0}},
                                           PlacementCase{"reset", false, {8, 2, 0}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pc
