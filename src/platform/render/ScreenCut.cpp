/*
 * Clips the drawn rectangle to the screen, widens what shows to whole picture pixels, then maps
 * those pixels back, so the result can reach slightly past the screen's edge.
 */
#include "platform/render/ScreenCut.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace pc {

bool CutToScreen(int width, int height, int flip, int screenWidth, int screenHeight, SDL_Rect& part,
                 SDL_FRect& screen) {
    const float x = screen.x, y = screen.y, w = screen.w, h = screen.h;
    if (w <= 0 || h <= 0 || width <= 0 || height <= 0) return false;
    const float x0 = std::max(x, 0.0f), y0 = std::max(y, 0.0f);
    const float x1 = std::min(x + w, float(screenWidth)), y1 = std::min(y + h, float(screenHeight));
    if (x1 <= x0 || y1 <= y0) return false;
    // Exact comparison works because an edge that was not clipped comes from the same expression.
    if (x0 == x && y0 == y && x1 == x + w && y1 == y + h) return false;
    // The visible part in picture pixels, mirrored where the picture is.
    float u0 = (x0 - x) / w, u1 = (x1 - x) / w;
    float v0 = (y0 - y) / h, v1 = (y1 - y) / h;
    // The ends swap as well as mirror, so u0 stays below u1: 0.25..1 becomes 0..0.75.
    if (flip & SDL_FLIP_HORIZONTAL) std::tie(u0, u1) = std::pair(1 - u1, 1 - u0);
    if (flip & SDL_FLIP_VERTICAL) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
    // A picture 10 pixels wide drawn 100 wide at x = -25 has u0 = 0.25, so part.x is 2 and part.w
    // 8; the result starts at -5 and is 80 wide.
    part.x = std::clamp(int(std::floor(u0 * float(width))), 0, width - 1);
    part.y = std::clamp(int(std::floor(v0 * float(height))), 0, height - 1);
    part.w = std::clamp(int(std::ceil(u1 * float(width))), part.x + 1, width) - part.x;
    part.h = std::clamp(int(std::ceil(v1 * float(height))), part.y + 1, height) - part.y;
    // Where exactly those whole pixels go.
    float a0 = float(part.x) / float(width), a1 = float(part.x + part.w) / float(width);
    float b0 = float(part.y) / float(height), b1 = float(part.y + part.h) / float(height);
    if (flip & SDL_FLIP_HORIZONTAL) std::tie(a0, a1) = std::pair(1 - a1, 1 - a0);
    if (flip & SDL_FLIP_VERTICAL) std::tie(b0, b1) = std::pair(1 - b1, 1 - b0);
    screen = {x + a0 * w, y + b0 * h, (a1 - a0) * w, (b1 - b0) * h};
    return true;
}

}  // namespace pc
