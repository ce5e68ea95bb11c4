#pragma once

namespace pc {

/// Frame timing. Game time is scaled by the time scale; unscaled time is not; real time is the
/// wall clock in a window and simulated in headless runs, so runs repeat exactly.
class Time {
public:
    /// Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float DeltaTime();
    /// Scaled seconds since start (fixed-step time inside FixedUpdate).
    static double GameTime();
    static float UnscaledDeltaTime();
    static double UnscaledTime();
    /// Seconds since start by the real (or simulated) clock; keeps running at time scale 0.
    static double RealTime();
    static float TimeScale();
    /// Negative values are refused; the change is traced.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime() { return 0.02f; }
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep();

    // Called by the frame loop.
    static void BeginFrame(double unscaledDelta, double realNow);
    static void BeginFixedStep();
    static void EndFixedStep();
    /// Fixed steps due this frame given the accumulated scaled time (capped to avoid a spiral).
    static int FixedStepsDue();
    /// How far game time has gone into the next fixed step, 0 to 1 (the time accumulated since
    /// the last step over the step): where drawing stands between two steps.
    static float FixedStepFraction();
    static void Reset();
};

}  // namespace pc
