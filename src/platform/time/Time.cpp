/*
 * Keeps the program's clocks in one shared Clock that the frame loop advances and everything else
 * reads. BeginFrame comes first in a frame and adds the scaled time to an accumulator.
 * FixedStepsDue then turns that into a number of steps, each to be wrapped in BeginFixedStep and
 * EndFixedStep, and FixedStepFraction reads what is left over.
 */
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {

struct Clock {
    double gameTime = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    double realTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    long long frame = 0;
    int targetFrameRate = -1;
    bool inFixed = false;
    double fixedAccumulator = 0;
};

Clock& C() {
    static Clock clock;
    return clock;
}

}  // namespace

// The fixed step keeps its length at any positive time scale; the scale changes how many steps
// come due instead. At scale 0 the step reads as 0.
float Time::DeltaTime() { return C().inFixed ? FixedDeltaTime() * (C().timeScale > 0 ? 1.0f : 0.0f) : C().delta; }
double Time::GameTime() { return C().inFixed ? C().fixedTime : C().gameTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDelta; }
double Time::UnscaledTime() { return C().unscaledTime; }
double Time::RealTime() { return C().realTime; }
float Time::TimeScale() { return C().timeScale; }
long long Time::FrameCount() { return C().frame; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }
bool Time::InFixedStep() { return C().inFixed; }

// Written as a negated comparison so that NaN is refused along with negative values. The frame's
// scaled delta is already computed, so a new scale reaches it at the next BeginFrame.
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Warning("Time scale " + std::to_string(scale) + " refused");
        return;
    }
    if (scale == C().timeScale) return;
    C().timeScale = scale;
    Trace::Get().Event("timescale", {{"value", scale}});
}

void Time::BeginFrame(double unscaledDelta, double realNow) {
    Clock& c = C();
    // A long stall (a debugger, a slow disk) must not turn into one giant step.
    if (unscaledDelta > 1.0 / 3.0) unscaledDelta = 1.0 / 3.0;
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++c.frame;
    c.unscaledDelta = static_cast<float>(unscaledDelta);
    c.unscaledTime += unscaledDelta;
    // Taken as given, without the clamp above, so real time can move further in a frame than
    // unscaled time does.
    c.realTime = realNow;
    c.delta = static_cast<float>(unscaledDelta * c.timeScale);
    c.gameTime += unscaledDelta * c.timeScale;
    c.fixedAccumulator += unscaledDelta * c.timeScale;
}

// With 0.05 seconds accumulated this returns 2 and leaves about 0.01, which FixedStepFraction
// reports as about 0.5. Each call consumes the time it counts, so call it once per frame.
int Time::FixedStepsDue() {
    Clock& c = C();
    int steps = 0;
    const double step = FixedDeltaTime();
    while (c.fixedAccumulator >= step - 1e-9 && steps < 8) {
        c.fixedAccumulator -= step;
        ++steps;
    }
    // At the cap the remaining backlog is dropped, so a slow frame does not pass its debt on to
    // the next one.
    if (steps == 8) c.fixedAccumulator = 0;
    return steps;
}

float Time::FixedStepFraction() {
    const double f = C().fixedAccumulator / FixedDeltaTime();
    return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

// From here to EndFixedStep, GameTime and DeltaTime answer with the fixed-step values.
void Time::BeginFixedStep() {
    C().inFixed = true;
    C().fixedTime += FixedDeltaTime();
}

void Time::EndFixedStep() { C().inFixed = false; }

// Replaces every field, so the time scale returns to 1 and the frame count to 0.
void Time::Reset() { C() = Clock{}; }

}  // namespace pc
