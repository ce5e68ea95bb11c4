/*
 * Compares what the cameras show with the answer stored on each attached, live sprite renderer and
 * calls component hooks only where the two differ. Views are gathered once per run, so a hook that
 * moves a camera does not affect renderers tested later in that run.
 */
#include "platform/render/VisibilityNotices.h"

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"

namespace pc {
namespace {
struct View {
    Rect rect;
    int mask;
};
std::vector<View> CameraViews() {
    std::vector<View> views;
    for (Camera* c : Camera::AllCameras()) views.push_back({c->ViewRect(), c->CullingMask()});
    return views;
}
bool Seen(const SpriteRenderer& r, const std::vector<View>& views) {
    if (!r.IsDrawable()) return false;
    int layer = r.Owner().Layer();
    Rect b = r.Bounds();
    // A layer is a bit position in the mask: layer 3 needs the bit worth 8. One matching camera is
    // enough.
    for (const View& v : views)
        if ((v.mask & (1 << layer)) && v.rect.Overlaps(b)) return true;
    return false;
}
void Notify(SpriteRenderer& r, bool visible) {
    GameObject& go = r.Owner();
    // Hooks may add or remove components, so ids are copied first and looked up again before each
    // call; one destroyed, removed or moved to another object meanwhile is skipped.
    std::vector<ObjectId> ids;
    for (const auto& c : go.Components()) ids.push_back(c->Id());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || c->IsBeingRemoved() || c->GetGameObject() != &go) continue;
        if (visible)
            Guarded(c->ClassName() + ".OnBecameVisible on \"" + go.Name() + "\"", [c] { c->OnBecameVisible(); });
        else Guarded(c->ClassName() + ".OnBecameInvisible on \"" + go.Name() + "\"", [c] { c->OnBecameInvisible(); });
    }
}
}  // namespace

bool VisibilityNotices::SeenByAnyCamera(const SpriteRenderer& renderer) { return Seen(renderer, CameraViews()); }

void VisibilityNotices::Run() {
    std::vector<View> views = CameraViews();
    SpriteRenderer::ForEach([&](SpriteRenderer& r) {
        if (!r.GetGameObject() || r.IsBeingRemoved() || r.Owner().IsDestroying()) return;
        bool now = Seen(r, views);
        if (now == r.m_Visible) return;
        // Stored before notifying, so hooks already find the new answer on the renderer.
        r.m_Visible = now;
        Notify(r, now);
    });
}

}  // namespace pc
