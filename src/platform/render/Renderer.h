#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/ScaledCopies.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace pc {

class Texture;
class Image;
class Camera;
class PictureTiles;

/// Owns the SDL window and renderer (or, headless, a software renderer drawing into an
/// off-screen surface) and draws each frame: the world through every camera by depth, then the
/// UI passes, then the immediate overlays. Until one of the Init calls the frame draws nothing,
/// but the visibility notices and the overlay drawers still run, so game logic behaves the same.
class Renderer {
public:
    static Renderer& Get();

    /// Draws into an off-screen surface of this size with SDL's software renderer (no window, no
    /// video driver needed). May be called again to change the size.
    bool InitHeadless(int width, int height);
    /// Opens a resizable hi-DPI window (points) and its renderer; falls back to the software
    /// renderer when no accelerated one can be had.
    bool InitWindow(const std::string& title, int width, int height, bool fullscreen = false);
    /// Frees the renderer and window; pictures re-upload if a renderer is made again.
    void Shutdown();

    bool IsReady() const { return m_Sdl != nullptr; }
    bool IsHeadless() const { return m_Target != nullptr; }
    /// Drawing size in pixels (1024 x 768 before any Init).
    int OutputWidth() const { return m_Width; }
    int OutputHeight() const { return m_Height; }
    /// Output pixels per window point on each axis (hi-DPI); 1 headless.
    float PixelsPerPointX() const { return m_PointScaleX; }
    float PixelsPerPointY() const { return m_PointScaleY; }

    /// Window, display and app events: size changes, lost textures, focus, background, and the
    /// fullscreen toggle (F11, Alt+Enter). Input events are left to Input.
    void HandleEvent(const SDL_Event& e);
    void ToggleFullscreen();
    bool IsFullscreen() const { return m_Fullscreen; }
    /// The window is minimised or hidden, lost focus, or the app is in the background: the frame
    /// loop should pause. Nothing is drawn while minimised, hidden or in the background.
    bool ShouldPause() const { return m_Minimised || !m_Focused || m_Background; }

    /// One frame's drawing (the Render phase).
    void RenderFrame();
    /// Headless only: draw nothing each frame and paint the picture when a screenshot asks for
    /// it (scenario runs spend most of their time drawing frames nobody sees otherwise).
    void SetDrawOnDemand(bool onDemand) { m_DrawOnDemand = onDemand; }

    /// Writes the last drawn frame as PNG. Headless the file is written now; in a window it is
    /// written during the next frame, before that frame is shown. False on a failure (logged).
    bool Screenshot(const std::string& path);
    /// The last drawn frame as RGBA pixels (headless; in a window, what the renderer can read back).
    std::shared_ptr<const Image> Capture() const;

    /// A pass drawn after the world and before the overlays, in the order added (the UI).
    int AddPass(std::string name, std::function<void()> pass);
    void RemovePass(int id);

    // Drawing primitives for the passes (no effect before Init). Screen pixels, top-left origin.
    /// Draws the picture into screen, flipped, then turned clockwise by angle degrees about the
    /// rectangle's centre, tinted.
    void DrawTexture(Texture& texture, const Rect& screen, float clockwiseDegrees, bool flipX, bool flipY, Color tint);
    void FillRect(const Rect& screen, Color color);
    /// Limits drawing to a screen rectangle; null lifts the limit.
    void SetClip(const Rect* screen);
    /// Draws the renderers one camera sees (the world pass does this for every camera).
    void DrawCamera(const Camera& camera);

    struct FrameStats {
        int sprites = 0;  ///< sprite renderers drawn, summed over cameras
        int cameras = 0;
        int draws = 0;  ///< every picture drawn (sprites, widgets, overlays)
        int tiled = 0;  ///< of those, drawn by tiles
    };
    const FrameStats& LastFrameStats() const { return m_LastStats; }

    /// The software renderer's shortcuts, each on unless switched off (the benchmarks switch one off
    /// at a time to show what it saves): pictures kept at their drawn size, scaled pictures cut to
    /// the screen, opaque pictures copied without blending, and a picture drawn at its own size or
    /// through its copy drawn by tiles (clear tiles skipped, opaque ones copied without blending).
    struct Shortcuts {
        bool copies = true;
        bool cut = true;
        bool opaque = true;
        bool tiles = true;
    };
    void SetShortcuts(const Shortcuts& shortcuts);
    const Shortcuts& GetShortcuts() const { return m_Shortcuts; }
    /// Pictures kept at their drawn size (the software renderer only).
    const ScaledCopies& Copies() const { return m_Copies; }

    SDL_Renderer* SdlRenderer() const { return m_Sdl; }
    SDL_Window* Window() const { return m_Window; }

private:
    Renderer();
    void RefreshOutputSize();
    bool SaveSurface(SDL_Surface* surface, const std::string& path) const;
    SDL_Surface* ReadBack() const;

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    SDL_Surface* m_Target = nullptr;
    int m_Width = 1024;
    int m_Height = 768;
    float m_PointScaleX = 1;
    float m_PointScaleY = 1;
    bool m_Fullscreen = false;
    bool m_Minimised = false;
    bool m_Focused = true;
    bool m_Background = false;
    bool m_DrawOnDemand = false;
    bool m_Software = false;
    ScaledCopies m_Copies;
    Shortcuts m_Shortcuts;
    /// Sizes the copies' budget to the screen: six screens of pixels.
    void SizeCopies();
    void DrawScene();
    /// Draws an untransformed picture whose top-left pixel goes at (x, y) tile run by tile run;
    /// false when drawing it whole is as good (every tile mixed, or every tile opaque).
    bool DrawByTiles(SDL_Texture* texture, const PictureTiles& tiles, int x, int y, std::uint8_t alpha);
    std::vector<std::string> m_PendingShots;
    struct Pass {
        int id;
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Pass> m_Passes;
    int m_NextPass = 1;
    FrameStats m_Stats;
    FrameStats m_LastStats;
};

}  // namespace pc
