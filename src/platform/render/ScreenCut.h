#pragma once

struct SDL_Rect;
struct SDL_FRect;

namespace pc {

/// The part of a picture of `width` x `height` pixels, drawn into `screen` (mirrored by `flip`,
/// SDL_RendererFlip, not turned), that falls on a screen of `screenWidth` x `screenHeight`: `part`
/// gets the whole picture pixels that show and `screen` the place of exactly those pixels, so the
/// scale stays what it was. False, with both left alone, when the picture lies within the screen
/// or entirely off it.
bool CutToScreen(int width, int height, int flip, int screenWidth, int screenHeight, SDL_Rect& part, SDL_FRect& screen);

}  // namespace pc
