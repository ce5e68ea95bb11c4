#include "platform/engine/Engine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace pc::test {

/// Systems of its own, removed again after each test: this program makes none of the engine's.
class EngineOrderTest : public EngineFixture {
protected:
    void TearDown() override {
        for (int id : m_Ids) Engine::Get().RemoveSystem(id);
        EngineFixture::TearDown();
    }
    void Add(Phase phase, const std::string& name) {
        m_Ids.push_back(Engine::Get().AddSystem(phase, name, [this, name] { m_Ran.push_back(name); }));
    }
    std::vector<int> m_Ids;
    std::vector<std::string> m_Ran;
};

TEST_F(EngineOrderTest, SystemsOfAPhaseRunInTheEnginesOrderWhicheverIsMadeFirst) {
    // Made as a test program that touches the UI first would make them.
    Add(Phase::Input, "extra");
    Add(Phase::Input, "ui dispatcher");
    Add(Phase::Input, "gestures");
    Add(Phase::Input, "input");
    Add(Phase::BeginFrame, "downloads");
    Add(Phase::BeginFrame, "scene loads");
    Add(Phase::EndFrame, "audio");
    Add(Phase::EndFrame, "scene loads");
    Add(Phase::Render, "render");
    Add(Phase::Visibility, "visibility notices");
    Frames(1);
    const std::vector<std::string> expected = {
        "scene loads", "downloads",          "input",  "gestures",    "ui dispatcher",
        "extra",       "visibility notices", "render", "scene loads", "audio"};
    EXPECT_EQ(m_Ran, expected);
}

TEST_F(EngineOrderTest, SystemsOutsideTheListKeepTheOrderTheyWereAdded) {
    Add(Phase::Animation, "b");
    Add(Phase::Animation, "a");
    Add(Phase::Animation, "animators");
    Add(Phase::Animation, "c");
    Frames(1);
    EXPECT_EQ(m_Ran, (std::vector<std::string>{"animators", "b", "a", "c"}));
}

TEST_F(EngineOrderTest, TheResetForTestsRunsEverySystemsReset) {
    // Static: a reset stays registered for the rest of the program, as a system's does.
    static int s_Resets = 0;
    Engine::Get().AddTestReset([] { ++s_Resets; });
    const int before = s_Resets;
    Engine::Get().ResetForTests();
    Engine::Get().ResetForTests();
    EXPECT_EQ(s_Resets - before, 2);
}

}  // namespace pc::test
