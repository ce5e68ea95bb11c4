/*
 * Turns finger input into named messages on scene objects. Process runs as an engine input system:
 * a finger going down is cast against the colliders, and the object hit is kept in m_Touches under
 * the finger's id, so later moves and the release go to that object wherever the finger is by
 * then. Each cast collects the active colliders afresh and keeps the hit with the greatest draw
 * order tuple. Objects are fetched again from their Ref after a message, because a handler may
 * have destroyed them.
 */
#include "platform/ui/UICamera.h"

#include <climits>
#include <cmath>
#include <tuple>

#include "platform/engine/Engine.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/services/Trace.h"
#include "platform/ui/UICollider.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRenderPass.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace pc {
namespace {

/// Colliders the dispatcher can hit: UI boxes and 2D physics shapes.
struct HitShape {
    // Exactly one of box and body is set, and Contains relies on that.
    GameObject* go;
    const UICollider* box;
    const Collider2D* body;
    bool Contains(Vector3 world) const {
        return box ? box->ContainsWorldPoint(world) : body->OverlapPoint({world.x, world.y});
    }
};

/// The active hit shapes, in creation order. UICollider and Collider2D list themselves in one
/// registry, so this walks only them, never every component.
std::vector<HitShape> Shapes() {
    std::vector<HitShape> out;
    for (Component* c : Registry<Component>::Collect([](const Component& c) { return c.IsActiveAndEnabled(); })) {
        // Whatever is not a UICollider is cast to Collider2D unchecked, so no third kind of
        // component may be listed in this registry.
        if (auto* box = dynamic_cast<UICollider*>(c)) out.push_back({c->GetGameObject(), box, nullptr});
        else out.push_back({c->GetGameObject(), nullptr, static_cast<Collider2D*>(c)});
    }
    return out;
}

// World objects count as hits only when one of their own components has such a method, so a plain
// physics shape does not swallow a touch meant for something behind it. RaycastUI applies no such
// filter.
bool HasReceiver(const GameObject& go) {
    for (const auto& c : go.Components()) {
        if (c->IsBeingRemoved()) continue;
        const ClassInfo& cls = c->Class();
        if (cls.FindMethod("OnPress") || cls.FindMethod("OnClick") || cls.FindMethod("OnDrag")) return true;
    }
    return false;
}

/// Draw order of a UI object: its panel's depth, then its widget's depth (the highest of its
/// children's when it has none), then creation.
std::tuple<int, int, std::uint64_t> UiOrder(const GameObject& go) {
    UIPanel* panel = UIPanel::Of(&go);
    int depth = INT_MIN;
    std::uint64_t seq = 0;
    if (auto* w = go.GetComponent<UIWidget>()) {
        depth = w->Depth();
        seq = w->Sequence();
    } else {
        // With no widget here or below, depth stays INT_MIN and the object sorts under the others
        // of equal panel depth. Among children of equal depth the later sequence wins.
        for (UIWidget* child : go.GetComponentsInChildren<UIWidget>())
            if (child->Depth() > depth || (child->Depth() == depth && child->Sequence() > seq)) {
                depth = child->Depth();
                seq = child->Sequence();
            }
    }
    // Tuples compare from the left, so {1, 0, 5} lies above {0, 99, 9}: panel depth outweighs
    // widget depth. An object without a panel counts as panel depth 0.
    return {panel ? panel->Depth() : 0, depth, seq};
}

/// Draw order of a world object: its sprite's sorting layer and order (lowest without one), then
/// nearer z first.
std::tuple<int, int, float, std::uint64_t> WorldOrder(const GameObject& go) {
    const SpriteRenderer* sr = go.GetComponent<SpriteRenderer>();
    if (!sr) sr = go.GetComponentInChildren<SpriteRenderer>();
    if (!sr) return {INT_MIN, INT_MIN, -go.Position().z, 0};
    // The greatest tuple wins a cast, so z is negated to put the nearer object on top: z 2 gives
    // -2, which beats the -5 of z 5.
    return {SortingLayers::Order(sr->SortingLayerName()), sr->SortingOrder(), -go.Position().z, sr->Sequence()};
}

void Send(GameObject* go, const char* message, const MessageArg& arg = {}) {
    if (!go) return;
    Ref<GameObject> keep(go);
    go->SendMessage(message, arg);
}

}  // namespace

UICamera& UICamera::Get() {
    // Never deleted, so the callbacks below that capture this stay valid until the process ends.
    // Nothing is dispatched before the first call, since the constructor registers the system.
    static UICamera* dispatcher = new UICamera();
    return *dispatcher;
}

UICamera::UICamera() {
    Gestures::Get();  // the game never dispatches touches without its gestures
    Engine::Get().AddSystem(Phase::Input, "ui dispatcher", [this] { Process(); });
    Engine::Get().AddTestReset([this] { Reset(); });
    Renderer::Get().AddPass("ui", [] { UIRenderPass::Draw(); });
}

Camera* UICamera::UICameraComponent() { return UIRoot::UICameraComponent(); }

bool UICamera::ScreenPointOf(const GameObject& go, Vector2& out) {
    Vector3 s;
    if (UIRoot* root = UIRoot::Of(&go)) {
        s = root->Projection().WorldToScreen(go.Position());
    } else if (Camera* main = Camera::Main()) {
        s = main->WorldToScreenPoint(go.Position());
    } else {
        return false;
    }
    out = {s.x, s.y};
    return true;
}

GameObject* UICamera::RaycastUI(Vector2 screen) const {
    GameObject* best = nullptr;
    std::tuple<int, int, std::uint64_t> bestOrder;
    for (const HitShape& s : Shapes()) {
        UIRoot* root = UIRoot::Of(s.go);
        if (!root) continue;
        // Each root has its own projection, so the screen point is converted again for each shape.
        Vector3 world = root->Projection().ScreenToWorld({screen.x, screen.y, 0});
        if (!s.Contains(world)) continue;
        Rect clip;
        // ScreenClip returns false when no panel clips, and clip then holds no usable rectangle,
        // so it is tested only after a true result.
        if (UIPanel::ScreenClip(s.go, clip) && !clip.Contains(screen)) continue;
        auto order = UiOrder(*s.go);
        // The comparison is strict, so on a full tie the shape met first, the one created earlier,
        // is kept.
        if (!best || order > bestOrder) {
            best = s.go;
            bestOrder = order;
        }
    }
    return best;
}

GameObject* UICamera::RaycastWorld(Vector2 screen) const {
    Camera* main = Camera::Main();
    if (!main) return nullptr;
    Vector3 world = main->ScreenToWorldPoint({screen.x, screen.y, 0});
    GameObject* best = nullptr;
    std::tuple<int, int, float, std::uint64_t> bestOrder;
    for (const HitShape& s : Shapes()) {
        if (UIRoot::Of(s.go) || !main->SeesLayer(s.go->Layer()) || !HasReceiver(*s.go)) continue;
        if (!s.Contains(world)) continue;
        auto order = WorldOrder(*s.go);
        if (!best || order > bestOrder) {
            best = s.go;
            bestOrder = order;
        }
    }
    return best;
}

GameObject* UICamera::Raycast(Vector2 screen) const {
    if (GameObject* ui = RaycastUI(screen)) return ui;
    return RaycastWorld(screen);
}

// Null for an unknown finger, for one that went down on nothing, and for one whose object is gone.
GameObject* UICamera::PressedObject(int fingerId) const {
    auto it = m_Touches.find(fingerId);
    return it == m_Touches.end() ? nullptr : it->second.pressed.Get();
}

// Forgets the fingers without sending a release; their later moves and ends are then ignored.
void UICamera::Reset() { m_Touches.clear(); }

void UICamera::Process() {
    // Comes before the casts, which go through the roots' projections.
    for (UIRoot* root : UIRoot::All()) root->UpdateScale();
    // Scales the travel limits to the screen: at 1536 lines it is 2, so a drag starts beyond 10
    // pixels and a click is lost beyond 80.
    const float lineScale = float(Screen::Height()) / 768.0f;
    std::vector<Finger> fingers = Input::Get().Fingers();  // a copy: handlers may inject
    for (const Finger& f : fingers) {
        switch (f.phase) {
            case TouchPhase::Began: {
                GameObject* hit = Raycast(f.position);
                // Stored before the message goes out, so PressedObject already answers inside
                // OnPress. A finger that hit nothing is stored too, with a null object.
                m_Touches[f.id] = Touch{hit, f.position, false, true};
                if (hit) {
                    Trace::Get().Event("ui", {{"notice", "press"}, {"object", hit->Path()}, {"finger", f.id}});
                    Send(hit, "OnPress", 1);
                }
                break;
            }
            case TouchPhase::Moved: {
                auto it = m_Touches.find(f.id);
                if (it == m_Touches.end()) break;
                Touch& t = it->second;
                float travelled = Vector2::Distance(f.position, t.start);
                // Travel is the distance from the start point, but the flags never flip back: a
                // finger that strays too far and returns no longer clicks. Between the two limits,
                // say at 20 pixels on 768 lines, a touch drags and can still click.
                if (travelled > ClickThreshold * lineScale) t.clickable = false;
                if (!t.dragging && travelled > DragThreshold * lineScale) t.dragging = true;
                GameObject* go = t.pressed.Get();
                if (!t.dragging || !go) break;
                // Flips y, because the finger's delta grows downwards while OnDrag and the scroll
                // view take up as positive.
                Vector3 delta{f.deltaPosition.x, -f.deltaPosition.y, 0};
                Send(go, "OnDrag", delta);
                if (GameObject* still = t.pressed.Get())
                    if (auto* sv = still->GetComponentInParent<UIScrollView>()) sv->Drag({delta.x, delta.y});
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                auto it = m_Touches.find(f.id);
                if (it == m_Touches.end()) break;
                // Copied and erased before any message, so handlers already see the finger as up,
                // and a change they cause in m_Touches cannot affect this touch.
                Touch t = it->second;
                m_Touches.erase(it);
                GameObject* go = t.pressed.Get();
                if (!go) break;
                Send(go, "OnPress", 0);
                // The cast is made after the release message, so an object that OnPress hid or
                // covered gets no click. A cancelled touch gets the release only.
                if (f.phase == TouchPhase::Ended && t.clickable && t.pressed.Get() &&
                    Raycast(f.position) == t.pressed.Get()) {
                    Trace::Get().Event("ui",
                                       {{"notice", "click"}, {"object", t.pressed.Get()->Path()}, {"finger", f.id}});
                    Send(t.pressed.Get(), "OnClick");
                }
                break;
            }
            case TouchPhase::Stationary: break;
        }
    }
}

// Casts anew on each call; no result is cached.
GameObject* UICamera::HoveredObject() const { return Raycast(Input::Get().PointerPosition()); }

}  // namespace pc
