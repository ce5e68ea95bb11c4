/*
 * Exercises the path from JSON text to live scene objects, and the errors along it. Text is parsed
 * into a document, its objects section is built into roots with fields set and references
 * resolved, and the roots go into a scene or are stamped out from a bundle's template. A table of
 * broken documents checks that the error names the place. Later tests load scenes from a folder
 * and from bundles, then check the nesting, format and size limits.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/AssetBundle.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Trace.h"
#include "support/EngineFixture.h"

namespace pc {

// Sleepy is 4 and not 2, so a reader that took a name's position in the list for its value would
// be caught.
enum class Mood { Calm = 0, Happy = 1, Sleepy = 4 };
// Pairs the values with their names in documents and dumps. It has to stand before the
// registration below, which needs it for m_Mood.
template <>
struct EnumNames<Mood> {
    static constexpr std::pair<Mood, const char*> items[] = {
        {Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Sleepy, "Sleepy"}};
};

class Everything : public Component {
    PC_COMPONENT(Everything, Component)
public:
    bool m_Flag = false;
    int m_Count = 0;
    float m_Speed = 0;
    std::string m_Text;
    Mood m_Mood = Mood::Calm;
    Vector2 m_Size;
    Vector3 m_Offset;
    Color m_Tint;
    Ref<GameObject> m_Target;
    Ref<Everything> m_Peer;
    std::vector<Ref<GameObject>> m_Points;
    std::vector<float> m_Weights;
};
// The string is the key a document uses; an unregistered key is refused, as the unknown_field case
// shows. A field added here changes the count of 13 checked below.
PC_REGISTER(Everything) {
    r.Field("m_Flag", &Everything::m_Flag)
        .Field("m_Count", &Everything::m_Count)
        .Field("m_Speed", &Everything::m_Speed)
        .Field("m_Text", &Everything::m_Text)
        .Field("m_Mood", &Everything::m_Mood)
        .Field("m_Size", &Everything::m_Size)
        .Field("m_Offset", &Everything::m_Offset)
        .Field("m_Tint", &Everything::m_Tint)
        .Field("m_Target", &Everything::m_Target)
        .Field("m_Peer", &Everything::m_Peer)
        .Field("m_Points", &Everything::m_Points)
        .Field("m_Weights", &Everything::m_Weights);
}

class MoreThanEverything : public Everything {
    PC_COMPONENT(MoreThanEverything, Everything)
public:
    int m_Extra = 0;
};
PC_REGISTER(MoreThanEverything) { r.Field("m_Extra", &MoreThanEverything::m_Extra); }

namespace {

// m_Peer and m_Points name /Other, which comes later in the text, so references cannot be resolved
// while the objects are still being read in order. Root's scale of -1 mirrors its child in x.
const char* kGood = R"({
  "objects": [
    {"name": "Root", "tag": "Prop", "layer": "Shake", "position": [1, 2], "scale": [-1, 1, 1],
     "components": [{"type": "MoreThanEverything", "m_Flag": true, "m_Count": 3, "m_Speed": 2.5,
       "m_Text": "hi", "m_Mood": "Sleepy", "m_Size": [1, 2], "m_Offset": [0, 1, 2], "m_Tint": [1, 0, 0, 0.5],
       "m_Target": "/Root/Child", "m_Peer": "/Other", "m_Points": ["/Root", "/Other"], "m_Weights": [0.5, 1],
       "m_Extra": 7}],
     "children": [{"name": "Child", "active": false, "position": [1, 0]}]},
    {"name": "Other", "components": [{"type": "Everything"}]}
  ]})";

class DocumentsTest : public test::EngineFixture {};

TEST_F(DocumentsTest, FillsEveryFieldTypeAndResolvesReferences) {
    auto doc = Document::Parse(kGood, "good.unity3d");
    auto roots = Instantiator::Build(doc, doc->Section("objects"));
    ASSERT_EQ(roots.size(), 2u);
    GameObject* root = World::Get().Active().AddRoot(std::move(roots[0]));
    GameObject* other = World::Get().Active().AddRoot(std::move(roots[1]));
    auto* e = root->GetComponent<MoreThanEverything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->m_Flag);
    EXPECT_EQ(e->m_Count, 3);
    EXPECT_FLOAT_EQ(e->m_Speed, 2.5f);
    EXPECT_EQ(e->m_Text, "hi");
    EXPECT_EQ(e->m_Mood, Mood::Sleepy);
    EXPECT_EQ(e->m_Size, Vector2(1, 2));
    EXPECT_EQ(e->m_Offset, Vector3(0, 1, 2));
    EXPECT_EQ(e->m_Tint, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(e->m_Target.Get(), root->FindChild("Child"));
    // The path names an object, but the field wants a component, so the reference lands on the
    // Everything found on that object.
    EXPECT_EQ(e->m_Peer.Get(), other->GetComponent<Everything>());
    ASSERT_EQ(e->m_Points.size(), 2u);
    EXPECT_EQ(e->m_Points[1].Get(), other);
    EXPECT_EQ(e->m_Extra, 7);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(root->Tag(), "Prop");
    EXPECT_FALSE(root->FindChild("Child")->ActiveSelf());
    // World x is the parent's 1 plus the local 1 times the scale of -1, which is 0.
    EXPECT_FLOAT_EQ(root->FindChild("Child")->Position().x, 0.0f);  // mirrored parent

    // A base class name finds the subclass, and the dump shows base and own fields by name.
    Component* byBase = root->GetComponent(Everything::StaticClass());
    EXPECT_EQ(byBase, e);
    EXPECT_EQ(e->Class().FindField("m_Mood")->write(*e), "Sleepy");
    EXPECT_EQ(e->Class().FindField("m_Target")->write(*e), "/Root/Child");
    // Twelve fields come from the base and one is its own.
    EXPECT_EQ(e->Class().AllFields().size(), 13u);
}

// The name becomes the test's suffix, and mustMention is a part the error message has to contain.
// The text is a std::string so that it can hold a zero byte.
struct BadCase {
    const char* name;
    std::string text;
    std::string mustMention;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Puts a field, given as key and value text, into a component on a nested object, so a message has
// to give the whole path /Root/Dog and not just Dog.
std::string WithField(const std::string& field) {
    return R"({"objects": [{"name": "Root", "children": [{"name": "Dog", "components": [{"type": "Everything", )" +
           field + "}]}]}]}";
}

class BadDocumentTest : public DocumentsTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDocumentTest, NamesFileObjectAndFieldAndLeavesNothingBehind) {
    const BadCase& c = GetParam();
    // Compared again after the try block, when the document and a half-built tree must have been
    // released. A leftover object would show up as a higher count.
    std::size_t before = Object::LiveCount();
    try {
        auto doc = Document::Parse(c.text, "bad.unity3d");
        Instantiator::Build(doc, doc->Section("objects"));
        FAIL() << "no error";
    } catch (const DocumentError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("bad.unity3d"), std::string::npos) << what;
        EXPECT_NE(what.find(c.mustMention), std::string::npos) << what;
    }
    EXPECT_EQ(Object::LiveCount(), before);
}

// 1e300 fits a double but not a float, whose largest value is about 3.4e38; 1e999 does not fit a
// double either. In ref_without_component /Root exists but has no Everything. nul_byte passes its
// length, since a plain C string would end at the zero byte and leave a valid document. Row names
// become test names, so they must be unique and use letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDocumentTest,
    ::testing::Values(
        BadCase{"wrong_type", WithField(R"("m_Count": "three")"), "/Root/Dog: Everything.m_Count: expected an integer"},
        BadCase{"float_for_int", WithField(R"("m_Count": 1.5)"), "m_Count"},
        BadCase{"huge_number", WithField(R"("m_Speed": 1e999)"), "bad.unity3d"},
        BadCase{"too_big_for_float", WithField(R"("m_Speed": 1e300)"), "m_Speed: number out of range"},
        BadCase{"int_overflow", WithField(R"("m_Count": 99999999999)"), "m_Count: integer out of range"},
        BadCase{"unknown_field", WithField(R"("m_Cuont": 1)"), "unknown field \"m_Cuont\""},
        BadCase{"unknown_enum", WithField(R"("m_Mood": "Grumpy")"), "m_Mood: unknown value \"Grumpy\""},
        BadCase{"bad_vector", WithField(R"("m_Offset": [1])"), "m_Offset"},
        BadCase{"dangling_ref", WithField(R"("m_Target": "/Root/Cat")"),
                "/Root/Dog: Everything.m_Target: reference \"/Root/Cat\""},
        BadCase{"ref_without_component", WithField(R"("m_Peer": "/Root")"), "m_Peer"},
        BadCase{"unknown_type", R"({"objects": [{"name": "A", "components": [{"type": "Unicorn"}]}]})",
                "/A: unknown component type \"Unicorn\""},
        BadCase{"unknown_key", R"({"objects": [{"name": "A", "colour": 1}]})", "/A: unknown key \"colour\""},
        BadCase{"no_name", R"({"objects": [{"tag": "x"}]})", "name"},
        BadCase{"bad_layer", R"({"objects": [{"name": "A", "layer": 99}]})", "layer"},
        BadCase{"syntax", R"({"objects": [)", "parse error"},
        BadCase{"nul_byte", std::string("{\"objects\": [] }\0 trailing", 27), "NUL"},
        BadCase{"too_deep", std::string(200, '[') + std::string(200, ']'), "nested deeper"},
        BadCase{"not_an_object", "[1, 2]", "must be a JSON object"}),
    [](const auto& row) { return std::string(row.param.name); });

class ScenesTest : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        // ctest runs each case in its own process, at the same time: one folder per case.
        m_Dir = std::string(PC_BINARY_DIR) + "/test-content-scenes/" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder has to exist before Write, because an output stream creates the file but no
        // folders.
        std::filesystem::create_directories(m_Dir + "/build");
        ContentPaths::SetRoot(m_Dir);
        Write("build/Loading.json", R"({"objects": [{"name": "LoadingRoot"}]})");
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(m_Dir + "/" + rel) << text; }
    std::string m_Dir;
};

TEST_F(ScenesTest, AsyncLoadCompletesOnALaterFrameAndNotifiesListeners) {
    std::vector<std::string> loaded;
    int id = SceneManager::Get().AddLoadedListener([&](const std::string& n) { loaded.push_back(n); });
    auto op = SceneManager::Get().LoadSceneAsync("Loading");
    EXPECT_FALSE(op->IsDone());
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Succeeded());
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), "Loading");
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading"}));
    // The callback refers to the local vector, so it must be gone before that vector is.
    SceneManager::Get().RemoveLoadedListener(id);
}

TEST_F(ScenesTest, SceneFromABundleAndABadSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(SceneManager::Get().LoadSceneNow("Loading"));
    // The content folder has no file for stable; LoadSceneNow finds the scene in the bundle made
    // here.
    auto good = AssetBundle::FromBytes(R"({"scene": "stable", "objects": [{"name": "Barn"}],
        "assets": {"dogpee": {"name": "dogpee", "position": [3, 0]}}})",
                                       "stable.unity3d");
    ASSERT_TRUE(good);
    ASSERT_TRUE(SceneManager::Get().LoadSceneNow("stable"));
    EXPECT_NE(GameObject::Find("Barn"), nullptr);
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);

    auto bad = AssetBundle::FromBytes(
        R"({"scene": "kitchenexp", "objects": [{"name": "Pot", "components": [{"type": "Nope"}]}]})",
        "kitchenexp.unity3d");
    // The bundle itself is accepted: component types are checked when the scene's objects are
    // built, not when the bundle is read.
    ASSERT_TRUE(bad);
    EXPECT_FALSE(SceneManager::Get().LoadSceneNow("kitchenexp"));
    // The failed build must leave the old scene untouched, both its name and its objects.
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), "stable");
    EXPECT_NE(GameObject::Find("Barn"), nullptr);
    EXPECT_TRUE(LogContains("kitchenexp.unity3d: /Pot: unknown component type"));
    EXPECT_FALSE(SceneManager::Get().LoadSceneNow("armour"));
    bad->Unload(false);
    good->Unload(false);
}

TEST_F(ScenesTest, TemplatesKeepTheirStoredPlacementAndUnloadWithObjects) {
    auto bundle =
        AssetBundle::FromBytes(R"({"assets": {"dogpee": {"name": "dogpee", "position": [3, 1]}}})", "dogpee.unity3d");
    ASSERT_TRUE(bundle);
    auto prefab = bundle->LoadAsset("dogpee");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
    GameObject* parent = GameObject::Create("parent");
    parent->SetPosition({10, 0, 0});
    GameObject* made = prefab->Instantiate(parent);
    ASSERT_NE(made, nullptr);
    // The stored position is local: under a parent at x = 10 the copy ends up at 3 + 10 = 13.
    EXPECT_EQ(made->LocalPosition(), Vector3(3, 1, 0));
    EXPECT_EQ(made->Position(), Vector3(13, 1, 0));
    GameObject* kept = prefab->Instantiate();
    // Taken before the unload, since a Ref turns false when its object is destroyed, while the raw
    // pointers would be left dangling.
    Ref<GameObject> madeRef(made), keptRef(kept);
    // With true, the objects made from the template are destroyed too, under a parent or not.
    bundle->Unload(true);
    EXPECT_FALSE(madeRef);
    EXPECT_FALSE(keptRef);
    EXPECT_FALSE(bundle->HasAsset("dogpee"));
}

TEST_F(ScenesTest, SceneChangeTraceAndSynchronousLoadAtEndOfFrame) {
    SceneManager::Get().LoadScene("Loading");
    // The request waits for the frame to run, so the scene does not change under the caller.
    EXPECT_NE(SceneManager::Get().ActiveSceneName(), "Loading");
    Frames(1);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), "Loading");
    bool seen = false;
    for (const auto& e : Trace::Get().Events())
        if (e["event"] == "scene" && e["name"] == "Loading") seen = true;
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

// Nesting is counted while the text is read: 64 levels are fine, the 65th is refused, and a long
// flat array of objects (which the old counting rescanned after every element) parses whole.
TEST(DocumentDepthTest, SixtyFourLevelsAreReadAndTheNextIsRefused) {
    auto nested = [](int levels) {
        return std::string(std::size_t(levels), '[') + std::string(std::size_t(levels), ']');
    };
    EXPECT_NO_THROW(Document::ParseJson(nested(64), "ok.json"));
    try {
        Document::ParseJson(nested(65), "deep.json");
        FAIL() << "65 levels were read";
    } catch (const DocumentError& e) {
        EXPECT_EQ(std::string(e.what()), "deep.json: nested deeper than 64 levels");
    }
    std::string many = "[";
    // An element opens three brackets inside the outer one, so the depth peaks at 4. A counter
    // that was not lowered on closing would reach 64 after 21 elements and fail on the 22nd.
    for (int i = 0; i < 20000; ++i) many += std::string(i ? "," : "") + R"({"a": [1, {"b": 2}]})";
    many += "]";
    const nlohmann::json j = Document::ParseJson(many, "many.json");
    ASSERT_EQ(j.size(), 20000u);
    EXPECT_EQ(j[19999]["a"][1]["b"], 2);
    EXPECT_THROW(Document::ParseJson("[1] [2]", "two.json"), DocumentError) << "trailing text";
}

class BundleLimitsTest : public test::EngineFixture {};

// FromBytes reports a refused bundle by returning null and logging, not by throwing. A missing
// format is accepted like 1, while the text "1" is refused because the format has to be a JSON
// number.
TEST_F(BundleLimitsTest, AnUnknownFormatIsRefusedNamingTheNumber) {
    EXPECT_NE(AssetBundle::FromBytes(R"({"format": 1, "assets": {}})", "one.unity3d"), nullptr);
    EXPECT_NE(AssetBundle::FromBytes(R"({"assets": {}})", "unmarked.unity3d"), nullptr);
    EXPECT_EQ(AssetBundle::FromBytes(R"({"format": 2, "assets": {}})", "two.unity3d"), nullptr);
    EXPECT_TRUE(LogContains("two.unity3d: bundle format 2 is not known"));
    EXPECT_EQ(AssetBundle::FromBytes(R"({"format": "1", "assets": {}})", "text.unity3d"), nullptr);
    EXPECT_TRUE(LogContains("text.unity3d: bundle format \"1\" is not known"));
}

// --start reads its bundle from disk as the loader's download does: the same limit for both.
TEST_F(BundleLimitsTest, AFileOverTheLoadersLimitIsRefusedFromDiskToo) {
    const std::string dir = std::string(PC_BINARY_DIR) + "/test-bundle-limits";
    std::filesystem::create_directories(dir);
    const std::string big = dir + "/big.unity3d";
    // The test above accepts this same text in memory, so the refusal below has to come from the
    // size.
    std::ofstream(big) << R"({"format": 1, "assets": {}})";
    // 32 << 20 is 33554432, the figure in the log message, so the file is one byte over the limit.
    std::filesystem::resize_file(big, (std::uintmax_t(32) << 20) + 1);  // sparse, and spaces would parse
    EXPECT_EQ(AssetBundle::FromFile(big), nullptr);
    EXPECT_TRUE(LogContains("big.unity3d is larger than 33554432 bytes"));
}

}  // namespace
}  // namespace pc
