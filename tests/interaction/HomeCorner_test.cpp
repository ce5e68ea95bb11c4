// The home button of the real scenes, played by the game's executable at the screen shapes a
// child meets: it is whole on the screen in every one, and very wide phones (rounded corners, a
// notch) get it further in from the edge than tablets do.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TestFiles.h"

namespace pc::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHome = "/UI Root/HomeCorner/Home";
constexpr float kUiHeight = 768;   // the interface's height in its own units, whatever the screen
constexpr float kButtonHalf = 60;  // the button's half size in those units (its 120 x 120 collider)

struct Size {
    int width, height;
};

// Where the home button's centre stands from the screen's left and top edges, in interface units.
struct Inset {
    float left, top;
};

Inset HomeInset(const std::string& scene, Size size) {
    const std::string name = scene + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
    const fs::path dir = fs::path(PC_BINARY_DIR) / "test-home-corner" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const nlohmann::json script = nlohmann::json::array({
        {{"until", {{"scene", scene}}}, {"timeout", 20}},
        {{"until", {{"fade", "clear"}}}, {"timeout", 5}},
        {{"wait", 1.5}},
        {{"dump", {"/UI Root", kHome}}},
    });
    WriteFile(dir / "script.json", script.dump());
    std::vector<std::string> args = ChildProcess::ScriptArgs(dir / "script.json", dir);
    args.insert(args.end(),
                {"--start", scene, "--size", std::to_string(size.width) + "x" + std::to_string(size.height)});
    EXPECT_EQ(ChildProcess::Run(ChildProcess::GameExecutable(), args, dir / "out.txt"), 0) << ReadFile(dir / "out.txt");
    std::istringstream lines(ReadFile(dir / "trace.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object() || !record.contains("dump")) continue;
        const nlohmann::json& objects = record["dump"]["objects"];
        const nlohmann::json& root = objects.value("/UI Root", nlohmann::json());
        const nlohmann::json& home = objects.value(kHome, nlohmann::json());
        if (!root.is_object() || !home.is_object()) break;
        // The UI camera shows one world unit from the middle to the top edge; the root scales its
        // units to that.
        const float unitsPerWorld = kUiHeight / 2;
        const float halfWidth = kUiHeight / 2 * float(size.width) / float(size.height);
        const float x = (home["position"][0].get<float>() - root["position"][0].get<float>()) * unitsPerWorld;
        const float y = (home["position"][1].get<float>() - root["position"][1].get<float>()) * unitsPerWorld;
        return {x + halfWidth, kUiHeight / 2 - y};
    }
    ADD_FAILURE() << name << ": no dump of " << kHome << " in the trace\n" << ReadFile(dir / "out.txt");
    return {0, 0};
}

TEST(HomeCorner, IsWholeOnEveryScreenAndFurtherInOnVeryWidePhones) {
    for (const char* scene : {"stable", "hunting"}) {
        SCOPED_TRACE(scene);
        const Inset tablet = HomeInset(scene, {1024, 768});
        const Inset tablet43 = HomeInset(scene, {1440, 1080});
        const Inset phone = HomeInset(scene, {2340, 1080});
        for (const Inset& at : {tablet, tablet43, phone}) {
            EXPECT_GE(at.left, kButtonHalf) << "cut by the left edge";
            EXPECT_GE(at.top, kButtonHalf) << "cut by the top edge";
        }
        EXPECT_NEAR(tablet.left, tablet43.left, 0.5) << "one 4:3 shape, one place";
        // Moved 50 units in from its usual place, the corner's own 75.
        EXPECT_NEAR(tablet.left, 75, 0.5);
        EXPECT_NEAR(phone.left, 125, 0.5);
        EXPECT_NEAR(phone.top, tablet.top, 0.5);
    }
}

}  // namespace
}  // namespace pc::test
