#pragma once

namespace pc {

/// The language choices the game's screens make.
class Language {
public:
    /// The system language is Chinese or simplified Chinese (traditional Chinese is not).
    static bool IsChinese();
    /// The system language is traditional Chinese.
    static bool IsTraditionalChinese();
    /// The game has texts of its own in the system language (English and simplified Chinese);
    /// any other language reads the English ones.
    static bool HasOwnTexts();
};

}  // namespace pc
