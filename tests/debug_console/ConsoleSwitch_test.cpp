// The executable with the logger off has no console: neither the keys nor the gesture open one.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"

namespace pc::test {
namespace {

namespace fs = std::filesystem;

class ConsoleSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::path(PC_BINARY_DIR) / "test-debug-console" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "content/build");
        std::ofstream(m_Dir / "content/build/Splash.json") << R"({"objects": [{"name": "Root"}]})";
        // Both ways in, then a check that nothing opened.
        std::ofstream(m_Dir / "script.json") << R"([
            {"wait": 0.2},
            {"key": "F1"},
            {"key": "`"},
            {"touch": "down", "finger": 0, "at": {"screen": [300, 600]}},
            {"touch": "down", "finger": 1, "at": {"screen": [400, 600]}},
            {"touch": "down", "finger": 2, "at": {"screen": [500, 600]}},
            {"wait": 2.5},
            {"touch": "up", "finger": 0, "at": {"screen": [300, 600]}},
            {"touch": "up", "finger": 1, "at": {"screen": [400, 600]}},
            {"touch": "up", "finger": 2, "at": {"screen": [500, 600]}},
            {"expect": {"not": {"any": [
                {"field": {"object": "/Debug Console", "component": "DebugConsole", "name": "open"}, "equals": true},
                {"exists": "/Debug Console"}]}}}])";
    }
    int Run(const std::string& logSwitch) {
        return ChildProcess::Run(ChildProcess::GameExecutable(),
                                 {"--headless", "--script", (m_Dir / "script.json").string(), "--content",
                                  (m_Dir / "content").string(), "--data", (m_Dir / "data").string(), logSwitch},
                                 m_Dir / ("out" + logSwitch + ".txt"));
    }
    fs::path m_Dir;
};

TEST_F(ConsoleSwitchTest, WithNoDebugNeitherTheKeysNorTheGestureOpenIt) {
    EXPECT_EQ(Run("--no-debug"), 0);
    // The same script with the logger on fails: the console is there (and the gesture opened it).
    EXPECT_EQ(Run("--debug"), 1);
}

}  // namespace
}  // namespace pc::test
