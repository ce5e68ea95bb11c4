/*
 * Checks the two helpers that shape the console's text: Displayable, which escapes and shortens a
 * log line, and Clock, which formats seconds. Both are called directly, with inputs at the edges
 * of their rules.
 */
#include <string>

#include <gtest/gtest.h>

#include "debug_console/ConsoleText.h"

namespace pc::test {
namespace {

struct EscapeCase {
    const char* what;
    std::string in;
    std::string out;
};

TEST(ConsoleText, CharactersThatMoveOrHideTextShowAsEscapesAndOtherUnicodeStays) {
    const EscapeCase cases[] = {
        {"plain", "scene loaded", "scene loaded"},
        {"line breaks and tabs", "a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
        {"terminal escape", "\x1b[2Jred", "\\x1B[2Jred"},
        {"bell, backspace, delete", std::string("\a\b\x7f", 3), "\\x07\\x08\\x7F"},
        {"a zero byte", std::string("a\0b", 3), "a\\x00b"},
        {"Chinese", "找不到场景 城堡", "找不到场景 城堡"},
        {"accents and emoji", "Café 👑", "Café 👑"},
        {"a byte that is not UTF-8",
         "a\xff"
         "b",
         "a\\xFFb"},
        {"a sequence cut short", "a\xe6\x89", "a\\xE6\\x89"},
        {"an overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
        {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"a C1 control", "\xc2\x85next", "\\u{0085}next"},
        {"a right-to-left override",
         "abc\xe2\x80\xae"
         "fed",
         "abc\\u{202E}fed"},
        {"a line separator",
         "a\xe2\x80\xa8"
         "b",
         "a\\u{2028}b"},
        {"a byte-order mark", "\xef\xbb\xbfok", "\\u{FEFF}ok"},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(ConsoleText::Displayable(c.in, 1000), c.out) << c.what;
}

// The limit counts bytes of text, and the note comes on top. With 7, two three-byte characters
// fit, and the other 6 of the 12 bytes are counted.
TEST(ConsoleText, ALongLineIsCutOnACharacterBoundaryWithTheRestCounted) {
    EXPECT_EQ(ConsoleText::Displayable("abcdefgh", 5), "abcde ...(+3 bytes)");
    // Each of these takes three bytes: the cut may not split one.
    EXPECT_EQ(ConsoleText::Displayable("城堡王子", 7), "城堡 ...(+6 bytes)");
    EXPECT_EQ(ConsoleText::Displayable("abc", 3), "abc");
}

// Tenths are cut, not rounded, so 3599.99 stays below the hour. From an hour on they are dropped:
// 18062 s is 5:01:02. Negative times show as zero.
TEST(ConsoleText, TheClockShowsMinutesSecondsAndTenthsThenHours) {
    EXPECT_EQ(ConsoleText::Clock(0), "00:00.0");
    EXPECT_EQ(ConsoleText::Clock(75.46), "01:15.4");
    EXPECT_EQ(ConsoleText::Clock(3599.99), "59:59.9");
    EXPECT_EQ(ConsoleText::Clock(3600 * 5 + 62), "5:01:02");
    EXPECT_EQ(ConsoleText::Clock(-1), "00:00.0");
}

}  // namespace
}  // namespace pc::test
