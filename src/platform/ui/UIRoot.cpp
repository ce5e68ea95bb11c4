/*
 * Fits a UI tree to the screen by rescaling its root, and converts points between world and
 * screen. UpdateScale reads the UI camera on waking, on every update and after a height change, so
 * a camera that appears or changes size later is picked up. Projection captures the same camera,
 * or the root's position when there is none.
 */
#include "platform/ui/UIRoot.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/services/Log.h"

namespace pc {

PC_REGISTER(UIRoot) { r.Property("manualHeight", &UIRoot::ManualHeight, &UIRoot::SetManualHeight); }

// Without a camera, world y points up while screen y counts down from the top. On a 1000 x 500
// screen a unit is 250 pixels, so one unit right and up of the origin lands at (750, 0).
Vector3 UIProjection::WorldToScreen(Vector3 w) const {
    if (camera) return camera->WorldToScreenPoint(w);
    float ppu = PixelsPerUnit();
    return {Screen::Width() * 0.5f + (w.x - origin.x) * ppu, Screen::Height() * 0.5f - (w.y - origin.y) * ppu,
            w.z - origin.z};
}

Vector3 UIProjection::ScreenToWorld(Vector3 s) const {
    if (camera) return camera->ScreenToWorldPoint(s);
    float ppu = PixelsPerUnit();
    return {origin.x + (s.x - Screen::Width() * 0.5f) / ppu, origin.y + (Screen::Height() * 0.5f - s.y) / ppu,
            origin.z + s.z};
}

// A camera of size 1 shows 2 units from top to bottom, hence half the screen height per unit.
float UIProjection::PixelsPerUnit() const { return camera ? camera->PixelsPerUnit() : Screen::Height() * 0.5f; }

UIRoot::UIRoot() { Registry<UIRoot>::Add(Id()); }

UIRoot::~UIRoot() { Registry<UIRoot>::Remove(Id()); }

void UIRoot::SetManualHeight(int height) {
    // The height is a divisor in UpdateScale, so zero must not get through.
    if (height < 1) {
        Log::Error("UIRoot \"" + Name() + "\": manualHeight must be at least 1, got " + std::to_string(height));
        return;
    }
    m_ManualHeight = height;
    UpdateScale();
}

float UIRoot::ActiveWidth() const { return m_ManualHeight * Screen::Aspect(); }

float UIRoot::PixelSizeAdjustment() const { return float(m_ManualHeight) / float(Screen::Height()); }

Camera* UIRoot::UICameraComponent() { return Camera::FindByTag("UICamera"); }

UIProjection UIRoot::Projection() const {
    UIProjection p;
    p.camera = UICameraComponent();
    if (GetGameObject()) p.origin = GetGameObject()->Position();
    return p;
}

void UIRoot::UpdateScale() {
    GameObject* go = GetGameObject();
    if (!go) return;
    Camera* cam = UICameraComponent();
    float size = cam ? cam->OrthographicSize() : 1.0f;
    // An orthographic size is half the visible height. With size 1 and height 768 the scale is
    // 2/768, so 768 local units cover the 2 world units in view.
    float s = 2.0f * size / float(m_ManualHeight);
    go->SetLocalScale({s, s, s});
}

void UIRoot::Awake() { UpdateScale(); }
void UIRoot::Update() { UpdateScale(); }

std::vector<UIRoot*> UIRoot::All() {
    return Registry<UIRoot>::Collect([](const UIRoot& r) { return r.IsActiveAndEnabled(); });
}

UIRoot* UIRoot::Find() {
    auto all = All();
    return all.empty() ? nullptr : all.front();
}

UIRoot* UIRoot::Of(const GameObject* go) { return go ? go->GetComponentInParent<UIRoot>() : nullptr; }

}  // namespace pc
