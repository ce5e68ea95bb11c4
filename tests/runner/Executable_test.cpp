/*
 * Starts the built game as a child process and judges it from outside, by its exit code, its
 * captured output and the trace file it leaves. The fixture lays down a small content folder for
 * the test, Script writes a step list beside it, and Args wraps both in a headless command line
 * that RunGame or RunGameFor launches. Scripts and folders have to be on disk before the launch,
 * and output and traces are read once the child has ended. The expected codes are 0 for a pass, 1
 * for a failed or timed-out step, 2 for a refused launch or script, and 128 plus the signal number
 * for a run ended by a signal.
 */
#include <csignal>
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

// For runs judged by exit code or trace alone; RunGameFor also captures what the game prints.
int RunGame(std::vector<std::string> args) {
    return pc::test::ChildProcess::Run(pc::test::ChildProcess::GameExecutable(), std::move(args));
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs each case in its own process, at the same time: one folder per case.
        m_Dir = fs::path(PC_BINARY_DIR) / "test-runner-exe" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A trace left by an earlier run could satisfy a check even if this run wrote none, so the
        // folder starts empty.
        fs::remove_all(m_Dir);
        // Creates m_Dir on the way. The data folder that Args names is not created here.
        fs::create_directories(m_Dir / "content/build");
        // The temporary stream closes at the end of the statement, so the scene is complete on
        // disk before a child starts. Root's tag gives "#Prop" something to match, and the
        // inactive child gives the "inactive" condition its object.
        std::ofstream(m_Dir / "content/build/Splash.json") << R"({"objects": [
            {"name": "Root", "tag": "Prop", "children": [{"name": "Hidden", "active": false}]}]})";
    }
    fs::path Script(const std::string& name, const std::string& text) {
        fs::path p = m_Dir / name;
        std::ofstream(p) << text;
        return p;
    }
    // Two calls in one test differ only in script and trace name: the seed is fixed and the data
    // folder is shared. Further options can be appended to the result, as the language test does.
    std::vector<std::string> Args(const fs::path& script, const std::string& trace) {
        return {"--headless",
                "--script",
                script.string(),
                "--content",
                (m_Dir / "content").string(),
                "--data",
                (m_Dir / "data").string(),
                "--trace",
                (m_Dir / trace).string(),
                "--seed",
                "3"};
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
    // The content holds only Splash, so "select" cannot become the scene and the half second runs
    // out. A timeout counts as a failed run, not as a bad script.
    auto timeout = Script("timeout.json", R"([{"until": {"scene": "select"}, "timeout": 0.5}])");
    // The misspelt verb makes the script itself invalid, which gives 2 where a failing step gives
    // 1.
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
    auto s = Script("same.json",
                    R"([{"wait": 1}, {"dump": ["/Root", "#Prop"]}, {"frames": 10}, {"expect": {"scene": "Splash"}}])");
    // ASSERT stops here on a failed run, since two traces of failed runs could match and prove
    // nothing.
    ASSERT_EQ(RunGame(Args(s, "one.jsonl")), 0);
    ASSERT_EQ(RunGame(Args(s, "two.jsonl")), 0);
    std::string one = ReadFile(m_Dir / "one.jsonl"), two = ReadFile(m_Dir / "two.jsonl");
    // Two empty traces would also be equal, so the comparison needs this check first.
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, two);
}

// Returns the captured text and hands the exit code back through code. The text is read after Run
// returns, when the child has finished writing.
std::string RunGameFor(const std::vector<std::string>& args, int& code, const fs::path& output) {
    code = pc::test::ChildProcess::Run(pc::test::ChildProcess::GameExecutable(), args, output);
    return ReadFile(output);
}

// Each mistake on the command line stops the run before it plays, naming the option; before,
// each of these ran and exited 0 (or failed 30 s later with an empty scene name).
TEST_F(ExecutableTest, LaunchMistakesExitTwoNamingTheOption) {
    // This folder exists but has nothing in it, so the refusal concerns the missing content and
    // not a missing path.
    fs::create_directories(m_Dir / "empty");
    auto script = Script("ok.json", R"([{"frames": 1}])");
    const std::string content = (m_Dir / "content").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each row has one mistake, so the message can be tied to one option. /dev/full can be opened
    // but fails on writing, so a successful open is not enough to accept a trace path. In the last
    // row the argument holds a real escape byte, while the expected text holds the four visible
    // characters \x1B.
    const Case cases[] = {
        {{"--headless", "--content", (m_Dir / "empty").string(), "--script", script.string()},
         "--content " + (m_Dir / "empty").string()},
        {{"--headless", "--content", content, "--script", ""}, "--script needs a value"},
        {{"--headless", "--content", content, "--script", script.string(), "--trace", "/dev/full"},
         "--trace /dev/full: cannot be written"},
        {{"--headless", "--content", content, "--script", script.string(), "--edition", "Nokia"},
         "--edition Nokia is not an edition"},
        {{"--headless", "--content", content, "--script", script.string(), "--start", "nowhere"},
         "--start nowhere: there is no such scene"},
        {{"--headless", "--content", content, "--script", script.string(), "--lang", "e\x1b[2Jn"},
         "--lang e\\x1B[2Jn is not a language tag"},
    };
    for (const Case& c : cases) {
        int code = 0;
        std::string out = RunGameFor(c.args, code, m_Dir / "out.txt");
        EXPECT_EQ(code, 2) << c.says << "\n" << out;
        EXPECT_NE(out.find("princecastle: " + c.says), std::string::npos) << out;
        EXPECT_EQ(out.find('\x1b'), std::string::npos) << "control characters are escaped";
    }
}

TEST_F(ExecutableTest, VersionLanguageFallbackAndTheRunWithoutAScriptSayWhatTheyDo) {
    // Starts at a value no check expects, so a code that was never written cannot pass for
    // success.
    int code = -1;
    std::string out = RunGameFor({"--version"}, code, m_Dir / "version.txt");
    EXPECT_EQ(code, 0);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(out.rfind("Prince Castle ", 0), 0u) << out;

    auto script = Script("ok.json", R"([{"frames": 1}])");
    auto args = Args(script, "lang.jsonl");
    args.insert(args.end(), {"--lang", "fr"});
    out = RunGameFor(args, code, m_Dir / "lang.txt");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("--lang fr: the game has no texts of its own in that language; it falls back to English"),
              std::string::npos)
        << out;
    // The counterpart to "fr": for this tag the fallback notice must not appear.
    args = Args(script, "zh.jsonl");
    args.insert(args.end(), {"--lang", "zh-Hans"});
    EXPECT_EQ(RunGameFor(args, code, m_Dir / "zh.txt").find("falls back"), std::string::npos);

    // Built by hand because Args includes --script, and this run is about leaving it out.
    out = RunGameFor({"--headless", "--content", (m_Dir / "content").string(), "--data", (m_Dir / "data").string()},
                     code, m_Dir / "smoke.txt");
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("the opening played for 10 silent seconds"), std::string::npos) << out;
    EXPECT_NE(out.find("bash scripts/play.sh"), std::string::npos) << out;
}

// SIGTERM and SIGINT end a headless run within a frame or two: the report printed, the trace
// complete to its last line, exit 128 + the signal. Before, only SIGKILL stopped one.
TEST_F(ExecutableTest, SignalsEndScriptAndMonkeyRunsWithTheirReport) {
    // 3000 seconds is within the hour a script may wait but far longer than the test, so the
    // signal is what ends the run.
    auto script = Script("long.json", R"([{"wait": 3000}])");
    struct Case {
        const char* label;
        std::vector<std::string> args;
        int signal;
        const char* says;
    };
    // Both rows write this one file: the first through Args, which joins the same name to m_Dir,
    // the second by the full path.
    const std::string trace = (m_Dir / "signal.jsonl").string();
    const Case cases[] = {
        {"script, SIGTERM", Args(script, "signal.jsonl"), SIGTERM, "stopped by SIGTERM during step 1 (wait)"},
        {"monkey, SIGINT",
         {"--headless", "--monkey", "600", "--content", PC_CONTENT_DIR, "--data", (m_Dir / "data").string(), "--trace",
          trace},
         SIGINT,
         "Stopped by SIGINT after"},
    };
    for (const Case& c : cases) {
        // Starts above the one-second bound, so the check below passes only if the call stores a
        // measured time.
        double seconds = 99;
        const int code = pc::test::ChildProcess::RunAndSignal(pc::test::ChildProcess::GameExecutable(), c.args,
                                                              m_Dir / "out.txt", c.signal, 1.5, seconds);
        const std::string out = ReadFile(m_Dir / "out.txt");
        // SIGTERM is 15 and SIGINT is 2, so the rows expect 143 and 130.
        EXPECT_EQ(code, 128 + c.signal) << c.label << "\n" << out;
        EXPECT_LT(seconds, 1.0) << c.label;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.label << "\n" << out;
        const std::string lines = ReadFile(trace);
        // back() on an empty string is undefined, so an empty trace has to stop the test here.
        ASSERT_FALSE(lines.empty()) << c.label;
        EXPECT_EQ(lines.back(), '\n') << c.label << ": the last trace line is whole";
    }
}

}  // namespace
