/*
 * Checks that the world calls each component class for the frame hooks it overrides and for no
 * others. The hook bodies count themselves in one shared map under a "Class.Hook" key, so a test
 * can build objects, run frames and compare counts. The first test asks ClassInfo for the hook
 * bits directly; the others run real frames and look at the calls, the first update and the error
 * log. The fixture empties the map before each test, because it is a global that outlives them.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace pc {

std::map<std::string, int> g_HookCalls;

/// Overrides nothing the frame calls: the world never visits it.
class Still : public Component {
    PC_COMPONENT(Still, Component)
public:
    void Awake() override { ++g_HookCalls["Still.Awake"]; }
};
PC_REGISTER(Still) {}

/// Its frame hooks are private, as many of the game's are.
class Late : public Component {
    PC_COMPONENT(Late, Component)

    void LateUpdate() override { ++g_HookCalls["Late.LateUpdate"]; }
};
PC_REGISTER(Late) {}

class Mover : public Component {
    PC_COMPONENT(Mover, Component)
public:
    // The key is built from m_Name at call time, so a subclass that changes the name in its
    // constructor counts under its own key with these same two bodies.
    void Update() override { ++g_HookCalls[m_Name + ".Update"]; }
    void FixedUpdate() override { ++g_HookCalls[m_Name + ".FixedUpdate"]; }
    std::string m_Name = "Mover";
};
PC_REGISTER(Mover) {}

/// Registered, overriding nothing itself: it has its base's hooks.
class SlowMover : public Mover {
    PC_COMPONENT(SlowMover, Mover)
public:
    SlowMover() { m_Name = "SlowMover"; }
};
PC_REGISTER(SlowMover) {}

/// Not registered: it shows Still's ClassInfo, and must still be called for what it overrides.
class Unlisted : public Still {
public:
    void Start() override { ++g_HookCalls["Unlisted.Start"]; }
    void Update() override { ++g_HookCalls["Unlisted.Update"]; }
};

/// Hears two of the contact notices and nothing else.
class Toucher : public Component {
    PC_COMPONENT(Toucher, Component)
public:
    void OnTriggerEnter2D(Collider2D&) override {}
    void OnCollisionExit2D(const Collision2D&) override {}
};
PC_REGISTER(Toucher) {}

/// Throws from its update; with m_Vanish it first destroys its own object.
class Thrower : public Component {
    PC_COMPONENT(Thrower, Component)
public:
    bool m_Vanish = false;
    void Update() override {
        // The throw below reads no member, so it still works once this component's object has been
        // destroyed.
        if (m_Vanish) GameObject::DestroyImmediate(GetGameObject());
        throw std::runtime_error("boom");
    }
};
PC_REGISTER(Thrower) {}

namespace {

class FrameHooksTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_HookCalls.clear();
    }
};

TEST_F(FrameHooksTest, EachClassIsCalledForTheHooksItOverridesAndNoOthers) {
    struct Case {
        const char* name;
        const ClassInfo& cls;
        const std::type_info& type;
        std::uint16_t hooks;
    };
    // Class and type are given apart because ClassInfo belongs to a registered class and typeid to
    // the C++ type. They agree in the first five rows. The last pairs Still's info with Unlisted's
    // type, and the answer must then be every hook, although Unlisted itself overrides just Start
    // and Update.
    const Case cases[] = {
        {"nothing overridden", Still::StaticClass(), typeid(Still), 0},
        {"a private override", Late::StaticClass(), typeid(Late), FrameHooks::LateUpdate},
        {"two overrides", Mover::StaticClass(), typeid(Mover), FrameHooks::Update | FrameHooks::FixedUpdate},
        {"inherited from a registered base", SlowMover::StaticClass(), typeid(SlowMover),
         FrameHooks::Update | FrameHooks::FixedUpdate},
        {"contact notices", Toucher::StaticClass(), typeid(Toucher),
         FrameHooks::TriggerEnter | FrameHooks::CollisionExit},
        {"a subclass that did not register", Still::StaticClass(), typeid(Unlisted), FrameHooks::All},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cls.HooksFor(c.type).bits, c.hooks) << c.name;
}

TEST_F(FrameHooksTest, OverriddenHooksRunEveryFrameWhereverTheOverrideIs) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Still>();
    go->AddComponent<Late>();
    go->AddComponent<SlowMover>();
    go->AddComponent<Unlisted>();
    Frames(3);                                                        // 0.05 s: two fixed steps
    const std::map<std::string, int> expected = {{"Still.Awake", 2},  // Still and Unlisted
                                                 {"Late.LateUpdate", 3},       {"SlowMover.Update", 3},
                                                 {"SlowMover.FixedUpdate", 2}, {"Unlisted.Start", 1},
                                                 {"Unlisted.Update", 3}};
    EXPECT_EQ(g_HookCalls, expected);
}

TEST_F(FrameHooksTest, AComponentWithoutStartStillStartsBeforeItsFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    // Deactivated before the component is added, so the Mover has never been active when the two
    // frames run.
    go->SetActive(false);
    go->AddComponent<Mover>();
    Frames(2);
    // Looking up an absent key with [] inserts it with 0. That does no harm here, since this test
    // compares single counts and not the whole map.
    EXPECT_EQ(g_HookCalls["Mover.Update"], 0);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_HookCalls["Mover.Update"], 1);
}

TEST_F(FrameHooksTest, AnErrorNamesTheClassHookAndObjectEvenWhenTheObjectIsGone) {
    GameObject::Create("Juggler")->AddComponent<Thrower>();
    Frames(1);
    EXPECT_TRUE(LogContains("Exception in Thrower.Update on \"Juggler\": boom"));
    m_Log.clear();
    // Juggler's Thrower would throw again in the next frame and add a second error to the count of
    // 1 expected at the end.
    GameObject::DestroyImmediate(GameObject::Find("Juggler"));
    GameObject::Create("Ghost")->AddComponent<Thrower>()->m_Vanish = true;
    Frames(1);
    EXPECT_TRUE(LogContains("Exception in Thrower.Update on \"(destroyed)\": boom"));
    EXPECT_EQ(ErrorCount(), 1);
}

}  // namespace
}  // namespace pc
