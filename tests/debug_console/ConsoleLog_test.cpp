/*
 * Checks how ConsoleLog merges repeats, drops old lines, stores text and listens to the logger.
 * The first tests call Add with times of their own; the last goes through the process-wide Log, so
 * it sets the switches it relies on.
 */
#include <string>

#include <gtest/gtest.h>

#include "debug_console/ConsoleLog.h"
#include "platform/services/Log.h"

namespace pc::test {
namespace {

// A line merges only with the newest one, and only when level and text both match. The times 1.0,
// 2.0 and 3.5 give one line with count 3; the warning at 5.0 starts a third line because the error
// stands between.
TEST(ConsoleLog, ARepeatOfThePreviousLineOnlyCountsAndKeepsItsFirstTime) {
    ConsoleLog log(10);
    log.Add(LogLevel::Warning, "missing sound", 1.0);
    log.Add(LogLevel::Warning, "missing sound", 2.0);
    log.Add(LogLevel::Warning, "missing sound", 3.5);
    log.Add(LogLevel::Error, "missing sound", 4.0);    // another level is another line
    log.Add(LogLevel::Warning, "missing sound", 5.0);  // not next to the first: a new line
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].count, 3);
    EXPECT_EQ(log.Lines()[0].firstTime, 1.0);
    EXPECT_EQ(log.Lines()[0].lastTime, 3.5);
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[2].count, 1);
    EXPECT_LT(log.Lines()[0].serial, log.Lines()[1].serial);
}

TEST(ConsoleLog, PastItsCapacityTheOldestLinesGoAndAreCounted) {
    ConsoleLog log(3);
    // The texts all differ, so none merge: 1000 added with room for 3 leaves 997 dropped.
    for (int i = 0; i < 1000; ++i) log.Add(LogLevel::Info, "line " + std::to_string(i), i);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines().front().text, "line 997");
    EXPECT_EQ(log.Lines().back().text, "line 999");
    EXPECT_EQ(log.Dropped(), 997);
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(log.Dropped(), 0);
}

TEST(ConsoleLog, LinesAreStoredAsTheyWillBeDrawn) {
    ConsoleLog log;
    log.Add(LogLevel::Error, "bad\nname\x1b", 0);
    log.Add(LogLevel::Info, std::string(ConsoleLog::MaxLineBytes * 3, 'x'), 0);
    EXPECT_EQ(log.Lines()[0].text, "bad\\nname\\x1B");
    EXPECT_LT(log.Lines()[1].text.size(), ConsoleLog::MaxLineBytes + 40);
}

TEST(ConsoleLog, ItHearsTheLoggerOnlyWhileListeningAndStoppingForgetsEverything) {
    Log::SetEcho(false);
    Log::SetEnabled(true);
    ConsoleLog log;
    Log::Warning("before listening");
    log.Listen();
    log.Listen();  // twice still hears each line once
    Log::Warning("heard");
    Log::Error("heard too");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "heard");
    // A second subscription would not add a line here: the doubled "heard" would merge as a repeat
    // and show as count 2.
    EXPECT_EQ(log.Lines()[0].count, 1);
    log.StopAndClear();
    Log::Error("after stopping");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(log.Listening());
    Log::SetEcho(true);
}

}  // namespace
}  // namespace pc::test
