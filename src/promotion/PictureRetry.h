#pragma once

namespace pc {

/// The retry rule of a promotion picture: four tries at most. The counter belongs to the picture
/// and is never reset, so a picture that has used its tries stays a placeholder for good.
struct PictureRetry {
    static constexpr int kMaxRetries = 3;
    int retries = 0;

    /// After a failed try: true when another try may start.
    bool Failed() { return ++retries <= kMaxRetries; }
};

}  // namespace pc
