#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace pc {

class Object;

/// What an overlay drawer may do in the immediate pass: draw pictures over the screen, in
/// screen pixels (top-left origin). Without a renderer (a run that draws nothing) the calls are
/// only recorded, so drawers run, and time their effects, the same way in every mode.
class OverlayContext {
public:
    int ScreenWidth() const;
    int ScreenHeight() const;
    void DrawTexture(const Rect& screen, const std::shared_ptr<Texture>& texture, Color tint);
    /// The white picture tinted with colour: a plain rectangle.
    void DrawTexture(const Rect& screen, Color tint) { DrawTexture(screen, Texture::White(), tint); }

    struct Draw {
        Rect rect;
        Color tint;
        std::shared_ptr<Texture> texture;
    };
    const std::vector<Draw>& Draws() const { return m_Draws; }

private:
    std::vector<Draw> m_Draws;
};

/// The immediate pass after the world and the UI: drawers run once a frame, in the order added.
class Overlay {
public:
    using Drawer = std::function<void(OverlayContext&)>;
    /// A drawer bound to owner runs only while the owner lives (and, for a component, while it is
    /// active and enabled); it is dropped once the owner is gone. Drawers of a higher depth draw
    /// later, above the others (the debug console over the fade). Returns an id for RemoveDrawer.
    static int AddDrawer(Drawer drawer, const Object* owner = nullptr, int depth = 0);
    static void RemoveDrawer(int id);
    /// Runs the drawers (called by the renderer each frame).
    static void Run(OverlayContext& ctx);
    /// What the drawers drew in the last frame (screenshots in tests, the scenario dump).
    static const std::vector<OverlayContext::Draw>& LastFrame();
    static std::size_t DrawerCount();
};

}  // namespace pc
