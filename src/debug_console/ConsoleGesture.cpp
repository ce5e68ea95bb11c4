#include "debug_console/ConsoleGesture.h"

#include <algorithm>

namespace pc {

bool ConsoleGesture::Update(const std::vector<Finger>& fingers, double now, int screenHeight) {
    int down = 0;
    double together = 0;  // when the last of them went down
    bool still = true;
    const float slack = Slack * static_cast<float>(screenHeight) / 768.0f;
    for (const Finger& f : fingers) {
        if (!f.IsDown()) continue;
        ++down;
        together = std::max(together, f.startTime);
        if (Vector2::Distance(f.position, f.startPosition) > slack) still = false;
    }
    if (down != Fingers) {
        // A fourth finger or lifting one ends the attempt; all lifted re-arms it.
        if (down == 0) m_Fired = false;
        return false;
    }
    if (m_Fired || !still || now - together < HoldSeconds) return false;
    m_Fired = true;
    return true;
}

}  // namespace pc
