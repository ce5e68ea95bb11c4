/*
 * Runs the game headless once for each row of a damage table. The fixture builds a private content
 * folder, the test damages one bundle in it and writes a script of JSON steps, and the game's exit
 * code is the verdict. The rows differ in what the script expects after the load: cut bundles have
 * one permitted ending, garbled ones have two.
 */
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TestFiles.h"

namespace pc::test {
namespace {

namespace fs = std::filesystem;

// The game's own executable, on the cooked content of this build with one scene bundle damaged.
// The title asks the loader for the damaged scene: the load must end (in the scene, when the
// damage happens to leave a document the scene can be made from, or back on the title with an
// error naming the bundle), and the loader must still take the next request.
struct Damage {
    // Forms the folder and test name together with the bundle, so that pair must be unique; "cut
    // in half" may appear twice because the bundles differ.
    const char* name;
    const char* bundle;
    bool cut;  ///< a cut file is never a document: the load must end back on the title
    // Takes its text by value, so the whole text stays intact for the comparison. The table's
    // lambdas capture nothing, which lets them convert to this plain pointer.
    std::string (*apply)(std::string);
};

// GoogleTest finds this by its name and prints it for a failing row in place of raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.bundle << " " << d.name; }

// XOR with a non-zero value is sure to change the byte, but a second flip at the same place would
// restore it. The remainder keeps the position in range, and an empty text is returned as it is
// because a remainder by zero is undefined.
std::string Flip(std::string s, std::size_t at) {
    if (!s.empty()) s[at % s.size()] = char(s[at % s.size()] ^ 0x5a);
    return s;
}

const Damage kDamages[] = {
    {"empty", "stable", true, [](std::string) { return std::string(); }},
    {"first byte only", "stable", true, [](std::string s) { return s.substr(0, 1); }},
    {"cut at a tenth", "stable", true, [](std::string s) { return s.substr(0, s.size() / 10); }},
    {"cut in half", "stable", true, [](std::string s) { return s.substr(0, s.size() / 2); }},
    {"closing brace missing", "stable", true, [](std::string s) { return s.substr(0, s.rfind('}')); }},
    {"cut in half", "select", true, [](std::string s) { return s.substr(0, s.size() / 2); }},
    {"bytes flipped", "stable", false,
     [](std::string s) {
         // For 7000 bytes this flips 1000, 2000 and so on up to 6000. The positions are distinct
         // in a text this long, so no flip undoes another.
         for (int k = 1; k < 7; ++k) s = Flip(s, s.size() * k / 7);
         return s;
     }},
    {"one byte flipped late", "select", false, [](std::string s) { return Flip(s, s.size() - s.size() / 9); }},
    {"a run of NULs", "stable", false,
     [](std::string s) { return s.replace(s.size() / 3, 64, std::string(64, '\0')); }},
    {"invalid UTF-8", "stable", false,
     [](std::string s) { return s.replace(s.size() / 2, 8, std::string(8, '\xff')); }},
    {"every 7 a 3", "stable", false,
     [](std::string s) {
         for (char& c : s)
             if (c == '7') c = '3';
         return s;
     }},
    {"the names garbled", "stable", false,
     [](std::string s) {
         // The match starts at the opening quote, so at + 2 is the "a" and the key becomes "nxme".
         // The JSON stays well-formed while the key is no longer found.
         for (std::size_t at = s.find("\"name\""); at != std::string::npos; at = s.find("\"name\"", at + 1))
             s[at + 2] = 'x';
         return s;
     }},
};

class BundleDamage : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        const Damage& d = GetParam();
        std::string id = std::string(d.bundle) + "-" + d.name;
        for (char& c : id)
            if (c == ' ') c = '_';
        m_Dir = fs::path(PC_BINARY_DIR) / "test-bundle-damage" / id;
        // Clears what an earlier run left. Linked folders lose only their links, not the cooked
        // content behind them.
        fs::remove_all(m_Dir);
        // The cooked content, every part linked but the bundles, which are copied.
        const fs::path cooked = PC_CONTENT_DIR;
        fs::create_directories(m_Dir / "content/streaming");
        for (const auto& e : fs::directory_iterator(cooked))
            if (e.path().filename() != "streaming")
                fs::create_directory_symlink(e.path(), m_Dir / "content" / e.path().filename());
        // The test overwrites a bundle in place; through a link that would damage the build's own
        // content for every later test.
        for (const auto& e : fs::directory_iterator(cooked / "streaming"))
            fs::copy_file(e.path(), m_Dir / "content/streaming" / e.path().filename());
    }
    fs::path m_Dir;
};

TEST_P(BundleDamage, EndsTheLoadAndTheGameCarriesOn) {
    const Damage& d = GetParam();
    const fs::path bundle = m_Dir / "content/streaming" / (std::string(d.bundle) + ".unity3d");
    const std::string whole = ReadFile(bundle);
    // Also ensures room for the replacements: at 1001 bytes the run of 64 NULs starts at 333 and
    // ends well inside.
    ASSERT_GT(whole.size(), 1000u);
    const std::string damaged = d.apply(whole);
    // A damage that finds nothing to change, such as a text without a 7, would only test an
    // ordinary load.
    ASSERT_NE(damaged, whole);
    WriteFile(bundle, damaged);

    const std::string idle =
        R"({"field": {"object": "@MgrLoading", "component": "MgrLoading", "name": "m_IsLoading"}, "equals": false})";
    // A cut bundle must satisfy all three conditions: the title scene, the logged return to it,
    // and a log line naming the bundle. Otherwise reaching the scene or naming the bundle is
    // enough.
    const std::string ended = d.cut ? R"({"all": [{"scene": "title"}, {"log": "back to \"title\""}, {"log": ")" +
                                          std::string(d.bundle) + R"(.unity3d"}]})"
                                    : R"({"any": [{"scene": ")" + std::string(d.bundle) + R"("}, {"log": ")" +
                                          std::string(d.bundle) + R"(.unity3d"}]})";
    // The pause of 0.1 after each LoadScene gives the load time to begin; without it the wait for
    // idle could be met by the state from before the request. The closing load of the title shows
    // that the loader still accepts work, and the timeouts turn a hang into an end.
    const std::string script =
        "[\n"
        R"({"until": {"scene": "title"}, "timeout": 30},)"
        "\n"
        R"({"until": )" +
        idle +
        R"(, "timeout": 10},)"
        "\n"
        R"({"send": {"object": "@MgrLoading", "message": "LoadScene", "arg": ")" +
        d.bundle +
        R"("}},)"
        "\n"
        R"({"wait": 0.1},)"
        "\n"
        R"({"until": )" +
        idle +
        R"(, "timeout": 20},)"
        "\n"
        R"({"expect": )" +
        ended +
        "},\n"
        R"({"wait": 2},)"
        "\n"
        R"({"until": {"all": [{"not": {"scene": "Loading"}}, )" +
        idle +
        R"(]}, "timeout": 20},)"
        "\n"
        R"({"send": {"object": "@MgrLoading", "message": "LoadScene", "arg": "title"}},)"
        "\n"
        R"({"wait": 0.1},)"
        "\n"
        R"({"until": {"all": [{"scene": "title"}, )" +
        idle +
        R"(]}, "timeout": 20})"
        "\n"
        "]\n";
    WriteFile(m_Dir / "script.json", script);

    const fs::path output = m_Dir / "output.txt";
    // Data and trace also go into the row's own folder, so no run sees files saved by another.
    int rc = ChildProcess::Run(
        ChildProcess::GameExecutable(),
        {"--headless", "--script", (m_Dir / "script.json").string(), "--content", (m_Dir / "content").string(),
         "--data", (m_Dir / "data").string(), "--trace", (m_Dir / "trace.jsonl").string()},
        output);
    EXPECT_EQ(rc, 0) << ReadFile(output);
}

INSTANTIATE_TEST_SUITE_P(CutAndGarbled, BundleDamage, ::testing::ValuesIn(kDamages), [](const auto& row) {
    // GoogleTest accepts only letters, digits and underscores in these names, hence
    // "stable_cut_in_half". The cast matters because isalnum is undefined for negative char
    // values.
    std::string n = std::string(row.param.bundle) + "_" + row.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
}  // namespace pc::test
