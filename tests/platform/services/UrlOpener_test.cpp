/*
 * Checks which addresses UrlOpener accepts, what it records of them and how it hands them to a
 * launcher program. The table test calls Open with launching off, so the filter, the history, the
 * trace and the log are tested without starting a process. The launcher tests set a script or a
 * missing path first, then turn launching on and use ReapChildren to see whether a child is left.
 * These settings are static, so the fixture resets them before and after a test.
 */
#include "platform/services/UrlOpener.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "ServiceTestSupport.h"

namespace pc {
namespace {

class UrlOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        UrlOpener::ResetForTests();
        // Comes after the reset so that the reset cannot undo it; tests that want a child process
        // turn it on themselves.
        UrlOpener::SetLaunchEnabled(false);
        Trace::Get().Clear();
    }
    void TearDown() override { UrlOpener::ResetForTests(); }

    test::LogCapture m_Log;
};

struct UrlCase {
    std::string url;
    bool accepted;
};

// Found by googletest when it names a parameter. Cutting at 80 characters keeps the addresses near
// kMaxLength short, and PrintToString escapes control characters.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << testing::PrintToString(c.url.substr(0, 80)); }

class UrlTableTest : public UrlOpenerTest, public testing::WithParamInterface<UrlCase> {};

TEST_P(UrlTableTest, AcceptsOnlyWebAndStoreAddresses) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(UrlOpener::Open(c.url), c.accepted);
    auto events = test::TraceEvents("url");
    if (c.accepted) {
        EXPECT_EQ(UrlOpener::OpenedUrls(), std::vector<std::string>{c.url});
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["url"], c.url);
        EXPECT_EQ(m_Log.Warnings(), 0);
        // Refusal returns the reason as text, and empty text means accepted; it has to agree with
        // Open.
        EXPECT_TRUE(UrlOpener::Refusal(c.url).empty());
    } else {
        EXPECT_TRUE(UrlOpener::OpenedUrls().empty());
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(m_Log.Warnings({"UrlOpener: refused"}), 1);
        EXPECT_FALSE(UrlOpener::Refusal(c.url).empty());
        // A line break or escape sequence from a refused address must not reach the log raw, where
        // it could split a line or steer a terminal.
        for (auto& [level, text] : m_Log.Lines())
            for (char ch : text) {
                // Where char is signed, 0xc2 would be negative; through unsigned char the message
                // shows 194.
                auto b = static_cast<unsigned char>(ch);
                EXPECT_TRUE(b >= 0x20 && b < 0x7f) << "unprintable byte " << int(b) << " in the log";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlTableTest,
    testing::Values(
        UrlCase{"https://play.google.com/store/apps/details?id=com.example.game", true},
        UrlCase{"http://example.com/privacy.html", true}, UrlCase{"market://details?id=com.example.game", true},
        UrlCase{"itms-apps://itunes.apple.com/app/id123456789", true}, UrlCase{"HTTPS://EXAMPLE.COM/", true},
        UrlCase{"Itms-Apps://itunes.apple.com/app/id1", true},
        UrlCase{"https://example.com/a?b=1&c=$(id);d='e'", true},  // harmless without a shell
        UrlCase{"https://example.com/" + std::string(UrlOpener::kMaxLength - 20, 'a'), true},
        UrlCase{"https://example.com/" + std::string(UrlOpener::kMaxLength - 19, 'a'), false}, UrlCase{"", false},
        UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
        UrlCase{"ftp://example.com/", false}, UrlCase{"xhttps://example.com/", false}, UrlCase{"example.com", false},
        UrlCase{"https:", false}, UrlCase{"https://", false}, UrlCase{"https:/example.com", false},
        UrlCase{"https//example.com", false}, UrlCase{"-https://example.com", false}, UrlCase{"--help", false},
        UrlCase{"https://example.com/a b", false}, UrlCase{"https://example.com/\n--version", false},
        UrlCase{"https://example.com/\t", false}, UrlCase{"https://example.com/\x1b[31m", false},
        UrlCase{"https://example.com/\x7f", false}, UrlCase{std::string("https://example.com/\0x", 22), false},
        UrlCase{"https://example.com/\xc2\x85", false}));  // NEL, a control character in UTF-8

TEST_F(UrlOpenerTest, HistoryKeepsTheLatestAddresses) {
    for (int i = 0; i < 70; ++i) ASSERT_TRUE(UrlOpener::Open("https://example.com/" + std::to_string(i)));
    const auto& opened = UrlOpener::OpenedUrls();
    // Of the 70 addresses, numbered 0 to 69, the first six are dropped, which leaves 6 at the
    // front.
    ASSERT_EQ(opened.size(), 64u);
    EXPECT_EQ(opened.front(), "https://example.com/6");
    EXPECT_EQ(opened.back(), "https://example.com/69");
}

TEST_F(UrlOpenerTest, LaunchOffStartsNothing) {
    // Open still returns true with launching off: the result then says that the address was
    // accepted.
    EXPECT_TRUE(UrlOpener::Open("https://example.com/"));
    EXPECT_EQ(UrlOpener::ReapChildren(), 0u);
}

// A stand-in opener that writes what it was given: the address must arrive as one argument,
// untouched by any shell.
TEST_F(UrlOpenerTest, LauncherGetsTheAddressAsItsOnlyArgument) {
    std::filesystem::path dir = test::FreshTempDir();
    std::filesystem::path script = dir / "opener.sh";
    // The script writes the count first and moves the argument into place last. Once arg.txt
    // exists, both results are complete, so the test cannot read a half-written file.
    test::WriteFile(script,
                    "#!/bin/sh\nprintf '%s' \"$#\" > \"$(dirname \"$0\")/count.tmp\"\n"
                    "printf '%s' \"$1\" > \"$(dirname \"$0\")/arg.tmp\"\n"
                    "mv \"$(dirname \"$0\")/arg.tmp\" \"$(dirname \"$0\")/arg.txt\"\n");
    ::chmod(script.c_str(), 0755);
    UrlOpener::SetLauncherForTests(script.string());
    UrlOpener::SetLaunchEnabled(true);

    // A shell would run the touch and create "pwned". ${IFS} stands for the blank in that command,
    // since an address with a real blank is refused.
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}" + (dir / "pwned").string() + ");d='e'`x`";
    ASSERT_TRUE(UrlOpener::Open(url));
    // Wait for the child's own result, not for a time budget.
    for (int i = 0; i < 1000 && (UrlOpener::ReapChildren() > 0 || !std::filesystem::exists(dir / "arg.txt")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop gives up after 1000 rounds of 10 ms, about ten seconds, so the file may still be
    // absent here.
    ASSERT_TRUE(std::filesystem::exists(dir / "arg.txt"));
    EXPECT_EQ(test::ReadFile(dir / "arg.txt"), url);
    EXPECT_EQ(test::ReadFile(dir / "count.tmp"), "1");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_EQ(UrlOpener::ReapChildren(), 0u) << "the finished opener is collected";
}

TEST_F(UrlOpenerTest, MissingLauncherFailsWithAWarning) {
    UrlOpener::SetLauncherForTests("/nonexistent/opener");
    UrlOpener::SetLaunchEnabled(true);
    // A launcher that cannot be started is reported by Open's own result, and no child remains to
    // be collected.
    EXPECT_FALSE(UrlOpener::Open("https://example.com/x"));
    EXPECT_EQ(m_Log.Warnings({"cannot start", "https://example.com/x"}), 1);
    EXPECT_EQ(UrlOpener::ReapChildren(), 0u);
}

}  // namespace
}  // namespace pc
