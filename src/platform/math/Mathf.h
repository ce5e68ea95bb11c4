/*
 * Stateless float helpers for limiting, blending, rounding and comparing values; the blending and
 * 0-to-1 forms build on Clamp.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace pc::Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

// When lo is above hi the result is hi, because the upper limit is applied last.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Ping-pong of t over [0, length].
inline float PingPong(float t, float length) {
    if (length <= 0) return 0;
    // With length 3, t = 5 gives m = 5 and then 3 - |5 - 3| = 1, on the way back down.
    float m = std::fmod(std::fabs(t), 2 * length);
    return length - std::fabs(m - length);
}
/// Rounds halves to the even neighbour, as the engine's rounding does.
inline float Round(float v) { return std::nearbyint(v); }
// The tolerance is 1e-6 up to magnitude 1 and grows in proportion above it, to 0.001 at 1000.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace pc::Mathf
