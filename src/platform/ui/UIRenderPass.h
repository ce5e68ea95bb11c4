#pragma once

namespace pc {

/// Draws every active widget under a UI root after the world: by panel depth, then widget depth,
/// then creation, each cut to its panels' clipping. Widgets draw whatever the UI camera's
/// culling mask says.
class UIRenderPass {
public:
    static void Draw();
};

}  // namespace pc
