#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using pc::test::ReadFile;

int RunGame(std::vector<std::string> args) {
    return pc::test::ChildProcess::Run(pc::test::ChildProcess::GameExecutable(), std::move(args));
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs each case in its own process, at the same time: one folder per case.
        m_Dir = fs::path(PC_BINARY_DIR) / "test-runner-exe" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "content/build");
        std::ofstream(m_Dir / "content/build/Splash.json") << R"({"objects": [
            {"name": "Root", "tag": "Prop", "children": [{"name": "Hidden", "active": false}]}]})";
    }
    fs::path Script(const std::string& name, const std::string& text) {
        fs::path p = m_Dir / name;
        std::ofstream(p) << text;
        return p;
    }
    std::vector<std::string> Args(const fs::path& script, const std::string& trace) {
        return {"--headless", "--script", script.string(), "--content", (m_Dir / "content").string(),
                "--data", (m_Dir / "data").string(), "--trace", (m_Dir / trace).string(), "--seed", "3"};
    }
    fs::path m_Dir;
};

TEST_F(ExecutableTest, ExitCodesTellPassFailAndBadScript) {
    auto pass = Script("pass.json", R"([
        {"expect": {"scene": "Splash"}},
        {"expect": {"inactive": "/Root/Hidden"}},
        {"wait": 0.5},
        {"until": {"exists": "#Prop"}, "timeout": 1},
        {"dump": ["/Root"]}])");
    auto fail = Script("fail.json", R"([{"wait": 0.1}, {"expect": {"exists": "/Root/Nope"}}])");
    auto timeout = Script("timeout.json", R"([{"until": {"scene": "select"}, "timeout": 0.5}])");
    auto bad = Script("bad.json", R"([{"wiat": 1}])");
    EXPECT_EQ(RunGame(Args(pass, "pass.jsonl")), 0);
    EXPECT_EQ(RunGame(Args(fail, "fail.jsonl")), 1);
    EXPECT_EQ(RunGame(Args(timeout, "timeout.jsonl")), 1);
    EXPECT_EQ(RunGame(Args(bad, "bad.jsonl")), 2);
    EXPECT_EQ(RunGame({"--fps", "zero"}), 2);
    EXPECT_EQ(RunGame({"--bogus"}), 2);
    EXPECT_NE(ReadFile(m_Dir / "fail.jsonl").find("\"ok\":false"), std::string::npos);
}

TEST_F(ExecutableTest, TheSameSeedAndScriptGiveTheSameTraceByteForByte) {
    auto s = Script("same.json", R"([{"wait": 1}, {"dump": ["/Root", "#Prop"]}, {"frames": 10}, {"expect": {"scene": "Splash"}}])");
    ASSERT_EQ(RunGame(Args(s, "one.jsonl")), 0);
    ASSERT_EQ(RunGame(Args(s, "two.jsonl")), 0);
    std::string one = ReadFile(m_Dir / "one.jsonl"), two = ReadFile(m_Dir / "two.jsonl");
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, two);
}

}  // namespace
