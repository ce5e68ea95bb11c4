#pragma once

namespace pc {

/// The size of the drawing surface in pixels (the window's output size, or the off-screen surface
/// of a headless run; 1024 x 768 until a renderer is set up). Screen positions are pixels from the
/// top-left corner.
class Screen {
public:
    static int Width();
    static int Height();
    static float Aspect() { return float(Width()) / float(Height()); }
};

}  // namespace pc
