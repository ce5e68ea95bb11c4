/*
 * Checks process-wide facts about the app: language, platform, network state, frame rate target,
 * data folder and quit request. For the language, a table maps locale spellings to tags, and
 * further tests follow the order of choice: an override first, then the cached system locale, then
 * English. All this is global state, so AppFactsTest resets it before and after each test, and the
 * locale tests also put the environment back.
 */
#include "platform/services/AppFacts.h"

#include <cstdlib>
#include <optional>

#include "ServiceTestSupport.h"

namespace pc {
namespace {

class AppFactsTest : public testing::Test {
protected:
    void SetUp() override {
        AppFacts::ResetForTests();
        Trace::Get().Clear();
    }
    void TearDown() override { AppFacts::ResetForTests(); }

    test::LogCapture m_Log;
};

// The country may be empty, as when the language text carries the region itself. An empty tag
// means that no language could be made out.
struct LocaleCase {
    const char* language;
    const char* country;
    const char* tag;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.language << "/" << c.country; }

class LocaleTableTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTableTest, MapsToOurTag) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(AppFacts::LanguageTagFor(c.language, c.country), c.tag);
}

// For Chinese an explicit script decides first, then the region, and with neither it is
// Simplified: "zh_Hant" with CN gives zh-Hant, "zh" with TW gives zh-Hant, "zh" alone gives
// zh-Hans. The other languages lose their region, as "pt-BR" gives pt. Letter case does not
// matter, and "C", "e1" and "english" give no tag.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTableTest,
    testing::Values(LocaleCase{"en", "US", "en"}, LocaleCase{"en", "", "en"}, LocaleCase{"EN", "gb", "en"},
                    LocaleCase{"zh", "CN", "zh-Hans"}, LocaleCase{"zh", "SG", "zh-Hans"},
                    LocaleCase{"zh", "", "zh-Hans"}, LocaleCase{"zh", "TW", "zh-Hant"},
                    LocaleCase{"zh", "hk", "zh-Hant"}, LocaleCase{"zh", "MO", "zh-Hant"},
                    LocaleCase{"zh-Hant", "", "zh-Hant"}, LocaleCase{"zh_Hant", "CN", "zh-Hant"},  // the script wins
                    LocaleCase{"zh-Hans", "TW", "zh-Hans"}, LocaleCase{"zh-Hant-HK", "", "zh-Hant"},
                    LocaleCase{"zh-TW", "", "zh-Hant"}, LocaleCase{"zh_CN", "", "zh-Hans"},
                    LocaleCase{"ja", "JP", "ja"}, LocaleCase{"ko", "KR", "ko"}, LocaleCase{"pt-BR", "", "pt"},
                    LocaleCase{"fil", "PH", "fil"}, LocaleCase{"C", "", ""}, LocaleCase{"", "", ""},
                    LocaleCase{"e1", "", ""}, LocaleCase{"english", "", ""}));

TEST_F(AppFactsTest, LanguageOverrideIsNormalisedAndCanBeCleared) {
    // This value depends on the machine running the test, so it is read first and compared with
    // what clearing the override brings back.
    const std::string system = AppFacts::SystemLanguage();
    EXPECT_TRUE(AppFacts::SetLanguageOverride("zh-TW"));
    EXPECT_EQ(AppFacts::SystemLanguage(), "zh-Hant");
    EXPECT_TRUE(AppFacts::SetLanguageOverride("ja"));
    EXPECT_EQ(AppFacts::SystemLanguage(), "ja");

    EXPECT_FALSE(AppFacts::SetLanguageOverride("1\n2"));
    EXPECT_EQ(AppFacts::SystemLanguage(), "ja") << "a bad tag keeps the previous override";
    // The newline has to show up in the log as the text \x0A, so that a bad tag cannot split a log
    // line.
    EXPECT_EQ(m_Log.Warnings({"not a language tag", "1\\x0A2"}), 1);
    EXPECT_FALSE(AppFacts::SetLanguageOverride(std::string(40, 'a')));

    EXPECT_TRUE(AppFacts::SetLanguageOverride(""));
    EXPECT_EQ(AppFacts::SystemLanguage(), system);
}

// The system's locale comes from the environment on this desktop.
class SystemLocaleTest : public AppFactsTest {
protected:
    void SetUp() override {
        AppFactsTest::SetUp();
        for (const char* name : kVars) {
            const char* v = std::getenv(name);
            // A variable that was not set is saved as nullopt, apart from one set to empty text,
            // so TearDown can restore either state. The text is copied because getenv's pointer
            // need not stay valid once the environment changes.
            m_Saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (auto& [name, v] : m_Saved) {
            if (v) ::setenv(name, v->c_str(), 1);
            else ::unsetenv(name);
        }
        // The base reset comes after the environment is restored, so a language read from then on
        // sees the real variables.
        AppFactsTest::TearDown();
    }
    // All four are removed because the other three take precedence over LANG in the usual locale
    // lookup; a leftover LC_ALL would hide the value a test sets.
    static constexpr const char* kVars[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

TEST_F(SystemLocaleTest, ReadsPreferredLocaleAndCachesItUntilRefreshed) {
    ::setenv("LANG", "zh_TW.UTF-8", 1);
    AppFacts::RefreshLanguage();
    EXPECT_EQ(AppFacts::SystemLanguage(), "zh-Hant");

    ::setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(AppFacts::SystemLanguage(), "zh-Hant") << "cached until the locale-changed notice";
    AppFacts::RefreshLanguage();
    EXPECT_EQ(AppFacts::SystemLanguage(), "ja");

    // The override wins over the cached "ja" at once, without a refresh.
    AppFacts::SetLanguageOverride("en");
    EXPECT_EQ(AppFacts::SystemLanguage(), "en");
}

TEST_F(SystemLocaleTest, NoUsableLocaleMeansEnglish) {
    ::setenv("LANG", "C", 1);
    AppFacts::RefreshLanguage();
    // "C" yields no tag, as in the table above, so the fallback applies and callers still get a
    // language.
    EXPECT_EQ(AppFacts::SystemLanguage(), "en");
}

TEST_F(AppFactsTest, PlatformIsDesktopUnlessATestSaysOtherwise) {
    EXPECT_EQ(AppFacts::Platform(), PlatformKind::Desktop);
    AppFacts::SetPlatformForTests(PlatformKind::Android);
    EXPECT_EQ(AppFacts::Platform(), PlatformKind::Android);
    AppFacts::SetPlatformForTests(std::nullopt);
    EXPECT_EQ(AppFacts::Platform(), PlatformKind::Desktop);
}

TEST_F(AppFactsTest, OfflineMakesTheNetworkUnreachable) {
    EXPECT_EQ(AppFacts::InternetReachability(), Reachability::ViaLocalArea);
    AppFacts::SetOffline(true);
    EXPECT_EQ(AppFacts::InternetReachability(), Reachability::NotReachable);
    AppFacts::SetOffline(false);
    EXPECT_EQ(AppFacts::InternetReachability(), Reachability::ViaLocalArea);
}

TEST_F(AppFactsTest, FrameRateTargetDefaultsToTheEngines) {
    EXPECT_EQ(AppFacts::TargetFrameRate(), -1);
    AppFacts::SetTargetFrameRate(60);
    EXPECT_EQ(AppFacts::TargetFrameRate(), 60);
    // Zero is not kept as a rate; it brings back the default of -1.
    AppFacts::SetTargetFrameRate(0);
    EXPECT_EQ(AppFacts::TargetFrameRate(), -1);
}

TEST_F(AppFactsTest, DataFolderOverrideIsCreated) {
    // Neither "data" nor "inner" exists yet, so setting the folder has to create the parent as
    // well.
    std::filesystem::path dir = test::FreshTempDir() / "data" / "inner";
    AppFacts::SetDataFolder(dir);
    EXPECT_EQ(AppFacts::DataFolder(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(AppFactsTest, QuitRequestSetsTheFlagAndTracesOnce) {
    EXPECT_FALSE(AppFacts::QuitRequested());
    AppFacts::RequestQuit();
    // Asking twice is the point: the flag simply stays set, and the trace must still hold a single
    // event.
    AppFacts::RequestQuit();
    EXPECT_TRUE(AppFacts::QuitRequested());
    EXPECT_EQ(test::TraceEvents("quit").size(), 1u);
}

}  // namespace
}  // namespace pc
