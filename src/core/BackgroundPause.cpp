/*
 * Maps SDL application and window events to a pair of transitions that freeze and restore the time
 * scale. Both work on one shared State, whose flag makes repeated events harmless. Events that
 * concern neither transition are left to the caller.
 */
#include "core/BackgroundPause.h"

#include <SDL.h>

#include "platform/time/Time.h"

namespace pc {
namespace {
struct State {
    bool paused = false;
    float savedScale = 1;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool BackgroundPause::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) {
        EnterBackground();
        return true;
    }
    if (e.type == SDL_APP_DIDENTERFOREGROUND) {
        EnterForeground();
        return true;
    }
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: EnterBackground(); return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: EnterForeground(); return true;
        default: return false;
    }
}

void BackgroundPause::EnterBackground() {
    State& s = S();
    // Losing focus and then being minimised sends two events; without this check the second would
    // overwrite a saved scale of 1 with 0.
    if (s.paused) return;
    s.paused = true;
    s.savedScale = Time::TimeScale();
    Time::SetTimeScale(0);
}

void BackgroundPause::EnterForeground() {
    State& s = S();
    // A shown or focus event with no pause before it leaves the time scale alone.
    if (!s.paused) return;
    s.paused = false;
    // Something may have set its own scale meanwhile (the quit dialog closing): keep that one.
    if (Time::TimeScale() == 0) Time::SetTimeScale(s.savedScale);
}

bool BackgroundPause::Paused() { return S().paused; }

}  // namespace pc
