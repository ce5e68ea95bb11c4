/*
 * Checks that a bridge call is listed and traced whether it succeeds or fails, and that a call
 * without a method name leaves nothing but a warning. The bridge and the trace are global, so the
 * fixture resets both before each test and the bridge again afterwards.
 */
#include "platform/services/ActivityBridge.h"

#include "ServiceTestSupport.h"

namespace pc {
namespace {

class ActivityBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        ActivityBridge::ResetForTests();
        Trace::Get().Clear();
    }
    void TearDown() override { ActivityBridge::ResetForTests(); }

    // As a member it listens from before SetUp until after TearDown, so warnings from the resets
    // would be counted too.
    test::LogCapture m_Log;
};

TEST_F(ActivityBridgeTest, CallIsLoggedTracedAndRecorded) {
    EXPECT_TRUE(ActivityBridge::Call("HWCheckUpdate"));
    EXPECT_EQ(ActivityBridge::Calls(), std::vector<std::string>{"HWCheckUpdate"});
    auto events = test::TraceEvents("bridge");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["method"], "HWCheckUpdate");
    EXPECT_EQ(m_Log.Count(LogLevel::Info, {"ActivityBridge: HWCheckUpdate"}), 1);
    EXPECT_EQ(m_Log.Warnings(), 0);
}

TEST_F(ActivityBridgeTest, FailSwitchFailsButStillRecords) {
    ActivityBridge::SetFailForTests(true);
    EXPECT_FALSE(ActivityBridge::Call("HWCheckUpdate"));
    EXPECT_EQ(ActivityBridge::Calls(), std::vector<std::string>{"HWCheckUpdate"});
    EXPECT_EQ(test::TraceEvents("bridge").size(), 1u);
    EXPECT_EQ(m_Log.Warnings({"HWCheckUpdate", "failed"}), 1);
    ActivityBridge::SetFailForTests(false);
    // The failure must not stick: once the switch is off, the same call succeeds again.
    EXPECT_TRUE(ActivityBridge::Call("HWCheckUpdate"));
}

TEST_F(ActivityBridgeTest, CallWithoutAMethodIsRefused) {
    EXPECT_FALSE(ActivityBridge::Call(""));
    EXPECT_TRUE(ActivityBridge::Calls().empty());
    EXPECT_TRUE(test::TraceEvents("bridge").empty());
    EXPECT_EQ(m_Log.Warnings({"without a method"}), 1);
}

}  // namespace
}  // namespace pc
