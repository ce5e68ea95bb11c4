#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pc {

/// What a granted review flow hands back; launching the flow uses it up.
struct ReviewInfo {
    int id = 0;  ///< 0: no flow
    bool Valid() const { return id != 0; }
};

// The local layer of the store's in-app review service, in its two steps: ask for a review flow,
// then launch it with the info that came back. The store alone decides whether a dialog shows; on
// this build no dialog exists, so a launch just completes. Answers arrive before the call returns.
class StoreReview {
public:
    /// ok false (with an error text) when the service refuses; info is valid only when ok.
    using FlowCallback = std::function<void(bool ok, ReviewInfo info, const std::string& error)>;
    /// ok false (with an error text) when the launch failed; otherwise reviewed tells whether the
    /// store reports that the flow completed.
    using LaunchCallback = std::function<void(bool ok, bool reviewed, const std::string& error)>;

    static void RequestReviewFlow(const FlowCallback& callback);
    /// A used, unknown or empty info fails.
    static void LaunchReviewFlow(ReviewInfo info, const LaunchCallback& callback);

    /// Every call fails, as without the store app.
    static void SetFailForTests(bool fail);
    /// What a successful launch reports; true by default.
    static void SetReviewedForTests(bool reviewed);
    /// Method names called lately ("RequestReviewFlow", "LaunchReviewFlow"), oldest first: the
    /// latest KeptCalls of them.
    static const std::vector<std::string>& Calls();
    static constexpr std::size_t KeptCalls = 32;
    static void ResetForTests();
};

}  // namespace pc
