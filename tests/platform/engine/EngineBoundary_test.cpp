/*
 * Guards the border between the engine and the game by reading the engine's sources as text and
 * looking at their include lines. Game folder names are read from disk, and one helper judges a
 * single line against them. One test feeds that helper fixed sample lines, the other runs it over
 * the .h and .cpp files below src/platform and gathers what it finds into one failure message.
 */
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace pc::test {
namespace fs = std::filesystem;

namespace {

/// The folders under src/ that hold game code: all of them but the engine's own.
std::set<std::string> GameFolders() {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(fs::path(PC_SOURCE_DIR) / "src"))
        if (entry.is_directory() && entry.path().filename() != "platform")
            folders.insert(entry.path().filename().string());
    return folders;
}

/// Why an include line of an engine file reaches past the engine, or empty when it does not.
std::string Crossing(const std::string& line, const std::set<std::string>& gameFolders) {
    // The pattern is anchored at the start of the line, so an include behind // is not matched.
    // Spaces around the # are allowed.
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::smatch m;
    if (!std::regex_search(line, m, include)) return {};
    const fs::path target(m[1].str());
    if (target.is_absolute()) return "an absolute path";
    for (const auto& part : target)
        if (part == "..") return "a path out of its folder";
    // Just the first path part is compared: "core/App.h" gives "core", a game folder, while
    // "SDL.h" gives "SDL.h", which is none. The pattern needs at least one character between the
    // quotes, so there is a first part to read.
    const std::string first = target.begin()->string();
    if (gameFolders.count(first)) return "a game header (" + first + "/)";
    return {};
}

}  // namespace

TEST(EngineBoundary, CrossingIncludesAreRecognised) {
    const std::set<std::string> game = {"core", "interaction", "rooms", "runner"};
    struct Case {
        const char* line;
        bool crosses;
    };
    const Case cases[] = {
        {R"(#include "platform/scene/GameObject.h")", false},
        {"#include <SDL.h>", false},
        {"#include <nlohmann/json.hpp>", false},
        {R"(#include "core/App.h")", true},
        {R"(  #  include "rooms/stable/Horse.h")", true},
        {"#include <runner/RunnerHooks.h>", true},
        {R"(#include "../../interaction/Prince.h")", true},
        {R"(#include "/work/src/core/App.h")", true},
        {R"(// #include "core/App.h" would be wrong here)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!Crossing(c.line, game).empty(), c.crosses) << c.line;
}

TEST(EngineBoundary, PlatformIncludesOnlyEngineHeaders) {
    const auto game = GameFolders();
    // With a wrong or incomplete folder set, game headers would pass as harmless and the scan
    // would prove nothing.
    ASSERT_TRUE(game.count("core")) << "src/ not found under " << PC_SOURCE_DIR;
    std::vector<std::string> crossings;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PC_SOURCE_DIR) / "src" / "platform")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::istringstream text(ReadFile(entry.path()));
        std::string line;
        // Counts from 1, so the reported number matches what an editor shows.
        for (int n = 1; std::getline(text, line); ++n)
            if (auto why = Crossing(line, game); !why.empty())
                crossings.push_back(fs::relative(entry.path(), PC_SOURCE_DIR).string() + ":" + std::to_string(n) +
                                    " includes " + why);
    }
    std::string report;
    for (const auto& c : crossings) report += "\n  " + c;
    EXPECT_TRUE(crossings.empty()) << "the engine includes game code:" << report;
}

}  // namespace pc::test
