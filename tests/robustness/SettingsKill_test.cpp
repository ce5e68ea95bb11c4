/*
 * Forks a child that saves one setting in an endless loop, kills it at a different moment in five
 * rounds, and reopens the file from the parent to see that it is whole.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/SettingsStore.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// A save cut off by the process being killed keeps a value that was written before: the file
// is replaced whole, never half-written.
TEST(SettingsKillTest, KillingTheProcessDuringSavesKeepsAWholeFile) {
    fs::path dir = fs::path(PC_BINARY_DIR) / "test-settings-kill";
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            SettingsStore first;
            ASSERT_TRUE(first.Open(dir));
            // With 1 on disk before the fork, the final check for at least 1 holds even if the
            // child dies before its first save.
            ASSERT_TRUE(first.SetInt("CenterRateInterval", 1));
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store;
            // A child that cannot open the store ends by itself, so WIFSIGNALED is false and the
            // round fails.
            if (!store.Open(dir)) _exit(3);
            for (int v = 2;; ++v) store.SetInt("CenterRateInterval", v);
        }
        // 20, 35, 50, 65 and 80 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SettingsStore after;
        ASSERT_TRUE(after.Open(dir));
        EXPECT_FALSE(after.ReadDamagedFile());
        EXPECT_GE(after.GetInt("CenterRateInterval", -1), 1);
    }
}

}  // namespace
}  // namespace pc
