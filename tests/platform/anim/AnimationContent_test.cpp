/*
 * Tests how animation content is checked, looked up and bound to properties. Malformed clips and
 * controllers go through AnimationLibrary::Check, which returns a list of messages, while building
 * an object with an unknown controller throws instead. The remaining tests build objects and look
 * at the Animator to see which document a controller or clip came from and what a curve applied.
 * The library and the property bindings outlive a single test, so what a test puts there has to be
 * taken out again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationBinding.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/World.h"

namespace pc {
namespace {

class AnimationContentTest : public test::AnimFixture {
protected:
    // The library is a singleton, so a shared document or controller from one test would otherwise
    // be found by the next.
    void TearDown() override {
        AnimationLibrary::Get().Clear();
        AnimFixture::TearDown();
    }
    // Builds an object with nothing but an Animator. The controller is looked up starting from the
    // given document, which is why the document is a parameter here rather than the fixture's own.
    GameObject* Make(const std::shared_ptr<const Document>& doc, const std::string& controller,
                     const std::string& name = "Thing") {
        nlohmann::json object = {{"name", name}, {"components", {{{"type", "Animator"}, {"controller", controller}}}}};
        return World::Get().Active().AddRoot(Instantiator::BuildOne(doc, object));
    }
};

// A baseline for the other animator tests: if the shared document had an error, their failures
// would say little about the animator.
TEST_F(AnimationContentTest, TheSharedFixtureDocumentIsClean) { EXPECT_TRUE(AnimationLibrary::Check(m_Doc).empty()); }

TEST_F(AnimationContentTest, BadClipsAndControllersAreReportedWithTheirPlace) {
    struct Case {
        // The inside of a JSON object without its outer braces, which the loop adds, so a case
        // lists only the sections it needs.
        const char* sections;
        // A fragment of one message. The fragments that include a place, such as a state or a
        // curve index, also pin down where the error is reported.
        const char* expected;
    };
    // Most cases carry one mistake and are otherwise complete, so the expected message is not
    // hidden by another. Some have a second one, such as the duplicate parameter "P", whose state
    // also names an undeclared clip; the loop therefore accepts further messages beside the
    // expected one.
    const Case cases[] = {
        {R"("controllers": {"c": {"states": [{"name": "A", "clip": "nope"}]}})",
         R"(controller "c": state "A": clip: unknown clip "nope")"},
        {R"("controllers": {"c": {"states": []}})", "needs at least one state"},
        {R"("controllers": {"c": {"states": [{"name": "A"}]}})", "either \"clip\" or \"variants\""},
        {R"("clips": {"k": {}}, "controllers": {"c": {"states": [{"name": "A", "clip": "k"}, {"name": "A", "clip": "k"}]}})",
         "declared twice"},
        {R"("clips": {"k": {}}, "controllers": {"c": {"default": "B", "states": [{"name": "A", "clip": "k"}]}})",
         R"(default: unknown state "B")"},
        {R"("clips": {"k": {}}, "controllers": {"c": {"states": [{"name": "A", "clip": "k"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Run", "mode": "If"}]}]}})",
         R"(unknown parameter "Run")"},
        {R"("clips": {"k": {}}, "controllers": {"c": {"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A", "clip": "k"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "N", "mode": "If"}]}]}})",
         "a number is tested with"},
        {R"("clips": {"k": {}}, "controllers": {"c": {"parameters": [{"name": "N", "type": "float"}], "states": [{"name": "A", "clip": "k"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "N", "mode": "Greater"}]}]}})",
         "needs a \"threshold\""},
        {R"("clips": {"k": {}}, "controllers": {"c": {"states": [{"name": "A", "clip": "k"}],
            "transitions": [{"from": "Any State", "to": "A"}]}})",
         "needs conditions or an exit time"},
        {R"("clips": {"k": {}}, "controllers": {"c": {"states": [{"name": "A", "clip": "k"}],
            "transitions": [{"from": "Nowhere", "to": "A", "exitTime": 1}]}})",
         R"(from: unknown state "Nowhere")"},
        {R"("clips": {"k": {}}, "controllers": {"c": {"parameters": [{"name": "T", "type": "trigger"}],
            "states": [{"name": "A", "variants": {"parameter": "T", "clips": [[0, "k"]]}}]}})",
         "a trigger cannot choose"},
        {R"("controllers": {"c": {"parameters": [{"name": "P", "type": "bool"}, {"name": "P", "type": "int"}], "states": [{"name": "A", "clip": "k"}]}})",
         R"(parameter "P" is declared twice)"},
        {R"("controllers": {"c": {"parameters": [{"name": "P", "type": "string"}], "states": []}})",
         "type must be bool, int, float or trigger"},
        {R"("clips": {"k": {"lenght": 1}})", R"(clip "k": unknown key "lenght")"},
        {R"("clips": {"k": {"length": 1, "events": [{"time": 2, "method": "M"}]}})",
         "time must lie within the clip's length"},
        {R"("clips": {"k": {"events": [{"time": 0, "method": "M", "string": "a", "int": 1}]}})", "at most one"},
        {R"("clips": {"k": {"events": [{"time": 0}]}})", "an event needs a \"method\""},
        {R"("clips": {"k": {"curves": [{"property": "glow", "keys": [[0, 1]]}]}})",
         R"(curves[0]: unknown property "glow")"},
        {R"("clips": {"k": {"curves": [{"property": "position.x", "keys": [[1, 0], [0, 1]]}]}})",
         "keys[1]: keys must be in time order"},
        {R"("clips": {"k": {"curves": [{"property": "sprite", "keys": [[0, 3]]}]}})", "expected a string"},
        {R"("clips": {"k": {"curves": [{"property": "active", "keys": [[0, 1]]}]}})", "expected true or false"},
        {R"("clips": {"k": {"curves": [{"property": "color", "keys": [[0, [1, 0]]]}]}})", "expected a colour"},
        {R"("clips": {"k": {"curves": [{"property": "position.x"}]}})", "either \"keys\" or \"frames\""},
        {R"("clips": {"k": {"curves": [{"path": "/Root/Arm", "property": "position.x", "keys": [[0, 0]]}]}})",
         "must be relative"},
        {R"("clips": {"k": {"frameRate": 0}})", "frameRate must be above 0"},
        {R"("clips": [])", R"("clips" must be an object)"},
    };
    for (const Case& c : cases) {
        auto doc = Document::Parse(std::string("{") + c.sections + "}", "bad.unity3d");
        auto errors = AnimationLibrary::Check(doc);
        // Stops the test at a case without errors, because the failure text further down reads
        // errors.front(), which needs at least one entry.
        ASSERT_FALSE(errors.empty()) << c.sections;
        // A single message must both contain the fragment and begin with the file name; find(...)
        // == 0 means the name stands at the very start.
        bool found = false;
        for (const auto& e : errors)
            found = found || (e.find(c.expected) != std::string::npos && e.find("bad.unity3d") == 0);
        EXPECT_TRUE(found) << "expected \"" << c.expected << "\", got \"" << errors.front() << "\"";
    }
}

TEST_F(AnimationContentTest, AnUnknownControllerFailsTheDocumentNamingFileObjectAndField) {
    auto doc = Document::Parse(
        R"({"objects": [{"name": "Dog", "components": [{"type": "Animator", "controller": "ghost"}]}]})",
        "stable.unity3d");
    try {
        // The unknown controller has to surface here, while the object is being built, and not
        // later when the animator first runs.
        Instantiator::Build(doc, doc->Section("objects"));
        // Reached only if Build returned normally. FAIL returns from the test and throws nothing,
        // so the handler below does not see it.
        FAIL() << "no error";
    } catch (const DocumentError& e) {
        std::string what = e.what();
        // Each part answers one question for whoever wrote the content: which file, which object,
        // which field and which value.
        for (const char* part : {"stable.unity3d", "/Dog", "Animator.controller", "\"ghost\""})
            EXPECT_NE(what.find(part), std::string::npos) << part << " missing in: " << what;
    }
}

TEST_F(AnimationContentTest, ControllersAndClipsComeFromTheSharedDocumentWhenTheirOwnLacksThem) {
    // Holds both a clip that the other document borrows and a complete controller of its own, so
    // the two lookups can fail separately.
    AnimationLibrary::Get().SetSharedDocument(Document::Parse(
        R"({"clips": {"wave": {"length": 2}}, "controllers": {"common": {"states": [{"name": "Wave", "clip": "wave"}]}}})",
        "animations.json"));
    // Has the controller "local" but no clips at all, so its "wave" can only come from the shared
    // document.
    auto doc = Document::Parse(R"({"controllers": {"local": {"states": [{"name": "Hello", "clip": "wave"}]}}})",
                               "title.unity3d");
    Animator* local = Make(doc, "local")->GetComponent<Animator>();
    Animator* common = Make(doc, "common")->GetComponent<Animator>();
    EXPECT_TRUE(local->IsInState("Hello"));
    // Length 2 is set in the shared document alone, so it proves which clip was found.
    EXPECT_FLOAT_EQ(local->CurrentClip()->Length(), 2);
    EXPECT_TRUE(common->IsInState("Wave"));
    // Compares the controllers themselves, not their content: a second object from the same
    // document must share the one already read.
    EXPECT_EQ(Make(doc, "local", "Again")->GetComponent<Animator>()->Controller(), local->Controller())
        << "a controller is read once per document";
}

TEST_F(AnimationContentTest, BoundPropertiesGoThroughTheirRegisteredApplier) {
    std::vector<std::string> applied;
    // The applier is registered for string values, so std::get<std::string> matches what the curve
    // delivers; it would throw for another alternative.
    AnimationBinding::Register("testlabel", AnimValueKind::String, [&applied](GameObject& go, const AnimValue& v) {
        std::string text = go.Name() + "=" + std::get<std::string>(v);
        // Drops repeats in a row, because the same picture may be applied on many frames; what
        // stays is the sequence of changes.
        if (applied.empty() || applied.back() != text) applied.push_back(text);
    });
    // Three frames at a frameRate of 10 last 0.1 s each, so the clip gets its length of 0.3 s
    // without stating one.
    auto doc = Document::Parse(R"({"clips": {"blink": {"loop": true, "frameRate": 10,
        "curves": [{"path": "Eye", "property": "testlabel", "frames": ["open", "half", "shut"]}]}},
        "controllers": {"face": {"states": [{"name": "Blink", "clip": "blink"}]}},
        "objects": [{"name": "Face", "components": [{"type": "Animator", "controller": "face"}], "children": [{"name": "Eye"}]}]})",
                               "face.unity3d");
    auto roots = Instantiator::Build(doc, doc->Section("objects"));
    Animator* anim = World::Get().Active().AddRoot(std::move(roots.front()))->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(anim->CurrentClip()->Length(), 0.3f) << "frames last one frame each";
    Frames(22);  // 0.37 s: one loop and a bit
    // After 0.37 s the second loop is 0.07 s old and still shows its first frame, so "open"
    // appears twice and "half" once.
    EXPECT_EQ(applied, (std::vector<std::string>{"Eye=open", "Eye=half", "Eye=shut", "Eye=open"}));
    // The applier holds a reference to the local vector and the registry outlives this test, so it
    // is replaced before the vector goes away.
    AnimationBinding::Register("testlabel", AnimValueKind::String, nullptr);
    // "sprite" takes strings, as the bad-content case above shows, so registering it as a float
    // must be refused with a log line.
    AnimationBinding::Register("sprite", AnimValueKind::Float, nullptr);
    EXPECT_TRUE(LogContains("keeps its value kind"));
}

}  // namespace
}  // namespace pc
