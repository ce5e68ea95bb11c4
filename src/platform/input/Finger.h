#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/EnumNames.h"

namespace pc {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
template <>
struct EnumNames<TouchPhase> {
    static constexpr std::pair<TouchPhase, const char*> items[] = {{TouchPhase::Began, "Began"},
                                                                   {TouchPhase::Moved, "Moved"},
                                                                   {TouchPhase::Stationary, "Stationary"},
                                                                   {TouchPhase::Ended, "Ended"},
                                                                   {TouchPhase::Canceled, "Canceled"}};
};

/// One finger on the screen (the mouse is a finger too). Positions are screen pixels from the
/// top-left corner.
struct Finger {
    int id = 0;
    Vector2 position;
    /// Movement since the last frame.
    Vector2 deltaPosition;
    Vector2 startPosition;
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a single tap, 2 when it went down soon after and near the previous one, and so on.
    int tapCount = 1;
    /// Real time it went down.
    double startTime = 0;
    /// Order of going down, for "the most recent finger".
    long long downOrder = 0;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace pc
