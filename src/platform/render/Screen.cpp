/*
 * Asks the renderer for its current output size on each call, storing nothing.
 */
#include "platform/render/Screen.h"

#include "platform/render/Renderer.h"

namespace pc {

int Screen::Width() { return Renderer::Get().OutputWidth(); }
int Screen::Height() { return Renderer::Get().OutputHeight(); }

}  // namespace pc
