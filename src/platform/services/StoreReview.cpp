/*
 * Plays the two-step review flow from local state: a request grants a numbered flow and a launch
 * uses it up. Both steps first note the call in the log, the trace and a short history, then run
 * the callback, if there is one, before returning.
 */
#include "platform/services/StoreReview.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {

struct ReviewState {
    bool fail = false;
    bool reviewed = true;
    int nextId = 1;
    std::vector<int> granted;  // flows asked for and not launched yet
    std::vector<std::string> calls;
};

ReviewState& State() {
    static ReviewState s;
    return s;
}

void Note(const std::string& method) {
    // The castle map asks for a review every few visits, for as long as the game runs.
    std::vector<std::string>& calls = State().calls;
    // Dropping the oldest name before adding the new one keeps the list at KeptCalls entries at
    // most.
    if (calls.size() >= StoreReview::KeptCalls) calls.erase(calls.begin());
    calls.push_back(method);
    Log::Info("StoreReview: " + method);
    Trace::Get().Event("bridge", {{"method", method}});
}

}  // namespace

void StoreReview::RequestReviewFlow(const FlowCallback& callback) {
    ReviewState& s = State();
    Note("RequestReviewFlow");
    if (s.fail) {
        Log::Warning("StoreReview: RequestReviewFlow failed: review service unavailable");
        if (callback) callback(false, ReviewInfo{}, "review service unavailable");
        return;
    }
    ReviewInfo info{s.nextId++};
    // Recorded before the callback runs, so the callback can launch the flow straight away. Ids
    // start at 1, which leaves 0 for an invalid info.
    s.granted.push_back(info.id);
    if (callback) callback(true, info, "");
}

void StoreReview::LaunchReviewFlow(ReviewInfo info, const LaunchCallback& callback) {
    ReviewState& s = State();
    Note("LaunchReviewFlow");
    std::string error;
    auto it = std::find(s.granted.begin(), s.granted.end(), info.id);
    if (s.fail) error = "review service unavailable";
    else if (!info.Valid() || it == s.granted.end())
        error = "no review flow for this info (never granted or already launched)";
    // The flow is used up even when the fail switch refuses the launch, and before the callback,
    // so launching the same info again from there fails.
    if (it != s.granted.end()) s.granted.erase(it);
    if (!error.empty()) {
        Log::Warning("StoreReview: LaunchReviewFlow failed: " + error);
        if (callback) callback(false, false, error);
        return;
    }
    if (callback) callback(true, s.reviewed, "");
}

void StoreReview::SetFailForTests(bool fail) { State().fail = fail; }
void StoreReview::SetReviewedForTests(bool reviewed) { State().reviewed = reviewed; }
const std::vector<std::string>& StoreReview::Calls() { return State().calls; }
void StoreReview::ResetForTests() { State() = ReviewState{}; }

}  // namespace pc
