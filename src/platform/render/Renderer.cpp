/*
 * Turns the scene into pixels through SDL, in a window or on an off-screen surface. The engine's
 * Render phase calls RenderFrame, which runs DrawScene (cameras, then passes), then the overlays,
 * and in a window writes queued screenshots and presents. Pictures go through DrawTexture, which
 * picks between tiles, a scaled copy, a cut source and a plain draw. A null m_Sdl is the shared
 * off switch: the drawing primitives return early, so callers may run before an Init or in a frame
 * that is not drawn.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Overlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PictureTiles.h"
#include "platform/render/ScreenCut.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/VisibilityNotices.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {
// Clamps first, so out-of-range colours saturate instead of wrapping in the byte; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// The instance is created on first use and never deleted, so the callbacks that capture it in the
// constructor cannot outlive it.
Renderer& Renderer::Get() {
    static Renderer* renderer = new Renderer();
    return *renderer;
}

Renderer::Renderer() {
    Engine::Get().AddSystem(Phase::Visibility, "visibility notices", [] { VisibilityNotices::Run(); });
    Engine::Get().AddSystem(Phase::Render, "render", [this] { RenderFrame(); });
    // A new scene draws other pictures at other sizes; unloading unused assets frees the copies too.
    SceneManager::Get().AddLoadedListener([this](const std::string&) { m_Copies.Clear(); });
    // The count is read before the clear, because it is the number of copies dropped that is
    // returned.
    AssetCaches::Register("scaled copies", [this](bool) {
        std::size_t n = m_Copies.Count();
        m_Copies.Clear();
        return n;
    });
}

// Copies made under the former settings are dropped, so a switched shortcut starts from an empty
// store.
void Renderer::SetShortcuts(const Shortcuts& shortcuts) {
    m_Shortcuts = shortcuts;
    m_Copies.Clear();
}

// Four bytes per pixel, six screens: 1024 x 768 gives 18,874,368 bytes. The product is taken in
// size_t, not int.
void Renderer::SizeCopies() { m_Copies.SetBudget(std::size_t(m_Width) * std::size_t(m_Height) * 4 * 6); }

bool Renderer::InitHeadless(int width, int height) {
    // Checked before Shutdown, so a refused size leaves the current renderer and its picture as
    // they were.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Headless screen size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
        return false;
    }
    Shutdown();
    m_Target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_Target) {
        Log::Error(std::string("Cannot make the off-screen surface: ") + SDL_GetError());
        return false;
    }
    // The renderer draws straight into m_Target, so the surface has to outlive it; Shutdown
    // destroys them in that order.
    m_Sdl = SDL_CreateSoftwareRenderer(m_Target);
    if (!m_Sdl) {
        Log::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        // With the surface freed and the pointer null again, IsHeadless() does not report a
        // renderer that was never made.
        SDL_FreeSurface(m_Target);
        m_Target = nullptr;
        return false;
    }
    // Applies to fills, which SDL does not blend by default; without it a translucent FillRect
    // would overwrite what is under it.
    SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_BLEND);
    m_Width = width;
    m_Height = height;
    m_Software = true;
    SizeCopies();
    m_PointScaleX = m_PointScaleY = 1;
    m_Minimised = m_Background = false;
    m_Focused = true;
    return true;
}

bool Renderer::InitWindow(const std::string& title, int width, int height, bool fullscreen) {
    // Comes before every step that can fail, so a failed call leaves no renderer at all, not the
    // previous one.
    Shutdown();
    // Touch and mouse each synthesise the other by default; Input takes fingers from touch events
    // and skips synthesised mouse events, so a real mouse must not also make touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it must be set before any upload; "1" asks
    // for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_Window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_Sdl) m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Sdl) {
        Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_BLEND);
    m_Fullscreen = fullscreen;
    m_Minimised = m_Background = false;
    m_Focused = true;
    // Needs both the window and the renderer. The requested size is in points, so on a hi-DPI
    // display the pixel size can only be asked for now.
    RefreshOutputSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Sdl, &info);
    // Asked of the renderer itself, because the accelerated request above may have fallen back to
    // software. DrawTexture takes its shortcuts only when this is set.
    m_Software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Trace::Get().Event("renderer", {{"driver", info.name ? info.name : "?"}, {"width", m_Width}, {"height", m_Height}});
    return true;
}

// Works from the textures outwards: copies and texture handles go while the renderer still exists,
// then the renderer, then the window or surface it draws on. Each handle is set to null, so a
// repeated call skips the steps already done. Screenshots still queued are dropped unwritten.
void Renderer::Shutdown() {
    if (m_Sdl) {
        m_Copies.Clear();
        Texture::DeviceReplaced();  // the renderer frees every copy it holds
        SDL_DestroyRenderer(m_Sdl);
        m_Sdl = nullptr;
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (m_Target) {
        SDL_FreeSurface(m_Target);
        m_Target = nullptr;
    }
    m_PendingShots.clear();
}

// Reads the size in pixels and in points and derives the ratio: 2048 pixels over 1024 points gives
// a scale of 2. Headless there is no window, so the values set by InitHeadless stay.
void Renderer::RefreshOutputSize() {
    if (!m_Sdl || !m_Window) return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetRendererOutputSize(m_Sdl, &w, &h);
    SDL_GetWindowSize(m_Window, &pw, &ph);
    // A zero size keeps the last good one, so the screen tests and the copies' budget never work
    // with an empty screen.
    if (w > 0 && h > 0) {
        m_Width = w;
        m_Height = h;
        SizeCopies();
    }
    m_PointScaleX = pw > 0 ? float(m_Width) / float(pw) : 1;
    m_PointScaleY = ph > 0 ? float(m_Height) / float(ph) : 1;
}

void Renderer::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: RefreshOutputSize(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: m_Minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // The window may come back at another size than it had, so the size is read
                    // again too.
                    m_Minimised = false;
                    RefreshOutputSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST: m_Focused = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: m_Focused = true; break;
                default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The copies were drawn from texture contents that are now gone, so both are given up
            // together.
            Texture::ContentsLost();
            m_Copies.Clear();
            RefreshOutputSize();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        // Set by the first notice of leaving and cleared only once the app is fully back, so
        // nothing is drawn during either transition.
        case SDL_APP_DIDENTERBACKGROUND: m_Background = true; break;
        case SDL_APP_DIDENTERFOREGROUND: m_Background = false; break;
        case SDL_KEYDOWN:
            // A held key sends repeats, each of which would switch fullscreen again.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11 ||
                ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                 (e.key.keysym.mod & KMOD_ALT)))
                ToggleFullscreen();
            break;
        default: break;
    }
}

// The flag follows only after SDL has accepted the switch, so a failure leaves IsFullscreen() at
// the mode still shown. Without a window it does nothing.
void Renderer::ToggleFullscreen() {
    if (!m_Window) return;
    bool want = !m_Fullscreen;
    if (SDL_SetWindowFullscreen(m_Window, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    m_Fullscreen = want;
    RefreshOutputSize();
}

// Ids count up and are not reused, so removing by an old id cannot hit a later pass.
int Renderer::AddPass(std::string name, std::function<void()> pass) {
    int id = m_NextPass++;
    m_Passes.push_back({id, std::move(name), std::move(pass)});
    return id;
}

// The remaining passes keep their order, which is their drawing order; an unknown id removes
// nothing.
void Renderer::RemovePass(int id) {
    m_Passes.erase(std::remove_if(m_Passes.begin(), m_Passes.end(), [id](const Pass& p) { return p.id == id; }),
                   m_Passes.end());
}

// Chooses the way to draw in steps: reject what cannot show, find a copy or a cut for scaled and
// mirrored pictures, set the tint, then try tiles and last draw the picture whole.
void Renderer::DrawTexture(Texture& texture, const Rect& s, float degrees, bool flipX, bool flipY, Color tint) {
    if (!m_Sdl || tint.a <= 0) return;
    SDL_FRect dst{s.x, s.y, s.width, s.height};
    // Only for unturned pictures: a turned one can reach onto the screen from a rectangle that
    // lies outside it.
    if (degrees == 0 && (dst.w <= 0 || dst.h <= 0 || dst.x >= float(m_Width) || dst.y >= float(m_Height) ||
                         dst.x + dst.w <= 0 || dst.y + dst.h <= 0))
        return;  // off the screen
    SDL_Texture* t = texture.Upload(m_Sdl);
    if (!t) return;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect part{};
    const SDL_Rect* source = nullptr;
    // The software renderer puts a picture on whole pixels, each edge cut towards zero.
    const int w = int(dst.w), h = int(dst.h);
    const PictureTiles* tiles = nullptr;  // set when the picture goes on the screen pixel for pixel
    // True when the picture would have to be scaled or mirrored. The compare uses the cut sizes,
    // so a 64-pixel picture asked for at 64.7 still counts as its own size.
    if (m_Software && degrees == 0 && (flip != 0 || w != texture.Width() || h != texture.Height())) {
        const ScaledCopies::Copy* copy =
            m_Shortcuts.copies ? m_Copies.Find(m_Sdl, t, {texture.Serial(), w, h, flip}) : nullptr;
        if (copy) {
            // The copy already has the drawn size and the mirroring, so the flip is cleared, or it
            // would be applied twice. The position is cut to whole pixels to match the tile path.
            t = copy->texture;
            tiles = &copy->tiles;
            flip = 0;
            dst = {float(int(dst.x)), float(int(dst.y)), float(w), float(h)};
        } else if (m_Shortcuts.cut &&
                   CutToScreen(texture.Width(), texture.Height(), flip, m_Width, m_Height, part, dst)) {
            // The cut has also changed dst, so the source part and the destination must be used
            // together.
            source = &part;
        }
    } else if (m_Software && degrees == 0) {
        // Own size, unmirrored and unturned: the texture's own tiles line up with screen pixels.
        tiles = &texture.Tiles();
    }
    // Taken as a byte because the tests for solid drawing below compare it with 255: a tint alpha
    // of 0.999 rounds to 255 and counts as solid, 0.998 gives 254 and does not.
    const Uint8 alpha = Channel(tint.a);
    // SDL keeps these values on the texture, so they are set for every draw; otherwise the last
    // tint would carry over to the next user of the same picture.
    SDL_SetTextureColorMod(t, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(t, alpha);
    // An opaque picture drawn untinted covers what is under it: the software renderer copies it
    // instead of blending every pixel. A mirrored or turned one goes through SDL's scratch surface,
    // whose blank corners must stay blended.
    const bool opaque =
        m_Software && m_Shortcuts.opaque && texture.IsOpaque() && alpha == 255 && degrees == 0 && flip == 0;
    // A false result means nothing was drawn and the whole picture follows below. However many
    // runs it takes, a tiled picture counts as one draw.
    if (tiles && m_Shortcuts.tiles && DrawByTiles(t, *tiles, int(dst.x), int(dst.y), alpha)) {
        ++m_Stats.draws;
        ++m_Stats.tiled;
        return;
    }
    // Set every time, since the mode also stays on the texture and an earlier tiled draw may have
    // left either one there.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A null source means the whole texture; the null centre in the other call turns the picture
    // about the middle of dst.
    if (degrees == 0 && flip == 0) SDL_RenderCopyF(m_Sdl, t, source, &dst);
    else SDL_RenderCopyExF(m_Sdl, t, source, &dst, degrees, nullptr, SDL_RendererFlip(flip));
    ++m_Stats.draws;
}

// A picture whose tiles are all clear is not refused: every run is skipped, nothing is drawn, and
// true tells the caller that it is done.
bool Renderer::DrawByTiles(SDL_Texture* t, const PictureTiles& tiles, int x, int y, std::uint8_t alpha) {
    if (tiles.Empty() || tiles.AllMixed() || tiles.AllOpaque()) return false;
    // Each row of tiles goes as runs of neighbours drawn the same way: skipped, copied or blended.
    // A translucent tint blends the opaque tiles too.
    enum Way { Skip, Copy, Blend };
    auto way = [&](int c, int r) {
        switch (tiles.At(c, r)) {
            case PictureTiles::Kind::Clear: return Skip;
            case PictureTiles::Kind::Opaque: return alpha == 255 ? Copy : Blend;
            default: return Blend;
        }
    };
    const int size = PictureTiles::Size;
    for (int r = 0; r < tiles.Rows(); ++r) {
        // The last row may be shorter: a picture 150 pixels high has three rows, the third 150 -
        // 128 = 22 pixels high.
        const int top = y + r * size, rowHeight = std::min(size, tiles.Height() - r * size);
        if (top >= m_Height || top + rowHeight <= 0) continue;
        for (int c = 0; c < tiles.Columns();) {
            // Grows the run while the way stays the same. Opaque, opaque, mixed at alpha 255 gives
            // a copy 128 pixels wide and then a blend; at alpha 200 all three are blended in one
            // run.
            const Way w = way(c, r);
            int end = c + 1;
            while (end < tiles.Columns() && way(end, r) == w) ++end;
            const int left = c * size, right = std::min(tiles.Width(), end * size);
            // Must come before the continue below, or a skipped run would be looked at forever.
            c = end;
            if (w == Skip || x + left >= m_Width || x + right <= 0) continue;
            const SDL_Rect src{left, r * size, right - left, rowHeight};
            const SDL_Rect dst{x + left, top, right - left, rowHeight};
            SDL_SetTextureBlendMode(t, w == Copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(m_Sdl, t, &src, &dst);
        }
    }
    return true;
}

// The draw colour is renderer state shared with the clears in DrawScene, so each user sets its own
// first.
void Renderer::FillRect(const Rect& s, Color c) {
    if (!m_Sdl) return;
    SDL_SetRenderDrawColor(m_Sdl, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_FRect r{s.x, s.y, s.width, s.height};
    SDL_RenderFillRectF(m_Sdl, &r);
}

void Renderer::SetClip(const Rect* s) {
    if (!m_Sdl) return;
    if (!s) {
        SDL_RenderSetClipRect(m_Sdl, nullptr);
        return;
    }
    // Rounds outwards so that partly covered pixels stay visible: 10.2 to 20.5 becomes 10 to 21, a
    // width of 11.
    int x0 = int(std::floor(s->x)), y0 = int(std::floor(s->y));
    int x1 = int(std::ceil(s->XMax())), y1 = int(std::ceil(s->YMax()));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // An empty clip rectangle means "no clipping" to SDL; a 1-pixel rectangle off screen hides all.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_Sdl, &r);
}

// Collects visible sprites and particle systems in one list, so that the two can lie between each
// other, sorts it back to front, then draws each entry through DrawTexture.
void Renderer::DrawCamera(const Camera& cam) {
    Rect view = cam.ViewRect();
    // Exactly one of the two pointers is set; the drawing loop tells the kinds apart by it.
    struct Item {
        SpriteRenderer* sprite;
        ParticleSystem* particles;
        int layer;
        int order;
        float z;
        std::uint64_t sequence;
    };
    std::vector<Item> items;
    SpriteRenderer::ForEach([&](SpriteRenderer& r) {
        if (!r.IsDrawable() || !cam.SeesLayer(r.Owner().Layer())) return;
        // Overlaps is strict, so a sprite that only touches the edge of the view is left out.
        if (!view.Overlaps(r.Bounds())) return;
        items.push_back({&r, nullptr, SortingLayers::Order(r.SortingLayerName()), r.SortingOrder(),
                         r.Owner().Position().z, r.Sequence()});
    });
    ParticleSystem::ForEach([&](ParticleSystem& p) {
        if (!p.GetTexture() || !p.IsActiveAndEnabled() || p.ParticleCount() == 0 || !cam.SeesLayer(p.Owner().Layer()))
            return;
        if (!view.Overlaps(p.Bounds())) return;
        items.push_back({nullptr, &p, SortingLayers::Order(p.SortingLayerName()), p.SortingOrder(),
                         p.Owner().Position().z, p.Sequence()});
    });
    // Later items cover earlier ones: layer 0 with order 5 lies under layer 1 with order 0.
    // std::sort does not keep the order of equal items, so the sequence settles ties that could
    // otherwise flicker between frames.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther from the camera first
        return a.sequence < b.sequence;
    });
    float ppu = cam.PixelsPerUnit();
    for (const Item& it : items) {
        if (it.particles) {
            Texture& tex = *it.particles->GetTexture();
            for (const ParticleSystem::Particle& p : it.particles->Particles()) {
                Vector3 centre = cam.WorldToScreenPoint({p.position.x, p.position.y, 0});
                // A size factor of 0.5 draws a 64-pixel picture 32 pixels wide when ppu equals
                // PixelsPerUnit. A negative factor draws at its magnitude, and zero gives an empty
                // rectangle that DrawTexture drops.
                float k = std::fabs(it.particles->SizeAt(p)) * ppu / SpriteRenderer::PixelsPerUnit;
                float w = tex.Width() * k, h = tex.Height() * k;
                DrawTexture(tex, {centre.x - w / 2, centre.y - h / 2, w, h}, 0, false, false, it.particles->ColorAt(p));
            }
            continue;
        }
        GameObject& go = it.sprite->Owner();
        Vector3 centre = cam.WorldToScreenPoint(go.Position());
        Vector3 scale = go.LossyScale();
        Vector2 size = it.sprite->LocalSize();
        float w = size.x * std::fabs(scale.x) * ppu;
        float h = size.y * std::fabs(scale.y) * ppu;
        // A negative scale and the flip flag cancel out: scale.x of -1 with FlipX set draws
        // unmirrored. The size above uses the magnitude, so the mirroring lives only here.
        bool flipX = (scale.x < 0) != it.sprite->FlipX();
        bool flipY = (scale.y < 0) != it.sprite->FlipY();
        // DrawTexture turns clockwise, so the angle's sign is reversed. For an unturned object
        // this gives -0, which still compares equal to 0 and keeps the shortcuts open.
        DrawTexture(*it.sprite->GetTexture(), {centre.x - w / 2, centre.y - h / 2, w, h}, -go.Rotation(), flipX, flipY,
                    it.sprite->GetColor());
        ++m_Stats.sprites;
    }
}

// Expects a renderer; both callers test m_Sdl first. Lifting the clip at the start removes one
// that an overlay may have left from the frame before.
void Renderer::DrawScene() {
    SDL_RenderSetClipRect(m_Sdl, nullptr);
    // A camera's background is opaque and covers the whole screen, so it is a clear, not a fill:
    // SDL's software renderer blends every pixel of a blended fill, opaque or not, at many times
    // the cost of a clear. The black clear is only for a screen that no camera clears first.
    std::vector<Camera*> cameras = Camera::AllCameras();
    if (cameras.empty() || cameras.front()->ClearFlags() != CameraClearFlags::SolidColor) {
        SDL_SetRenderDrawColor(m_Sdl, 0, 0, 0, 255);
        SDL_RenderClear(m_Sdl);
    }
    for (Camera* cam : cameras) {
        if (cam->ClearFlags() == CameraClearFlags::SolidColor) {
            Color bg = cam->BackgroundColor();
            // The alpha is fixed at 255, whatever the background colour holds.
            SDL_SetRenderDrawColor(m_Sdl, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
            SDL_RenderClear(m_Sdl);
        }
        DrawCamera(*cam);
        ++m_Stats.cameras;
    }
    // Runs over a copy, so a pass may add or remove passes while it runs; the change counts from
    // the next time the scene is drawn.
    auto passes = m_Passes;
    for (auto& p : passes) {
        Guarded("render pass " + p.name, p.fn);
        // A pass that leaves its clip set would otherwise cut off the next pass or the overlays.
        SDL_RenderSetClipRect(m_Sdl, nullptr);
    }
}

void Renderer::RenderFrame() {
    m_Stats = {};
    // Drawing on demand holds back frames only without a window; a window is painted regardless of
    // that setting.
    bool draw = m_Sdl && !m_Background && !m_Minimised && (m_Window || !m_DrawOnDemand);
    if (draw) {
        m_Copies.NextFrame();
        DrawScene();
    }
    // Overlay drawers run every frame, drawn or not: their effects (the fade) are timed by them.
    SDL_Renderer* saved = m_Sdl;
    // Hiding the renderer turns the drawers' calls into no-ops while their timing goes on; it is
    // put back right after.
    if (!draw) m_Sdl = nullptr;
    OverlayContext ctx;
    Overlay::Run(ctx);
    m_Sdl = saved;
    if (draw && m_Window) {
        // Read before the present, as the back buffer's contents are undefined after it, and after
        // the overlays, so the file shows them. In a frame that is not drawn, the requests stay
        // queued.
        for (const std::string& path : m_PendingShots) {
            SDL_Surface* s = ReadBack();
            if (s) {
                SaveSurface(s, path);
                SDL_FreeSurface(s);
            }
        }
        m_PendingShots.clear();
        SDL_RenderPresent(m_Sdl);
    }
    // Published last, so the overlays' draws are counted too.
    m_LastStats = m_Stats;
}

// Returns a new surface that the caller must free, or null. The RGBA32 format puts the bytes in
// the order R, G, B, A on any machine, which Capture relies on when it copies them raw.
SDL_Surface* Renderer::ReadBack() const {
    if (!m_Sdl) return nullptr;
    if (m_Target) return SDL_ConvertSurfaceFormat(m_Target, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(m_Sdl, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool Renderer::SaveSurface(SDL_Surface* surface, const std::string& path) const {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // An error here is not reported by itself: if the folder is missing, writing the PNG fails and
    // logs it. A bare file name has no parent to create.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Cannot write the screenshot \"" + path + "\": " + IMG_GetError());
        return false;
    }
    Trace::Get().Event("screenshot", {{"path", path}, {"width", surface->w}, {"height", surface->h}});
    return true;
}

bool Renderer::Screenshot(const std::string& path) {
    if (!m_Sdl) {
        Log::Error("Cannot take the screenshot \"" + path + "\": nothing is drawn (no renderer)");
        return false;
    }
    // Here true means queued, not written; a write that fails in the next frame is only logged.
    if (m_Window) {
        m_PendingShots.push_back(path);
        return true;
    }
    if (m_DrawOnDemand) {
        // Paint this frame now, with what the overlay drew in it (replayed, not run again: the
        // overlay's drawers time their effects by the frames they see). Twice, as a window shows
        // a steady picture: from its second frame on, with the copies kept at their drawn size.
        for (int pass = 0; pass < 2; ++pass) {
            m_Copies.NextFrame();
            DrawScene();
            for (const auto& d : Overlay::LastFrame())
                if (d.texture) DrawTexture(*d.texture, d.rect, 0, false, false, d.tint);
        }
    }
    SDL_Surface* s = ReadBack();
    if (!s) return false;
    bool ok = SaveSurface(s, path);
    SDL_FreeSurface(s);
    return ok;
}

// Hands out a separate copy of the pixels, so later frames do not change an image already taken;
// null when the frame cannot be read.
std::shared_ptr<const Image> Renderer::Capture() const {
    SDL_Surface* s = ReadBack();
    if (!s) return nullptr;
    std::vector<std::uint8_t> px(std::size_t(s->w) * s->h * 4);
    // Goes row by row because a surface row may be padded beyond width x 4 bytes, while the image
    // is packed without gaps.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&px[std::size_t(y) * s->w * 4], static_cast<std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch,
                    std::size_t(s->w) * 4);
    auto img = std::make_shared<const Image>(s->w, s->h, std::move(px));
    SDL_FreeSurface(s);
    return img;
}

}  // namespace pc
