/*
 * Shows text by rendering it once into a texture and reusing that until a setting changes. The
 * setters only mark the label dirty; Rendered does the work when NaturalSize or Draw next asks for
 * it.
 */
#include "platform/ui/UILabel.h"

#include <SDL_ttf.h>

#include "platform/services/Log.h"
#include "platform/ui/FontCache.h"

namespace pc {

PC_REGISTER(UILabel) {
    r.Property("text", &UILabel::Text, &UILabel::SetText)
        .Property("fontSize", &UILabel::FontSize, &UILabel::SetFontSize)
        .Property("font", &UILabel::FontName, &UILabel::SetFontName)
        .Property("leftAligned", &UILabel::LeftAligned, &UILabel::SetLeftAligned)
        .Property("wrapWidth", &UILabel::WrapWidth, &UILabel::SetWrapWidth);
}

void UILabel::SetText(const std::string& text) {
    // An equal value keeps the texture, so setting the same text every frame costs no rendering.
    if (text == m_Text) return;
    m_Text = text;
    m_Dirty = true;
}

void UILabel::SetFontSize(int size) {
    // A size out of range is refused, not clamped: after 600 the label keeps its former size.
    if (size < 1 || size > 512) {
        Log::Error("UILabel \"" + Name() + "\": fontSize must be 1..512, got " + std::to_string(size));
        return;
    }
    if (size == m_FontSize) return;
    m_FontSize = size;
    m_Dirty = true;
}

void UILabel::SetFontName(const std::string& font) {
    if (font == m_Font) return;
    m_Font = font;
    m_Dirty = true;
}

void UILabel::SetLeftAligned(bool left) {
    if (left == m_LeftAligned) return;
    m_LeftAligned = left;
    m_Dirty = true;
}

void UILabel::SetWrapWidth(int width) {
    if (width < 0 || width > 8192) {
        Log::Error("UILabel \"" + Name() + "\": wrapWidth must be 0..8192, got " + std::to_string(width));
        return;
    }
    if (width == m_WrapWidth) return;
    m_WrapWidth = width;
    m_Dirty = true;
}

const std::shared_ptr<Texture>& UILabel::Rendered() const {
    if (!m_Dirty) return m_Rendered;
    // Cleared before the steps that can fail, so a failing label is not retried and logged on each
    // draw, but only after the next change. Dropping the old texture first makes a failure show
    // nothing instead of stale text.
    m_Dirty = false;
    m_Rendered.reset();
    if (m_Text.empty()) return m_Rendered;
    TTF_Font* font = FontCache::Get().Open(m_Font.empty() ? FontCache::DefaultFor(m_Text) : m_Font, m_FontSize);
    if (!font) return m_Rendered;
    // Alignment is state of the font, which comes from a cache, so it is set before each render in
    // case another label left it different.
    TTF_SetFontWrappedAlign(font, m_LeftAligned ? TTF_WRAPPED_ALIGN_LEFT : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Color white{255, 255, 255, 255};
    // The plain call does not break lines, so text containing '\n' needs the wrapped one; there a
    // width of 0 breaks at newlines only.
    SDL_Surface* s = m_WrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, m_Text.c_str(), white, Uint32(m_WrapWidth))
                     : m_Text.find('\n') == std::string::npos
                         ? TTF_RenderUTF8_Blended(font, m_Text.c_str(), white)
                         : TTF_RenderUTF8_Blended_Wrapped(font, m_Text.c_str(), white, 0);
    if (!s) {
        Log::Error("UILabel \"" + Name() + "\": cannot render its text: " + TTF_GetError());
        return m_Rendered;
    }
    m_Rendered = Texture::FromSurface(s, "text");
    return m_Rendered;
}

Vector2 UILabel::NaturalSize() const {
    const auto& t = Rendered();
    return t ? Vector2{float(t->Width()), float(t->Height())} : Vector2{};
}

void UILabel::Draw() {
    if (const auto& t = Rendered()) DrawPictureSized(*t, {float(t->Width()), float(t->Height())});
}

}  // namespace pc
