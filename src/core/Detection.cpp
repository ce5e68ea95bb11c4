#include "core/Detection.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(Detection) {}

bool Detection::IsWide() {
    // Every camera shows the whole screen, so the screen's shape stands in when there is no main camera.
    const Camera* main = Camera::Main();
    float aspect = main ? main->Aspect() : Screen::Aspect();
    return aspect > WideAspect;
}

void Detection::AdjustForWideScreen(GameObject* go, DetectionKind kind) {
    if (!go || !IsWide()) return;
    float x = 0;
    switch (kind) {
        case DetectionKind::Home: x = 50.0f; break;
        case DetectionKind::Ad: x = -170.0f; break;
        case DetectionKind::AdClose: x = -432.3f; break;
        case DetectionKind::Rate: x = -3.5f; break;
        default: return;
    }
    Vector3 p = go->LocalPosition();
    go->SetLocalPosition({x, p.y, p.z});
}

void Detection::RunIfWide(const std::function<void()>& action) {
    if (action && IsWide()) action();
}

}  // namespace pc
