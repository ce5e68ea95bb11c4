/*
 * Converts between world units and screen pixels for an orthographic view, and finds the cameras
 * in use. Both conversions share the scale from PixelsPerUnit and flip y, because screen y grows
 * downwards and world y upwards. A camera joins the registry when constructed and leaves it when
 * destroyed; the lookups filter that registry for active, enabled cameras.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/services/Log.h"

namespace pc {

PC_REGISTER(Camera) {
    r.Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("aspect", &Camera::Aspect)
        .Property("enabled", &Camera::Enabled, &Camera::SetEnabled)
        .Property("depth", &Camera::Depth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags);
}

Camera::Camera() { Registry<Camera>::Add(Id()); }

Camera::~Camera() { Registry<Camera>::Remove(Id()); }

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too. Zero would make PixelsPerUnit divide by
    // zero.
    if (!(size > 0)) {
        Log::Error("Camera \"" + Name() + "\": orthographicSize must be above 0, got " + std::to_string(size));
        return;
    }
    m_OrthographicSize = size;
}

float Camera::Aspect() const { return Screen::Aspect(); }

// The size is half the visible height: a 720 pixel screen at size 5 gives 720 / 10 = 72 pixels per
// unit.
float Camera::PixelsPerUnit() const { return float(Screen::Height()) / (2 * m_OrthographicSize); }

// A camera without an object counts as standing at the origin. On a 1280 x 720 screen at size 5,
// pixel (640, 0) gives x = 0 and y = 360 / 72 = 5, the top edge of the view.
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector3 c = GetGameObject() ? GetGameObject()->Position() : Vector3{};
    float ppu = PixelsPerUnit();
    return {c.x + (s.x - Screen::Width() * 0.5f) / ppu, c.y + (Screen::Height() * 0.5f - s.y) / ppu, c.z + s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 c = GetGameObject() ? GetGameObject()->Position() : Vector3{};
    float ppu = PixelsPerUnit();
    return {Screen::Width() * 0.5f + (w.x - c.x) * ppu, Screen::Height() * 0.5f - (w.y - c.y) * ppu, w.z - c.z};
}

Rect Camera::ViewRect() const {
    Vector3 c = GetGameObject() ? GetGameObject()->Position() : Vector3{};
    float h = m_OrthographicSize;
    float w = h * Aspect();
    // h and w are half extents, and the corner is the minimum one: at the origin with size 5 and
    // aspect 2 this is (-10, -5, 20, 10).
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = Registry<Camera>::Collect([](const Camera& c) { return c.IsActiveAndEnabled(); });
    // The sort must be stable to keep cameras of equal depth in the order collected.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
    return out;
}

Camera* Camera::FindByTag(const std::string& tag) {
    return Registry<Camera>::FindFirst(
        [&](const Camera& c) { return c.IsActiveAndEnabled() && c.Owner().CompareTag(tag); });
}

Camera* Camera::Main() { return FindByTag("MainCamera"); }

}  // namespace pc
