/*
 * Holds one texture, from the art cache or built from decoded pixels, and draws it through the
 * widget base.
 */
#include "platform/ui/UITexture.h"

#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"

namespace pc {

PC_REGISTER(UITexture) {
    // Custom conversion is needed because a document stores a name or null while the widget holds
    // a texture. Other JSON types raise a field error instead of being ignored.
    r.Custom(
        "mainTexture",
        [](UITexture& t, const nlohmann::json& j, ReadContext&) {
            if (j.is_null()) return t.SetMainTexture(nullptr);
            if (!j.is_string()) throw FieldError("expected an art name or null, got " + std::string(j.type_name()));
            t.SetMainTexture(TextureCache::Get().Art(j.get<std::string>()));
        },
        [](const UITexture& t) -> nlohmann::json {
            if (!t.MainTexture()) return nullptr;
            return t.MainTexture()->Name();
        });
}

void UITexture::SetImage(const std::shared_ptr<const Image>& image) {
    m_Texture = image ? Texture::FromImage(*image, "image") : nullptr;
}

// One texture pixel counts as one UI unit; without a texture the size is zero.
Vector2 UITexture::NaturalSize() const {
    return m_Texture ? Vector2{float(m_Texture->Width()), float(m_Texture->Height())} : Vector2{};
}

void UITexture::Draw() {
    if (m_Texture) DrawPicture(*m_Texture);
}

}  // namespace pc
