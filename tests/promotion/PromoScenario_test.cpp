// The promotion scenarios (tests/scenarios/promo_*.json): the game on its title screen against the
// local promotion server, started for each with the switches the scenario needs. The script checks
// what the game shows; this table adds what only the server and the trace can tell: how often each
// address was asked for, and where the wall laid out its posters and icons (the dumps' local
// positions, in the wall's units).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PromoServerProcess.h"
#include "support/ChildProcess.h"

namespace pc::test {
namespace {

namespace fs = std::filesystem;

struct Requests {
    const char* line;  // the server's log line for one request
    int count;
};

// An object's local position in the n-th dump the script writes (0 first).
struct Place {
    int dump;
    const char* path;
    float x, y;
};

struct PromoScenario {
    const char* script;
    std::vector<std::string> server;  // switches of the promotion server
    std::vector<std::string> game;    // switches of the game besides --promo-root
    std::vector<Requests> requests;
    std::vector<Place> places;
};

void PrintTo(const PromoScenario& s, std::ostream* os) { *os << s.script; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<nlohmann::json> Dumps(const fs::path& trace) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(ReadAll(trace));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record.contains("dump")) dumps.push_back(record["dump"]);
    }
    return dumps;
}

const char* const kPoster26 = "@AdPoster[m_AppID=26]";
const char* const kPoster22 = "@AdPoster[m_AppID=22]";
const char* const kPoster28 = "@AdPoster[m_AppID=28]";

const std::vector<PromoScenario>& Scenarios() {
    static const std::vector<PromoScenario> all = {
        // The fixed feed: the own app heads the poster list, so the second app is promoted; its
        // icon list of eight holds the own app, so seven icons, the seventh on the second row.
        {"promo_wall_taps",
         {"--wall", "wall_fixed.json"},
         {},
         {{"200 /ad2/AdConfig.json", 4}, {"200 /ad2/Texture/button_26_en.png", 4}, {"200 /ad2/Texture/icon_27.png", 2}},
         {{0, "@AdView._Down", 0, -707},  // below the view's 708: the grid of two rows fits in it
          {0, "@AdItem[m_AppID=21]", -310, -345},
          {0, "@AdItem[m_AppID=26]", 300, -345},
          {0, "@AdItem[m_AppID=27]", -310, -473},
          {0, kPoster26, 0, -145},
          {0, kPoster22, -570, -145},
          {0, kPoster28, 570, -145},
          {0, "@AdPoster[m_AppID=29]", -1140, -145}}},
        // On a wide screen the wall is 1024 wide and the view only 412 high, so the bottom marker
        // goes under the second row (-345 - 2 x 128 - 10, plus 1).
        {"promo_wall_taps",
         {"--wall", "wall_fixed.json"},
         {"--size", "2340x1080"},
         {{"200 /ad2/AdConfig.json", 4}},
         {{0, "@AdView._Down", 0, -610}, {0, "@AdItem[m_AppID=27]", -310, -473}}},
        // Fixed mode, PosterNum 3 and six posters, the own app first: one surplus poster goes.
        {"promo_wall_surplus", {"--wall", "wall_long_posters.json"}, {}, {}, {}},
        // Chinese captions and the Chinese button picture.
        {"promo_wall_chinese",
         {"--wall", "wall_fixed.json"},
         {"--lang", "zh-Hans"},
         {{"200 /ad2/Texture/button_26_cn.png", 1}, {"200 /ad2/Texture/button_26_en.png", 0}},
         {}},
        // Three posters at 0, -570 and +570: the automatic slide takes them 532 to the right and
        // the rightmost comes round to the left end; drags slide right and left.
        {"promo_carousel_three",
         {"--wall", "wall_three_posters.json"},
         {},
         {},
         {{0, kPoster26, 0, -145},
          {0, kPoster22, -570, -145},
          {0, kPoster28, 570, -145},
          {1, kPoster26, 532, -145},
          {1, kPoster22, -38, -145},
          {1, kPoster28, -570, -145},
          {2, kPoster26, -570, -145},
          {2, kPoster22, 494, -145},
          {2, kPoster28, -38, -145},
          {3, kPoster26, 494, -145},
          {3, kPoster22, -38, -145},
          {3, kPoster28, -570, -145}}},
        {"promo_carousel_two",
         {"--wall", "wall_two_posters.json"},
         {},
         {},
         {{0, kPoster26, 0, -145}, {0, kPoster22, -570, -145}}},
        // One icon's picture always fails, another always comes cut short.
        {"promo_pictures_fail",
         {"--wall", "wall_fixed.json", "--fail", "icon_21", "--truncate", "icon_22"},
         {},
         {{"500 /ad2/Texture/icon_21.png", 4},
          {"200 /ad2/Texture/icon_22.png (cut)", 4},
          {"200 /ad2/Texture/icon_23.png", 1}},
         {}},
        // The per-app lists hold four ids; MaxNum 3 takes the fixed list's first three (24, 27, 25).
        {"promo_panel_wobble",
         {"--top", "top_perapp_max3.json", "--fail", "round_27"},
         {},
         {{"200 /adtop/AdTopConfig.json", 1},
          {"500 /adtop/Texture/round_27.png", 4},
          {"200 /adtop/Texture/round_24.png", 1}},
         {}},
        {"promo_panel_hidden",
         {"--top", "top_perapp_max4.json"},
         {},
         {{"200 /adtop/AdTopConfig.json", 1}, {"200 /adtop/Texture/round_24.png", 0}},
         {}},
        {"promo_panel_hidden",
         {"--top", "top_perapp_max2.json"},
         {},
         {{"200 /adtop/AdTopConfig.json", 1}, {"200 /adtop/Texture/round_24.png", 0}},
         {}},
        // Random selection with PosterNum 3 chooses nothing: no button picture is asked for.
        {"promo_button_hidden", {"--wall", "wall_random_three.json"}, {}, {{"200 /ad2/AdConfig.json", 1}}, {}},
        // Ten random-poster candidates besides the own app and PosterNum 5.
        {"promo_wall_random", {}, {}, {{"200 /ad2/AdConfig.json", 1}}, {}},
        {"promo_apple_gate", {"--wall", "wall_fixed.json"}, {"--edition", "ApplePay"}, {}, {}},
        {"promo_offline", {}, {"--offline"}, {{"200 /ad2/AdConfig.json", 0}, {"200 /adtop/AdTopConfig.json", 0}}, {}},
    };
    return all;
}

class PromoScenarioTest : public ::testing::TestWithParam<PromoScenario> {};

TEST_P(PromoScenarioTest, Plays) {
    const PromoScenario& s = GetParam();
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path dir = fs::path(PC_BINARY_DIR) / "test-promo-scenarios" / name.substr(name.find('/') + 1);
    fs::remove_all(dir);
    fs::create_directories(dir);

    std::vector<std::string> serverArgs{"--root", PromoServerProcess::SampleRoot()};
    serverArgs.insert(serverArgs.end(), s.server.begin(), s.server.end());
    PromoServerProcess server(serverArgs);
    ASSERT_FALSE(server.Root().empty()) << server.Log();

    const fs::path script = fs::path(PC_SOURCE_DIR) / "tests/scenarios" / (std::string(s.script) + ".json");
    std::vector<std::string> args = ChildProcess::ScriptArgs(script, dir);
    args.insert(args.end(), {"--start", "title", "--seed", "4", "--promo-root", server.Root()});
    args.insert(args.end(), s.game.begin(), s.game.end());
    ASSERT_EQ(ChildProcess::Run(ChildProcess::GameExecutable(), args, dir / "out.txt"), 0)
        << ReadAll(dir / "out.txt") << "\nserver:\n"
        << server.Log();

    for (const Requests& r : s.requests) EXPECT_EQ(server.Count(r.line), r.count) << r.line << "\n" << server.Log();

    const std::vector<nlohmann::json> dumps = Dumps(dir / "trace.jsonl");
    for (const Place& p : s.places) {
        ASSERT_LT(std::size_t(p.dump), dumps.size()) << p.path;
        const nlohmann::json& object = dumps[std::size_t(p.dump)]["objects"].value(p.path, nlohmann::json());
        ASSERT_TRUE(object.is_object()) << "dump " << p.dump << " has no " << p.path;
        EXPECT_NEAR(object["localPosition"][0].get<float>(), p.x, 0.01) << "dump " << p.dump << " " << p.path;
        EXPECT_NEAR(object["localPosition"][1].get<float>(), p.y, 0.01) << "dump " << p.dump << " " << p.path;
    }
}

std::string CaseName(const ::testing::TestParamInfo<PromoScenario>& info) {
    std::string name = info.param.script;
    for (std::size_t i = 1; i < info.param.server.size(); i += 2) {
        std::string file = info.param.server[i];
        if (info.param.server[i - 1] == "--top") name += "_" + file.substr(0, file.find('.'));
    }
    for (const std::string& option : info.param.game)
        if (option == "--size") name += "_wide";
    return name;
}

INSTANTIATE_TEST_SUITE_P(AgainstTheLocalServer, PromoScenarioTest, ::testing::ValuesIn(Scenarios()), CaseName);

}  // namespace
}  // namespace pc::test
