#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/ui/UIWidget.h"

namespace pc {

/// A widget showing text (UTF-8, lines split at '\n', centred) in a TrueType font at fontSize
/// UI units. Without a font name, Chinese, Japanese or Korean text uses WenQuanYi Micro Hei and
/// other text DejaVu Sans. The text draws at its own size, centred on the widget.
class UILabel : public UIWidget {
    PC_COMPONENT(UILabel, UIWidget)
public:
    const std::string& Text() const { return m_Text; }
    void SetText(const std::string& text);
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    /// "DejaVuSans", "WenQuanYi", a font file, or empty for the choice by text.
    const std::string& FontName() const { return m_Font; }
    void SetFontName(const std::string& font);

    /// Lines start at the left edge instead of being centred.
    bool LeftAligned() const { return m_LeftAligned; }
    void SetLeftAligned(bool left);
    /// Long lines break at words to stay this many UI units wide; 0 breaks only at '\n'.
    int WrapWidth() const { return m_WrapWidth; }
    void SetWrapWidth(int width);

    Vector2 NaturalSize() const override;
    void Draw() override;
    /// The rendered text (null for empty text or a font that cannot be opened).
    const std::shared_ptr<Texture>& Rendered() const;

private:
    std::string m_Text;
    int m_FontSize = 24;
    std::string m_Font;
    bool m_LeftAligned = false;
    int m_WrapWidth = 0;
    mutable std::shared_ptr<Texture> m_Rendered;
    mutable bool m_Dirty = true;
};

}  // namespace pc
