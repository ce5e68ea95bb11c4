/*
 * Tests the content cooker and the content validator on small JSON files written for each case.
 * Src writes source fragments under src/, the cooker merges them into one document or throws
 * DocumentError, and Write stores the result under out/, laid out like a content folder. The
 * validator then reads out/ and collects its problems as text, which Mentions searches. One
 * further test runs the validator over the game's real cooked content.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ContentCooker.h"
#include "ContentValidator.h"
#include "platform/scene/DocumentError.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

class ContentToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test has a folder named after itself, so tests do not disturb one another. It is
        // emptied here and not after the test, which leaves the last run's files on disk to look
        // at.
        m_Dir = fs::path(PC_BINARY_DIR) / "test-content-tools" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "src");
        fs::create_directories(m_Dir / "out/streaming");
        fs::create_directories(m_Dir / "out/build");
        fs::create_directories(m_Dir / "out/resources/Audios");
    }
    // Writes a fragment and returns its path for the cooker. A second call with the same name
    // replaces the file; subfolders in the name must already exist.
    std::string Src(const std::string& name, const std::string& text) {
        fs::path p = m_Dir / "src" / name;
        std::ofstream(p) << text;
        return p.string();
    }
    // Matches part of a message, so a test can check the wording it cares about without repeating
    // whole paths.
    bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    }
    fs::path m_Dir;
};

TEST_F(ContentToolsTest, SceneFragmentsMergeInOrderAndDuplicatesAreRefused) {
    auto a = Src("10_a.json", R"({"objects": [{"name": "A"}], "clips": {"walk": {}}})");
    auto b = Src("20_b.json", R"({"objects": [{"name": "B"}], "controllers": {"dog": {}}})");
    // Objects are appended in the order of the paths given, so B lands at index 1, while named
    // sections such as "clips" are merged by key.
    auto j = ContentCooker::CookScene("stable", {a, b});
    EXPECT_EQ(j["scene"], "stable");
    ASSERT_EQ(j["objects"].size(), 2u);
    EXPECT_EQ(j["objects"][1]["name"], "B");
    EXPECT_TRUE(j["clips"].contains("walk"));
    // "walk" is already defined by the first fragment. The merge throws and lets neither
    // definition win.
    auto c = Src("30_c.json", R"({"clips": {"walk": {}}})");
    EXPECT_THROW(ContentCooker::CookScene("stable", {a, c}), DocumentError);
    // A misspelt key has to fail loudly, or its objects would silently be missing from the scene.
    // The message is checked as well, because it must name both the file and the key.
    auto typo = Src("40_d.json", R"({"objetcs": []})");
    try {
        ContentCooker::CookScene("stable", {typo});
        FAIL();
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("40_d.json: unknown top-level key \"objetcs\""), std::string::npos);
    }
}

// A fragment that names shared fragments cooks as if they stood in its place; what is wrong with
// an include is named with the file that holds it.
TEST_F(ContentToolsTest, SharedFragmentsAreMergedWhereTheyAreIncluded) {
    // Shared fragments live in _shared, beside the scene's own folder, and are included by file
    // name without the extension.
    fs::create_directories(m_Dir / "src/_shared");
    fs::create_directories(m_Dir / "src/stable");
    auto home = Src("_shared/home.json", R"({"objects": [{"name": "UI Root"}], "clips": {"pulse": {}}})");
    auto badge = Src("_shared/badge.json", R"({"objects": [{"name": "Badge"}]})");
    auto room = Src("stable/10_room.json", R"({"objects": [{"name": "Room"}]})");
    auto include = Src("stable/40_home.json", R"({"include": "home"})");
    auto both = Src("stable/50_both.json", R"({"include": ["badge", "home"], "objects": [{"name": "Own"}]})");

    // The whole documents are compared: including "home" must give exactly what listing home.json
    // in that position gives.
    EXPECT_EQ(ContentCooker::CookScene("stable", {room, include}), ContentCooker::CookScene("stable", {room, home}));
    auto j = ContentCooker::CookScene("stable", {both});
    // The order is badge, home, then the fragment's own object, following the include list and not
    // the order of keys in the file.
    ASSERT_EQ(j["objects"].size(), 3u);
    EXPECT_EQ(j["objects"][0]["name"], "Badge");
    EXPECT_EQ(j["objects"][1]["name"], "UI Root");
    EXPECT_EQ(j["objects"][2]["name"], "Own") << "the fragment's own objects follow what it includes";
    EXPECT_TRUE(j["clips"].contains("pulse"));

    // Each row pairs a faulty fragment with part of the expected message. The second names a file
    // that exists, which shows that a path is refused for its form. The last includes "home"
    // twice, so the clip "pulse" collides with itself.
    const struct {
        const char* fragment;
        const char* error;
    } bad[] = {
        {R"({"include": "hme"})", "60_bad.json: includes \"hme\", but there is no "},
        {R"({"include": "../stable/10_room"})", "60_bad.json: \"include\" takes the name of a shared fragment"},
        {R"({"include": 3})", "60_bad.json: \"include\" takes the name of a shared fragment"},
        {R"({"include": ["home", "home"]})", "clips \"pulse\" is defined twice"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.fragment);
        // The same file is rewritten for each row, which is why the messages above can all name
        // 60_bad.json.
        auto file = Src("stable/60_bad.json", c.fragment);
        try {
            ContentCooker::CookScene("stable", {file});
            ADD_FAILURE() << "cooked";
        } catch (const DocumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // Includes go one level deep. The fault lies in the shared file, so the message names that
    // file first and then the one that included it.
    Src("_shared/nested.json", R"({"include": "home"})");
    try {
        ContentCooker::CookScene("stable", {Src("stable/70_nested.json", R"({"include": "nested"})")});
        ADD_FAILURE() << "cooked";
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("nested.json (included by "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot include another"), std::string::npos) << e.what();
    }
}

// The asset is stored under the name passed to the cooker. The source must hold a single "object";
// one with "objects", as a scene has, is refused.
TEST_F(ContentToolsTest, TemplatesBecomeBundlesWithOneAsset) {
    auto t = Src("dogpee.json", R"({"object": {"name": "dogpee"}})");
    auto j = ContentCooker::CookTemplate("dogpee", t);
    EXPECT_EQ(j["assets"]["dogpee"]["name"], "dogpee");
    EXPECT_THROW(ContentCooker::CookTemplate("x", Src("x.json", R"({"objects": []})")), DocumentError);
}

TEST_F(ContentToolsTest, ValidatorListsBadDocumentsAndMissingReferencedContent) {
    // The cooker lets an unknown component type through, so it is the validator that has to catch
    // it.
    ContentCooker::Write(ContentCooker::CookScene("stable", {Src("s.json", R"({"objects": [
        {"name": "Dog", "components": [{"type": "NoSuchComponent"}]},
        {"name": "Shield", "components": [{"type": "DunPai", "m_AnimName": "SpinShield"}]}]})")}),
                         (m_Dir / "out/streaming/stable.unity3d").string());
    // Written without CookScene, to place a clip in a built-in scene. The event's argument names a
    // sound, and the Audios folder is empty.
    ContentCooker::Write(nlohmann::json::parse(R"({"objects": [], "clips": {"bark": {"events": [
        {"time": 0.1, "method": "AE_PlayAudio", "arg": "dog_woof"}]}}})"),
                         (m_Dir / "out/build/Splash.json").string());
    // JSON cut off in the middle, written directly to the file. The validator must report it and
    // still check the other documents.
    std::ofstream(m_Dir / "out/streaming/broken.unity3d") << "{\"scene\": ";
    ContentValidator v((m_Dir / "out").string());
    v.Run();
    const auto& p = v.Problems();
    // The object is given by its path in the scene, so its author can find it.
    EXPECT_TRUE(Mentions(p, "stable.unity3d: /Dog: unknown component type \"NoSuchComponent\""));
    EXPECT_TRUE(Mentions(p, "broken.unity3d"));
    EXPECT_TRUE(Mentions(p, "missing sound \"dog_woof\" played by"));
    // The component says "SpinShield", but the lookup uses "spinshield", and that is the name
    // reported.
    EXPECT_TRUE(Mentions(p, "missing template \"spinshield\" named by")) << "loaded in lower case";
}

TEST_F(ContentToolsTest, AGoodDocumentRaisesNoProblemOfItsOwn) {
    ContentCooker::Write(ContentCooker::CookScene("stable", {Src("s.json", R"({"objects": [{"name": "Dog"}]})")}),
                         (m_Dir / "out/streaming/stable.unity3d").string());
    ContentValidator v((m_Dir / "out").string());
    v.Run();
    // Only the names the code relies on are missing from this tiny folder, each named.
    for (const auto& p : v.Problems()) EXPECT_EQ(p.rfind("missing ", 0), 0u) << p;
    // With the colon this matches a problem found in the document itself, as in "stable.unity3d:
    // /Dog: ...".
    EXPECT_FALSE(Mentions(v.Problems(), "stable.unity3d:"));
    // One example of each kind of name that must exist: state, sound, template, tag and scene.
    EXPECT_TRUE(Mentions(v.Problems(), "missing animation state \"Idle\""));
    EXPECT_TRUE(Mentions(v.Problems(), "missing sound \"stage_loop\""));
    EXPECT_TRUE(Mentions(v.Problems(), "missing template \"dogpee\""));
    EXPECT_TRUE(Mentions(v.Problems(), "missing tag \"Prince\""));
    EXPECT_TRUE(Mentions(v.Problems(), "missing scene \"select\""));
}

// Needs the build's content to be cooked already. Each problem becomes a failure of its own, so
// one run lists them all.
TEST_F(ContentToolsTest, TheGamesCookedContentPasses) {
    ContentValidator v(PC_CONTENT_DIR);
    v.Run();
    for (const auto& p : v.Problems()) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

// A shape Box2D cannot take aborts the game once its body wakes; the checker refuses it in
// cooked content, naming the document, the object and the field.
TEST_F(ContentToolsTest, ValidatorRefusesCollidersWithNoAreaOrAbsurdSize) {
    // Three bad shapes and one good one. Trough's 2 by 1 box is flattened to 2 by 0 by its scale,
    // Ball's radius of 1e20 is far past the limit of 10000, and Rope's three points lie on one
    // line and enclose nothing. Dog's 1 by 1 box is the control.
    ContentCooker::Write(ContentCooker::CookScene("stable", {Src("s.json", R"({"objects": [
        {"name": "Stable", "children": [
            {"name": "Trough", "scale": [1, 0, 1], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [2, 1]}]},
            {"name": "Ball", "components": [{"type": "CircleCollider2D", "radius": 1e20}]},
            {"name": "Rope", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [2, 2]]}]},
            {"name": "Dog", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]}]}]})")}),
                         (m_Dir / "out/streaming/stable.unity3d").string());
    ContentValidator v((m_Dir / "out").string());
    v.Run();
    const auto& p = v.Problems();
    const std::string file = (m_Dir / "out/streaming/stable.unity3d").string();
    // The box's own size has an area of 2, so this passes only if the validator applies the
    // object's scale.
    EXPECT_TRUE(Mentions(p, file + ": /Stable/Trough: BoxCollider2D has no area (its size"));
    EXPECT_TRUE(Mentions(p, file + ": /Stable/Ball: CircleCollider2D reaches beyond 10000 units (its radius"));
    EXPECT_TRUE(Mentions(p, file + ": /Stable/Rope: PolygonCollider2D has no area (its points"));
    // The good collider must not be reported, or the check would refuse ordinary content too.
    EXPECT_FALSE(Mentions(p, "/Stable/Dog"));
}

}  // namespace
}  // namespace pc
