/*
 * Binds the runner's hooks to the engine's own input, camera, renderer and audio systems, so that
 * a script acts on the running game. The lambdas capture nothing and look their system up at each
 * call, so a change of main camera between two steps is picked up. advanceFrame stays empty here
 * and has to be set before a step plays frames.
 */
#include "runner/RunnerHooks.h"

#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/ui/UICamera.h"

namespace pc {

RunnerHooks RunnerHooks::FromEngine() {
    RunnerHooks h;
    h.touch = [](int finger, RunnerHooks::TouchPhase phase, Vector2 p) {
        // The engine's phases: inside RunnerHooks the bare name is the runner's own.
        pc::TouchPhase tp = phase == TouchPhase::Down   ? pc::TouchPhase::Began
                            : phase == TouchPhase::Move ? pc::TouchPhase::Moved
                                                        : pc::TouchPhase::Ended;
        Input::Get().Inject(finger, tp, p);
    };
    h.backKey = [](bool down) { Input::Get().InjectBackKey(down); };
    h.key = [](const std::string& name, bool down) {
        // A name that maps to no key is dropped without an event.
        if (auto k = Input::KeyFromName(name)) Input::Get().InjectKey(*k, down);
    };
    h.pinch = [](float d) { Input::Get().InjectPinch(d); };
    h.worldToScreen = [](Vector2 w) -> std::optional<Vector2> {
        Camera* cam = Camera::Main();
        if (!cam) return std::nullopt;
        Vector3 s = cam->WorldToScreenPoint(Vector3(w));
        return Vector2{s.x, s.y};
    };
    h.objectToScreen = [](const GameObject& go) -> std::optional<Vector2> {
        Vector2 p;
        if (!UICamera::ScreenPointOf(go, p)) return std::nullopt;
        return p;
    };
    h.screenshot = [](const std::string& file) { return Renderer::Get().Screenshot(file); };
    h.fadeAlpha = [] {
        const auto& statics = ClassRegistry::Get().Statics();
        auto it = statics.find("FadeScene.alpha");
        // With no such static, or one that is not a number, the fade reads as 0.0, which a script
        // sees as clear.
        if (it == statics.end()) return 0.0;
        auto v = it->second();
        return v.is_number() ? v.get<double>() : 0.0;
    };
    h.soundsPlaying = [] { return AudioSystem::Get().PlayingNames(); };
    return h;
}

}  // namespace pc
