#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace pc {
namespace {
std::vector<ObjectId>& Registry() {
    static std::vector<ObjectId>* ids = new std::vector<ObjectId>();
    return *ids;
}
}  // namespace

PC_REGISTER(Camera) {
    r.Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("aspect", &Camera::Aspect)
        .Property("enabled", &Camera::Enabled, &Camera::SetEnabled)
        .Property("depth", &Camera::Depth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags);
}

Camera::Camera() { Registry().push_back(Id()); }

Camera::~Camera() {
    auto& ids = Registry();
    ids.erase(std::remove(ids.begin(), ids.end(), Id()), ids.end());
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0)) {
        Log::Error("Camera \"" + Name() + "\": orthographicSize must be above 0, got " + std::to_string(size));
        return;
    }
    m_OrthographicSize = size;
}

float Camera::Aspect() const { return Screen::Aspect(); }

float Camera::PixelsPerUnit() const { return float(Screen::Height()) / (2 * m_OrthographicSize); }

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
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (ObjectId id : Registry())
        if (auto* c = dynamic_cast<Camera*>(Object::Find(id)); c && c->IsActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
    return out;
}

Camera* Camera::FindByTag(const std::string& tag) {
    for (ObjectId id : Registry())
        if (auto* c = dynamic_cast<Camera*>(Object::Find(id));
            c && c->IsActiveAndEnabled() && c->Owner().CompareTag(tag))
            return c;
    return nullptr;
}

Camera* Camera::Main() { return FindByTag("MainCamera"); }

}  // namespace pc
