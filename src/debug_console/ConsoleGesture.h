#pragma once
#include <vector>

#include "platform/input/Finger.h"

namespace pc {

/// The touch gesture that opens and closes the console: three fingers held still together for
/// two seconds. A child at play taps, drags and pinches, but seldom rests three fingers on the
/// glass that long without moving them.
class ConsoleGesture {
public:
    static constexpr int Fingers = 3;
    static constexpr double HoldSeconds = 2.0;
    /// How far (in pixels at 768 lines; scaled to the screen) a finger may wander while held.
    static constexpr float Slack = 30;

    /// Looks at this frame's fingers; true on the one frame the gesture completes. It fires again
    /// only after the fingers were lifted.
    bool Update(const std::vector<Finger>& fingers, double now, int screenHeight);

private:
    bool m_Fired = false;
};

}  // namespace pc
