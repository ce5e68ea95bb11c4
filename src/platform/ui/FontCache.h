#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace pc {

/// Opened TrueType fonts by name and size. "DejaVuSans" is the Latin face; "WenQuanYi" (the
/// WenQuanYi Micro Hei collection, face 0) covers Chinese and Latin; any other name is a font file.
class FontCache {
public:
    static FontCache& Get();

    /// The font, or null when it cannot be opened (logged once per font).
    TTF_Font* Open(const std::string& name, int size);
    /// The font a label uses for this text when it names none: WenQuanYi when the text holds
    /// CJK, kana, Hangul or full-width characters, else DejaVuSans.
    static std::string DefaultFor(const std::string& utf8);
    static bool NeedsCjkFont(const std::string& utf8);

private:
    FontCache() = default;
    std::map<std::pair<std::string, int>, TTF_Font*> m_Fonts;
    std::set<std::string> m_Failed;
    bool m_Ready = false;
};

}  // namespace pc
