/*
 * Checks what the scenario runner refuses at load time, without running a step. The first part
 * feeds script texts from a table to Load and compares the verdict and message; the second gives
 * LoadFile paths that are missing, too large or not regular files. Both use a runner with empty
 * hooks, which is enough because Run is not called.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "runner/ScenarioRunner.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

struct ScriptCase {
    const char* name;
    const char* script;
    const char* message;  ///< a part of the refusal; empty: the script is accepted
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes. It has to stay in the namespace of ScriptCase for that.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScriptCheck : public ::testing::TestWithParam<ScriptCase> {};

// Every step is checked before anything runs: a key the verb does not know, or a time beyond an
// hour, would otherwise pass silently or run for ever.
TEST_P(ScriptCheck, RefusesWhatWouldNotDoWhatItSays) {
    const ScriptCase& c = GetParam();
    ScenarioRunner runner{RunnerHooks{}};
    const bool ok = runner.Load(c.script, "s.json");
    // An empty message marks a row that must load, and the checks after the return apply to
    // refusals only.
    if (!*c.message) {
        EXPECT_TRUE(ok) << runner.Message();
        return;
    }
    EXPECT_FALSE(ok);
    EXPECT_NE(runner.Message().find(c.message), std::string::npos) << runner.Message();
    // Position 0 makes this a prefix test. Each refused row has a single step, so the number is 1
    // throughout; a new row with its mistake in a later step would fail here.
    EXPECT_EQ(runner.Message().rfind("s.json: step 1: ", 0), 0u) << runner.Message();
}

// The limits are tested from both sides: 3600 seconds loads and 3600.5 does not. The frame limit
// is the same hour at 60 frames a second, 3600 * 60 = 216000. The last row guards against refusing
// keys that do belong to their verbs.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptCheck,
    ::testing::Values(
        ScriptCase{"UnknownKey", R"([{"wait": 0.1, "jump": 1}])", "a \"wait\" step has no key \"jump\""},
        ScriptCase{"TwoVerbs", R"([{"wait": 0.1, "tap": {"screen": [1, 2]}}])", "has no key \"tap\""},
        ScriptCase{"TypoInTouch", R"([{"touch": "down", "fingre": 1, "at": {"screen": [1, 2]}}])", "no key \"fingre\""},
        ScriptCase{"HugeWait", R"([{"wait": 1e300}])", "\"wait\" must be from 0 to 3600 seconds"},
        ScriptCase{"WaitJustOverAnHour", R"([{"wait": 3600.5}])", "from 0 to 3600 seconds"},
        ScriptCase{"HugeTimeout", R"([{"until": {"scene": "x"}, "timeout": 1e300}])",
                   "\"timeout\" must be from 0 to 3600"},
        ScriptCase{"HugeHold", R"([{"hold": {"screen": [1, 2]}, "seconds": 1e9}])",
                   "\"seconds\" must be from 0 to 3600"},
        ScriptCase{"NegativeDrag",
                   R"([{"drag": {"from": {"screen": [1, 2]}, "to": {"screen": [3, 4]}}, "seconds": -1}])",
                   "\"seconds\" must be from 0"},
        ScriptCase{"HugeFrames", R"([{"frames": 100000000}])", "\"frames\" must be a whole number from 0 to 216000"},
        ScriptCase{"AnHourIsFine", R"([{"wait": 3600}, {"frames": 216000}, {"key": "back", "seconds": 3600},
                                       {"until": {"scene": "x"}, "timeout": 3600}])",
                   ""},
        ScriptCase{"EveryVerbWithItsKeys", R"([{"touch": "up", "finger": 1, "at": {"world": [0, 0]}},
                                               {"hold": {"object": "/A"}, "seconds": 1},
                                               {"drag": {"from": {"screen": [1, 2]}, "to": {"screen": [3, 4]}}, "seconds": 1},
                                               {"until": {"exists": "/A"}, "timeout": 1}, {"pinch": 3}])",
                   ""}));

class ScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::path(PC_BINARY_DIR) / "test-script-files" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // mkfifo fails if the name already exists, so a FIFO left by an earlier run would break
        // the next one.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    fs::path m_Dir;
};

// A script is read like a bundle: a regular file of bounded size. A FIFO used to block the run
// for ever and /dev/zero ended in an uncaught bad_alloc.
TEST_F(ScriptFileTest, OnlyARegularFileOfBoundedSizeIsRead) {
    const fs::path fifo = m_Dir / "fifo.json";
    // Opening a FIFO for reading normally waits for a writer, and there is none here. The refusal
    // therefore has to come without such a wait, or the test hangs.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path big = m_Dir / "big.json";
    // resize_file needs an existing file, and the temporary stream has closed it before the next
    // statement changes its size.
    std::ofstream(big) << "[";
    // 32 << 20 is 33554432, the limit named in the message, so one byte more is the smallest size
    // to be refused.
    fs::resize_file(big, (std::uintmax_t(32) << 20) + 1);  // sparse: costs no disk
    struct Case {
        fs::path path;
        const char* message;
    };
    // The FIFO, the device and the folder share one message because none is a regular file, while
    // a missing file is reported as impossible to open.
    for (const Case& c : {Case{fifo, "not a regular file"}, Case{"/dev/zero", "not a regular file"},
                          Case{big, "is larger than 33554432 bytes"}, Case{m_Dir / "none.json", "cannot open"},
                          Case{m_Dir, "not a regular file"}}) {
        ScenarioRunner runner{RunnerHooks{}};
        EXPECT_FALSE(runner.LoadFile(c.path.string())) << c.path;
        EXPECT_NE(runner.Message().find(c.message), std::string::npos) << runner.Message();
        // The refusal must name the path as well as the reason.
        EXPECT_NE(runner.Message().find(c.path.string()), std::string::npos) << runner.Message();
    }
}

}  // namespace
}  // namespace pc
