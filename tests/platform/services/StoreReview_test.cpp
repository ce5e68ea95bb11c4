/*
 * Runs the two-step review flow, where a request hands out a ReviewInfo and a launch spends it,
 * and checks how either step succeeds, fails or is refused. StoreReview keeps its record of calls
 * and its test switches in static state, so the fixture resets it before and after a test. Results
 * are read from the callbacks, the record of calls, the "bridge" trace events and the captured
 * log, so one call can be checked from several sides.
 */
#include "platform/services/StoreReview.h"

#include "ServiceTestSupport.h"

namespace pc {
namespace {

class StoreReviewTest : public testing::Test {
protected:
    void SetUp() override {
        StoreReview::ResetForTests();
        // Trace is one object for the whole process; events left by an earlier test would spoil
        // the exact counts below.
        Trace::Get().Clear();
    }
    void TearDown() override { StoreReview::ResetForTests(); }

    // The two steps as the game runs them; the answers come before each call returns.
    struct Outcome {
        bool requested = false;
        bool launched = false;
        bool reviewed = false;
        std::string error;
    };
    Outcome RunFlow() {
        Outcome o;
        ReviewInfo granted;
        StoreReview::RequestReviewFlow([&](bool ok, ReviewInfo info, const std::string& error) {
            o.requested = ok;
            o.error = error;
            granted = info;
        });
        // Stopping here keeps the request's error and leaves launched and reviewed false.
        if (!o.requested) return o;
        StoreReview::LaunchReviewFlow(granted, [&](bool ok, bool reviewed, const std::string& error) {
            o.launched = ok;
            o.reviewed = reviewed;
            // Replaces the request's error, so after a full flow this text speaks for the launch
            // alone.
            o.error = error;
        });
        return o;
    }

    test::LogCapture m_Log;
};

TEST_F(StoreReviewTest, RequestThenLaunchCompletes) {
    Outcome o = RunFlow();
    EXPECT_TRUE(o.requested);
    EXPECT_TRUE(o.launched);
    EXPECT_TRUE(o.reviewed);
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(StoreReview::Calls(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow"}));
    auto events = test::TraceEvents("bridge");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["method"], "RequestReviewFlow");
    EXPECT_EQ(events[1]["method"], "LaunchReviewFlow");
    EXPECT_EQ(m_Log.Count(LogLevel::Info, {"StoreReview: RequestReviewFlow"}), 1);
    EXPECT_EQ(m_Log.Count(LogLevel::Info, {"StoreReview: LaunchReviewFlow"}), 1);
    EXPECT_EQ(m_Log.Warnings(), 0);
}

TEST_F(StoreReviewTest, LaunchReportsWhetherTheStoreCompletedTheReview) {
    StoreReview::SetReviewedForTests(false);
    Outcome o = RunFlow();
    EXPECT_TRUE(o.launched);
    EXPECT_FALSE(o.reviewed);
}

TEST_F(StoreReviewTest, FailSwitchFailsTheRequest) {
    StoreReview::SetFailForTests(true);
    ReviewInfo info{99};
    bool called = false;
    StoreReview::RequestReviewFlow([&](bool ok, ReviewInfo i, const std::string& error) {
        called = true;
        EXPECT_FALSE(ok);
        EXPECT_FALSE(i.Valid());
        EXPECT_FALSE(error.empty());
        info = i;
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(m_Log.Warnings({"StoreReview: RequestReviewFlow failed"}), 1);
    // A failed request still leaves its trace event.
    EXPECT_EQ(test::TraceEvents("bridge").size(), 1u);
}

TEST_F(StoreReviewTest, FailSwitchFailsALaunchOfAGrantedFlow) {
    ReviewInfo granted;
    StoreReview::RequestReviewFlow([&](bool, ReviewInfo info, const std::string&) { granted = info; });
    ASSERT_TRUE(granted.Valid());
    // Switched on only after the grant, so the launch fails by the switch and not for want of a
    // valid info.
    StoreReview::SetFailForTests(true);
    // Starts as true so that a callback that does not run fails the test too.
    bool ok = true;
    StoreReview::LaunchReviewFlow(granted, [&](bool k, bool, const std::string&) { ok = k; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(m_Log.Warnings({"StoreReview: LaunchReviewFlow failed"}), 1);
}

TEST_F(StoreReviewTest, InfoIsUsedUpByItsLaunch) {
    ReviewInfo granted;
    StoreReview::RequestReviewFlow([&](bool, ReviewInfo info, const std::string&) { granted = info; });
    std::vector<bool> results;
    // The info is passed by value, so `granted` is unchanged for the second try; that it was spent
    // has to be remembered by StoreReview itself.
    auto launch = [&](ReviewInfo info) {
        StoreReview::LaunchReviewFlow(info, [&](bool ok, bool, const std::string&) { results.push_back(ok); });
    };
    launch(granted);
    launch(granted);       // already launched
    launch(ReviewInfo{});  // never granted
    launch(ReviewInfo{77});
    EXPECT_EQ(results, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(m_Log.Warnings({"LaunchReviewFlow failed"}), 3);
}

TEST_F(StoreReviewTest, EmptyCallbacksAreAllowed) {
    StoreReview::RequestReviewFlow({});
    StoreReview::LaunchReviewFlow(ReviewInfo{}, {});
    // The launch of an info that was not granted is recorded too: the record holds calls, not
    // successes.
    EXPECT_EQ(StoreReview::Calls().size(), 2u);
}

TEST_F(StoreReviewTest, TheRecordOfCallsKeepsOnlyTheLatest) {
    // The castle map asks on every fifth visit; a long game must not keep every call it made.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(RunFlow().launched) << "flow " << i;
    // The 100 flows make 200 calls and this is the 201st, so the last three must read request,
    // launch, request. That shows the oldest entries go and the order stays.
    StoreReview::RequestReviewFlow({});
    const std::vector<std::string>& calls = StoreReview::Calls();
    ASSERT_EQ(calls.size(), StoreReview::KeptCalls);
    EXPECT_EQ(calls[calls.size() - 3], "RequestReviewFlow");
    EXPECT_EQ(calls[calls.size() - 2], "LaunchReviewFlow");
    EXPECT_EQ(calls.back(), "RequestReviewFlow");
}

}  // namespace
}  // namespace pc
