#pragma once
#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/UIWidget.h"

namespace pc {

class Image;

/// A widget showing a picture made at run time (a downloaded icon) or, from a document, an art
/// picture by name ("mainTexture": "common/white"), stretched over the widget and tinted.
class UITexture : public UIWidget {
    PC_COMPONENT(UITexture, UIWidget)
public:
    const std::shared_ptr<Texture>& MainTexture() const { return m_Texture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    /// Shows decoded pixels (a download's picture); null clears.
    void SetImage(const std::shared_ptr<const Image>& image);

    Vector2 NaturalSize() const override;
    void Draw() override;

private:
    std::shared_ptr<Texture> m_Texture;
};

}  // namespace pc
