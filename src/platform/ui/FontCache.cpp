/*
 * Opens fonts through SDL_ttf on demand, starting the library at the first need, and keeps each
 * one under its name and size for later calls. It also picks a default face by scanning UTF-8 text
 * for characters from the CJK range upwards.
 */
#include "platform/ui/FontCache.h"

#include <SDL_ttf.h>

#include "platform/services/Log.h"

namespace pc {
namespace {
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}  // namespace

FontCache& FontCache::Get() {
    static FontCache* cache = new FontCache();
    return *cache;
}

TTF_Font* FontCache::Open(const std::string& name, int size) {
    if (size <= 0) return nullptr;
    auto key = std::make_pair(name, size);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    // Failures are kept by name alone, so a name that failed at one size is not tried at a new
    // one. Sizes opened earlier are still found by the lookup above.
    if (m_Failed.count(name)) return nullptr;
    if (!m_Ready) {
        // Skips TTF_Init when the library is already running. If starting fails, only this name is
        // marked, so another name tries again.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
            m_Failed.insert(name);
            return nullptr;
        }
        m_Ready = true;
    }
    std::string path = name == "DejaVuSans" ? kDejaVu : name == "WenQuanYi" ? kWenQuanYi : name;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), size, 0);
    if (!font) {
        Log::Error("Cannot open the font \"" + path + "\": " + TTF_GetError());
        m_Failed.insert(name);
        return nullptr;
    }
    m_Fonts.emplace(key, font);
    return font;
}

bool FontCache::NeedsCjkFont(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        // A byte that fits no lead pattern keeps length 1 and code 0, so the scan steps over it.
        int len = 1;
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 0x6) {
            cp = c & 0x1f;
            len = 2;
        } else if ((c >> 4) == 0xe) {
            cp = c & 0x0f;
            len = 3;
        } else if ((c >> 3) == 0x1e) {
            cp = c & 0x07;
            len = 4;
        }
        // Each following byte adds six bits: E4 B8 AD becomes 0x4E2D, which passes the test below.
        // A sequence cut short stops at the end of the string.
        for (int k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        i += len;
        // There is no upper bound, so an emoji such as U+1F600 counts too.
        if (cp >= 0x2E80) return true;  // CJK radicals onwards: ideographs, kana, Hangul, full-width forms
    }
    return false;
}

std::string FontCache::DefaultFor(const std::string& utf8) { return NeedsCjkFont(utf8) ? "WenQuanYi" : "DejaVuSans"; }

}  // namespace pc
