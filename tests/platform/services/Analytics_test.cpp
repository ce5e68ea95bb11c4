/*
 * Checks that analytics events are appended to a file in the data folder, one JSON object to a
 * line, and mirrored in the trace, and that trouble ends in a warning and a false result. The
 * fixture points the data folder at a new empty directory before anything is logged, and FileLines
 * reads the file back from there.
 */
#include "platform/services/Analytics.h"

#include <regex>
#include <sstream>

#include "ServiceTestSupport.h"
#include "platform/services/AppFacts.h"

namespace pc {
namespace {

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        m_Dir = test::FreshTempDir();
        AppFacts::SetDataFolder(m_Dir);
        Analytics::SetFailForTests(false);
        Trace::Get().Clear();
    }
    void TearDown() override {
        Analytics::SetFailForTests(false);
        AppFacts::ResetForTests();
    }
    std::vector<nlohmann::json> FileLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(test::ReadFile(m_Dir / Analytics::kFileName));
        // Each line is parsed on its own, so an event broken over two lines would throw here and
        // fail the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path m_Dir;
    test::LogCapture m_Log;
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndTraced) {
    EXPECT_EQ(Analytics::FilePath(), m_Dir / "analytics.jsonl");
    EXPECT_TRUE(Analytics::LogEvent("Enter_stable"));
    EXPECT_TRUE(Analytics::LogEvent("Exit_stable"));

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Enter_stable");
    EXPECT_EQ(lines[1]["event"], "Exit_stable");
    // An ISO 8601 time with exactly three decimals and a closing Z for UTC. regex_match needs the
    // whole string to fit, so extra text fails as well.
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (auto& l : lines) EXPECT_TRUE(std::regex_match(l["time"].get<std::string>(), iso)) << l.dump();

    auto events = test::TraceEvents("analytics");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "Enter_stable");
    EXPECT_EQ(events[1]["name"], "Exit_stable");
    EXPECT_EQ(m_Log.Warnings(), 0);
}

TEST_F(AnalyticsTest, NamesWithQuotesAndNewlinesStayOneLine) {
    EXPECT_TRUE(Analytics::LogEvent("a\"b\nc"));
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such text by default. The
    // event must still be written as a parseable line; what its name becomes is not checked.
    EXPECT_TRUE(Analytics::LogEvent("bad\xff"));
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "a\"b\nc");
}

TEST_F(AnalyticsTest, UnavailableServiceOnlyWarns) {
    Analytics::SetFailForTests(true);
    EXPECT_FALSE(Analytics::LogEvent("Enter_title"));
    EXPECT_EQ(m_Log.Warnings({"Analytics : service unavailable"}), 1);
    EXPECT_FALSE(std::filesystem::exists(m_Dir / Analytics::kFileName));
}

TEST_F(AnalyticsTest, UnwritableFolderOnlyWarns) {
    // A plain file stands where the folder should be, so nothing can be created beneath it, not
    // even by a user whom permissions would not stop.
    std::filesystem::path notAFolder = m_Dir / "file";
    test::WriteFile(notAFolder, "x");
    AppFacts::SetDataFolder(notAFolder);
    EXPECT_FALSE(Analytics::LogEvent("Enter_title"));
    EXPECT_EQ(m_Log.Warnings({"Analytics : ", "analytics.jsonl"}), 1);
}

TEST_F(AnalyticsTest, EmptyNameIsRefused) {
    EXPECT_FALSE(Analytics::LogEvent(""));
    EXPECT_EQ(m_Log.Warnings({"Analytics : "}), 1);
    EXPECT_TRUE(test::TraceEvents("analytics").empty());
}

TEST_F(AnalyticsTest, FullLogStartsAfreshAndKeepsThePreviousOne) {
    // The file is filled to exactly the limit, so the next event must move it aside to the ".1"
    // name and begin a new file holding that event alone.
    std::string old = std::string(Analytics::kMaxFileBytes, 'x');
    test::WriteFile(m_Dir / Analytics::kFileName, old);
    EXPECT_TRUE(Analytics::LogEvent("Enter_select"));
    EXPECT_EQ(test::ReadFile(m_Dir / "analytics.jsonl.1"), old);
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Enter_select");
}

}  // namespace
}  // namespace pc
