#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/ui/UIWidget.h"

namespace pc {

/// A widget showing one picture of an atlas (a folder of the cooked art): atlas "ui" and
/// spriteName "home" show <art>/ui/home.png. A spriteName "ui/home" names both.
class UISprite : public UIWidget {
    PC_COMPONENT(UISprite, UIWidget)
public:
    const std::string& AtlasName() const { return m_Atlas; }
    void SetAtlasName(const std::string& atlas);
    const std::string& SpriteName() const { return m_SpriteName; }
    /// Unknown pictures are logged (once) and show nothing.
    void SetSpriteName(const std::string& name);
    /// The atlas's picture names, sorted.
    const std::vector<std::string>& AtlasPictures() const;
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }

    Vector2 NaturalSize() const override;
    void Draw() override;

private:
    void Reload();
    std::string m_Atlas;
    std::string m_SpriteName;
    std::shared_ptr<Texture> m_Texture;
};

}  // namespace pc
