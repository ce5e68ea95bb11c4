/*
 * Checks a store of integer settings kept in one JSON file: values survive reopening, and refused
 * keys, failed writes and damaged contents are reported while the store stays usable. A store has
 * to be opened on a folder before it can save; unopened, it holds values in memory alone. Tests
 * often prepare or spoil the file by hand, open a store on it, then check values, files and the
 * warnings captured in m_Log. A table of damaged contents runs one recovery scenario over each
 * row.
 */
#include "platform/services/SettingsStore.h"

#include <sys/stat.h>

#include <climits>

#include "ServiceTestSupport.h"

namespace pc {
namespace {

using test::FileNames;
using test::ReadFile;
using test::WriteFile;

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        m_Dir = test::FreshTempDir();
        Trace::Get().Clear();
    }
    std::filesystem::path File() const { return m_Dir / SettingsStore::kFileName; }

    std::filesystem::path m_Dir;
    test::LogCapture m_Log;
};

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    {
        // The inner scope destroys this store before the second one opens, so what the second
        // reads must have come from disk.
        SettingsStore store;
        ASSERT_TRUE(store.Open(m_Dir));
        EXPECT_TRUE(store.SetInt("CenterRateInterval", -7));
        EXPECT_TRUE(store.SetInt("max", INT_MAX));
        EXPECT_TRUE(store.SetInt("min", INT_MIN));
        EXPECT_TRUE(store.SetInt("gone", 5));
        EXPECT_TRUE(store.SetInt("CenterRateInterval", 3));  // the last write wins
        EXPECT_TRUE(store.DeleteKey("gone"));
        // False here means that there was nothing to delete. It is no error, and the test ends by
        // checking that no warning was logged.
        EXPECT_FALSE(store.DeleteKey("never-there"));
    }
    SettingsStore again;
    ASSERT_TRUE(again.Open(m_Dir));
    EXPECT_EQ(again.GetInt("CenterRateInterval"), 3);
    EXPECT_EQ(again.GetInt("max"), INT_MAX);
    EXPECT_EQ(again.GetInt("min"), INT_MIN);
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("gone", 11), 11);
    EXPECT_FALSE(again.ReadDamagedFile());
    EXPECT_EQ(m_Log.Warnings(), 0);
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreWithoutWarning) {
    SettingsStore store;
    // Neither folder level exists, so Open has to create both. A missing file is an ordinary first
    // start and not damage.
    ASSERT_TRUE(store.Open(m_Dir / "new" / "folder"));
    EXPECT_TRUE(std::filesystem::is_directory(m_Dir / "new" / "folder"));
    EXPECT_EQ(store.GetInt("CenterRateInterval"), 0);
    EXPECT_FALSE(store.HasKey("CenterRateInterval"));
    EXPECT_FALSE(store.ReadDamagedFile());
    EXPECT_EQ(m_Log.Warnings(), 0);
}

// A FIFO in place of the file used to block the start for ever (nothing writes to it).
TEST_F(SettingsStoreTest, AFileThatIsNotARegularFileIsDamaged) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir));
    EXPECT_TRUE(store.ReadDamagedFile());
    EXPECT_EQ(m_Log.Warnings({"damaged settings file", "not a regular file"}), 1);
    ASSERT_TRUE(store.SetInt("b", 3));
    // Reading a FIFO would block here as well, so getting the contents back shows that the write
    // has put a regular file in its place.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(File())), (nlohmann::json{{"b", 3}}));
}

TEST_F(SettingsStoreTest, AFractionIsNamedOnce) {
    WriteFile(File(), "{\"a\": 1.5}");
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir));
    // The closing bracket belongs to the expected text, so nothing may follow the reason inside
    // the brackets.
    EXPECT_EQ(m_Log.Warnings({"'a' holds a fraction, not an integer)"}), 1);
}

TEST_F(SettingsStoreTest, EveryWriteLeavesOnlyTheSettingsFile) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(store.SetInt("k" + std::to_string(i), i));
    // A temporary file left behind by any of the five writes would show up in this listing.
    EXPECT_EQ(FileNames(m_Dir), std::vector<std::string>{"settings.json"});
    nlohmann::json doc = nlohmann::json::parse(ReadFile(File()));
    EXPECT_EQ(doc, (nlohmann::json{{"k0", 0}, {"k1", 1}, {"k2", 2}, {"k3", 3}, {"k4", 4}}));
}

TEST_F(SettingsStoreTest, SetIntEmitsATraceEvent) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir));
    store.SetInt("CenterRateInterval", 1);
    auto events = test::TraceEvents("settings");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["key"], "CenterRateInterval");
    EXPECT_EQ(events[0]["value"], 1);
}

TEST_F(SettingsStoreTest, KeysAreDataNotPaths) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir / "inner"));
    // Joined to the folder as a path, this key would land beside "inner" and show up in the
    // listing of m_Dir. It must be stored as plain text inside the settings file.
    EXPECT_TRUE(store.SetInt("../escape", 1));
    EXPECT_TRUE(store.SetInt("/etc/passwd", 2));
    EXPECT_EQ(FileNames(m_Dir), std::vector<std::string>{"inner"});
    EXPECT_EQ(FileNames(m_Dir / "inner"), std::vector<std::string>{"settings.json"});
    SettingsStore again;
    again.Open(m_Dir / "inner");
    EXPECT_EQ(again.GetInt("../escape"), 1);
    EXPECT_EQ(again.GetInt("/etc/passwd"), 2);
}

TEST_F(SettingsStoreTest, RefusedKeysAreNotStored) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir));
    // The length 7 is passed because a string built from a bare literal would stop at the NUL. The
    // 257 letters are one over the limit, as the 256 accepted at the end of the test show.
    const std::string refused[] = {"", "line\nbreak", std::string("nul\0key", 7), "bad\xff utf8",
                                   std::string(257, 'k')};
    for (const std::string& key : refused) {
        SCOPED_TRACE(testing::PrintToString(key));
        // Cleared for each key, so the single warning expected below belongs to this key and not
        // to an earlier one.
        m_Log.Clear();
        EXPECT_FALSE(store.SetInt(key, 1));
        EXPECT_FALSE(store.HasKey(key));
        EXPECT_EQ(m_Log.Warnings({"SettingsStore: refused key"}), 1);
        for (auto& [level, text] : m_Log.Lines())
            for (char c : text) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control byte in the log";
    }
    // Checked before the last line, whose accepted key creates the file.
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(test::TraceEvents("settings").empty());
    EXPECT_TRUE(store.SetInt(std::string(256, 'k'), 1));
}

TEST_F(SettingsStoreTest, FailedWriteKeepsTheValueForTheRunAndWarns) {
    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir / "vanishing"));
    // Open created this folder, and removing it under the open store makes the write fail. Unlike
    // a change of permissions, this works for the root user too.
    std::filesystem::remove_all(m_Dir / "vanishing");
    EXPECT_FALSE(store.SetInt("CenterRateInterval", 4));
    EXPECT_EQ(store.GetInt("CenterRateInterval"), 4);
    EXPECT_EQ(m_Log.Warnings({"cannot write", (m_Dir / "vanishing" / "settings.json").string()}), 1);
}

TEST_F(SettingsStoreTest, UnopenedStoreKeepsValuesForTheRunOnly) {
    SettingsStore store;
    // False means that the value was not saved; it can still be read back from this store.
    EXPECT_FALSE(store.SetInt("a", 2));
    EXPECT_EQ(store.GetInt("a"), 2);
    EXPECT_EQ(m_Log.Warnings({"not opened"}), 1);
}

struct DamagedCase {
    const char* name;
    // A std::string and not a char pointer, because some rows contain NUL bytes and must keep
    // their full length.
    std::string bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Builds one level more than the depth asked for: depth 1 gives {"a":{"a":1}}. The closing loop
// therefore runs with <= to match the extra opening brace.
std::string DeepNesting(int depth) {
    std::string s = "{\"a\":";
    for (int i = 0; i < depth; ++i) s += "{\"a\":";
    s += "1";
    for (int i = 0; i <= depth; ++i) s += "}";
    return s;
}

// The base SetUp runs for each row, and the row's name is part of the test name, so each row works
// in its own folder.
class DamagedSettingsTest : public SettingsStoreTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, ReadsAsDefaultsAndTheNextWriteReplacesIt) {
    const std::string& bytes = GetParam().bytes;
    WriteFile(File(), bytes);

    SettingsStore store;
    ASSERT_TRUE(store.Open(m_Dir));
    EXPECT_TRUE(store.ReadDamagedFile());
    // Several rows hold a readable "a" before the damage, such as {"a": 1} x. The default is still
    // expected, since nothing from a damaged file may be used.
    EXPECT_EQ(store.GetInt("a", 42), 42);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(m_Log.Warnings({"damaged settings file", File().string()}), 1);

    ASSERT_TRUE(store.SetInt("b", 3));
    // The flag describes the file as it stands, so a good write that replaces the contents clears
    // it.
    EXPECT_FALSE(store.ReadDamagedFile());
    EXPECT_EQ(nlohmann::json::parse(ReadFile(File())), (nlohmann::json{{"b", 3}}));
    EXPECT_EQ(ReadFile(m_Dir / "settings.json.damaged"), bytes) << "the damaged file is kept as it was";
    EXPECT_EQ(FileNames(m_Dir), (std::vector<std::string>{"settings.json", "settings.json.damaged"}));

    // Drops the damage warning, so the final count covers just the reopening of the rewritten
    // file.
    m_Log.Clear();
    SettingsStore again;
    again.Open(m_Dir);
    EXPECT_EQ(again.GetInt("b"), 3);
    EXPECT_FALSE(again.ReadDamagedFile());
    EXPECT_EQ(m_Log.Warnings(), 0);
}

// One bad value condemns the whole file, just as broken syntax does. 4294967296 is 2^32 and would
// become 0 if cut to 32 bits; -2147483649 is one below INT_MIN. The NUL rows pass their lengths,
// 17 being 8 + 1 + 8, or the literal would end early. The 100000 levels would strain a reader that
// recurses for each one, and Oversized is valid JSON padded with 2 MiB of spaces, so its size
// alone condemns it.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    testing::Values(DamagedCase{"Garbage", "this is not json"}, DamagedCase{"Empty", ""},
                    DamagedCase{"Truncated", "{\"a\": 1"}, DamagedCase{"TrailingGarbage", "{\"a\": 1} x"},
                    DamagedCase{"StringValue", "{\"a\":\"x\"}"}, DamagedCase{"FloatValue", "{\"a\": 1.5}"},
                    DamagedCase{"BoolValue", "{\"a\": true}"}, DamagedCase{"NullValue", "{\"a\": null}"},
                    DamagedCase{"ArrayValue", "{\"a\": [1]}"}, DamagedCase{"TopLevelArray", "[1, 2]"},
                    DamagedCase{"TopLevelNumber", "5"},
                    DamagedCase{"NulInside", std::string("{\"a\": 1}\0{\"a\": 2}", 17)},
                    DamagedCase{"NulInString", std::string("{\"a\0\": 1}", 9)},
                    DamagedCase{"HugeNumber", "{\"a\": 1e999}"}, DamagedCase{"Beyond32Bits", "{\"a\": 4294967296}"},
                    DamagedCase{"BelowInt32", "{\"a\": -2147483649}"},
                    DamagedCase{"Beyond64Bits", "{\"a\": 99999999999999999999999}"},
                    DamagedCase{"DeepNesting", DeepNesting(100000)},
                    DamagedCase{"DeepArrays", std::string(100000, '[') + std::string(100000, ']')},
                    DamagedCase{"Oversized", "{\"a\": 1" + std::string(2 << 20, ' ') + "}"}),
    [](const testing::TestParamInfo<DamagedCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pc
