#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Rect.h"

struct SDL_Surface;

namespace pc {
class Texture;
}

namespace pc::bench {

/// One picture the game drew in a frame, as the floor loop redraws it.
struct DrawItem {
    std::shared_ptr<Texture> texture;  ///< null: a plain rectangle (a label or a widget without picture)
    Rect screen;                       ///< unrotated destination, pixels
    float clockwise = 0;
    bool flipX = false;
    bool flipY = false;
    Color tint;
};

/// The game in this process, as the executable runs it headless: the engine systems, the boot,
/// frames of 1/60 s, scene changes through the loader and the scripted walk of the benchmarks.
class BenchGame {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;
    static constexpr int Fps = 60;

    /// Starts SDL and the engine on this content and boots to the first splash frame (timed).
    static bool Start(const std::string& content, const std::string& data);
    /// Seconds from the start of Start to the end of the first splash frame.
    static double BootSeconds();
    static const std::string& Content();

    /// Points the game at a new, empty data folder (and opens the settings there), so that a run
    /// starts from what a first launch saves, not from what the runs before it saved.
    static void FreshData();

    static void Frame();
    /// Opens a scene through the loader (the fade, "Loading", the fetch) and waits for it.
    static bool Open(const std::string& scene, double timeoutSeconds = 30);
    /// Software drawing on every frame into a screen of this size (1024 x 768 unless given), or off
    /// (the simulation alone: nothing is drawn). A new size takes effect at the next Open.
    static void SetDrawing(bool on, int width = Width, int height = Height);
    /// The scenes a child plays (title, castle map, rooms) whose bundles exist.
    static std::vector<std::string> PlayableScenes();

    /// The scripted play of the benchmarks for frame i: the prince walks left for 3 s, stands,
    /// walks right for 3 s, stands (a cycle of 8 s), by a finger held far left, then far right.
    static void Script(int frame);
    /// Lifts the script's finger.
    static void EndScript();

    /// What the renderer draws this frame: sprites through every camera and the UI widgets.
    static std::vector<DrawItem> CaptureDrawList();
    /// Error lines logged since start.
    static int ErrorCount();
    static std::vector<std::string> FirstErrors();
};

}  // namespace pc::bench
