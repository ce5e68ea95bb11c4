/*
 * Keeps one process-wide list of drawers and runs them in order of depth. A drawer calls
 * DrawTexture on the context, which records the draw and passes it to the renderer; Run then keeps
 * that record for LastFrame. Removal only sets a flag, and entries are erased at the end of Run,
 * so a drawer may add or remove drawers while the list is being walked. Nothing here locks, so
 * calls must not overlap across threads.
 */
#include "platform/render/Overlay.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"

namespace pc {
namespace {
struct Entry {
    int id;
    ObjectId owner;
    // Tells an entry that never had an owner, which keeps running, from one whose owner is gone,
    // which is dropped.
    bool hasOwner;
    int depth;
    Overlay::Drawer fn;
    bool removed = false;
};
struct State {
    std::vector<Entry> entries;
    int nextId = 1;
    std::vector<OverlayContext::Draw> last;
};
// Never destroyed, so it stays usable while other statics are torn down at exit.
State& S() {
    static State* s = new State();
    return *s;
}
}  // namespace

int OverlayContext::ScreenWidth() const { return Screen::Width(); }
int OverlayContext::ScreenHeight() const { return Screen::Height(); }

void OverlayContext::DrawTexture(const Rect& screen, const std::shared_ptr<Texture>& texture, Color tint) {
    if (!texture) return;
    // The record shares the texture, keeping it alive until a later frame replaces the record.
    m_Draws.push_back({screen, tint, texture});
    Renderer::Get().DrawTexture(*texture, screen, 0, false, false, tint);
}

int Overlay::AddDrawer(Drawer drawer, const Object* owner, int depth) {
    State& s = S();
    int id = s.nextId++;
    s.entries.push_back({id, owner ? owner->Id() : ObjectId{}, owner != nullptr, depth, std::move(drawer)});
    return id;
}

void Overlay::RemoveDrawer(int id) {
    for (Entry& e : S().entries)
        if (e.id == id) e.removed = true;
}

std::size_t Overlay::DrawerCount() {
    std::size_t n = 0;
    for (const Entry& e : S().entries)
        if (!e.removed) ++n;
    return n;
}

void Overlay::Run(OverlayContext& ctx) {
    State& s = S();
    // Stable, so equal depths keep the order added: depths 0, 10, 0 run first, third, second.
    std::stable_sort(s.entries.begin(), s.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // Walk by index over the entries present now: drawers may add (run from next frame) or remove.
    std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (s.entries[i].removed) continue;
        if (s.entries[i].hasOwner) {
            Object* o = Object::Find(s.entries[i].owner);
            if (!o) {
                s.entries[i].removed = true;
                continue;
            }
            // A disabled component only misses this frame; its entry stays and runs again once
            // enabled.
            if (auto* c = dynamic_cast<Component*>(o); c && !c->IsActiveAndEnabled()) continue;
        }
        // Run from a copy: a drawer that adds another may reallocate entries and destroy the
        // function being called.
        Drawer fn = s.entries[i].fn;
        Guarded("overlay drawer", [&] { fn(ctx); });
    }
    s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), [](const Entry& e) { return e.removed; }),
                    s.entries.end());
    s.last = ctx.Draws();
}

const std::vector<OverlayContext::Draw>& Overlay::LastFrame() { return S().last; }

}  // namespace pc
