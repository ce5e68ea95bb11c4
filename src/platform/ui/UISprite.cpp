/*
 * Resolves an atlas and picture name to a shared texture from the cache and draws it over the
 * widget. The setters call Reload, which can run while one name is still missing, for instance
 * when a document sets them one after the other; the sprite then has no texture and draws nothing.
 */
#include "platform/ui/UISprite.h"

#include "platform/render/TextureCache.h"
#include "platform/ui/Atlas.h"

namespace pc {

PC_REGISTER(UISprite) {
    r.Property("atlas", &UISprite::AtlasName, &UISprite::SetAtlasName)
        .Property("spriteName", &UISprite::SpriteName, &UISprite::SetSpriteName);
}

void UISprite::SetAtlasName(const std::string& atlas) {
    if (atlas == m_Atlas) return;
    m_Atlas = atlas;
    Reload();
}

void UISprite::SetSpriteName(const std::string& name) {
    std::string picture = name;
    // The last slash splits the name: "a/b/c" gives atlas "a/b" and picture "c".
    if (auto slash = name.rfind('/'); slash != std::string::npos) {
        m_Atlas = name.substr(0, slash);
        picture = name.substr(slash + 1);
    }
    if (picture == m_SpriteName && m_Texture) return;
    m_SpriteName = picture;
    Reload();
}

void UISprite::Reload() {
    m_Texture =
        (m_Atlas.empty() || m_SpriteName.empty()) ? nullptr : TextureCache::Get().Art(m_Atlas + "/" + m_SpriteName);
}

const std::vector<std::string>& UISprite::AtlasPictures() const { return Atlas::PictureNames(m_Atlas); }

Vector2 UISprite::NaturalSize() const {
    return m_Texture ? Vector2{float(m_Texture->Width()), float(m_Texture->Height())} : Vector2{};
}

void UISprite::Draw() {
    if (m_Texture) DrawPicture(*m_Texture);
}

}  // namespace pc
