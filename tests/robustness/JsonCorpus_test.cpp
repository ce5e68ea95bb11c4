#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/AssetBundle.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/services/SettingsStore.h"
#include "runner/RunnerHooks.h"
#include "runner/ScenarioRunner.h"
#include "support/EngineFixture.h"
#include "support/SharedTestData.h"
#include "support/TestFiles.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// Every file of the JSON parsing corpus goes through each way the game reads JSON: as a scene
// bundle, a resource document, the settings file and a scenario script. y_ files must parse,
// n_ files must be refused with an error naming the file, i_ files may go either way; none may
// crash or hang.
struct CorpusFile {
    std::string name;
    std::string text;
};

std::vector<CorpusFile> Corpus() {
    std::vector<CorpusFile> out;
    for (const auto& e : fs::directory_iterator(test::SharedTestData("json/test_parsing"))) {
        if (e.path().extension() != ".json") continue;
        out.push_back({e.path().filename().string(), test::ReadFile(e.path())});
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return out;
}

class JsonCorpusTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        PC_SKIP_WITHOUT_SHARED_TESTDATA();
    }
};

TEST_F(JsonCorpusTest, EveryReaderParsesTheValidAndRefusesTheInvalid) {
    auto corpus = Corpus();
    ASSERT_GT(corpus.size(), 100u);
    for (const auto& f : corpus) {
        SCOPED_TRACE(f.name);
        const char kind = f.name[0];
        bool parsed = false;
        try {
            Document::ParseJson(f.text, f.name);
            parsed = true;
        } catch (const DocumentError& e) {
            EXPECT_NE(std::string(e.what()).find(f.name), std::string::npos) << e.what();
        }
        if (kind == 'y') {
            EXPECT_TRUE(parsed);
        }
        if (kind == 'n') {
            EXPECT_FALSE(parsed);
        }

        // As a bundle: only objects are bundles, so most valid files are refused too; never a crash.
        auto bundle = AssetBundle::FromBytes(f.text, f.name);
        if (bundle) bundle->Unload(true);

        // As a scenario script: anything but an array of known steps is a bad script.
        ScenarioRunner runner(RunnerHooks{});
        bool loaded = runner.Load(f.text, f.name);
        if (!loaded) {
            EXPECT_NE(runner.Message().find(f.name), std::string::npos) << runner.Message();
        }
    }
}

// A packaged resource is read from its own file: a broken one is refused with its path named, a
// well-formed one that is no template is refused too, and whatever is taken can be made.
TEST_F(JsonCorpusTest, AResourceDocumentOfAnyCorpusTextIsRefusedByNameOrMade) {
    const std::string savedRoot = ContentPaths::Root();
    fs::path root = fs::path(PC_BINARY_DIR) / "test-json-corpus-resources";
    fs::remove_all(root);
    fs::create_directories(root / "resources/Corpus");
    ContentPaths::SetRoot(root.string());
    Resources::ClearCache();
    for (const auto& f : Corpus()) {
        SCOPED_TRACE(f.name);
        const std::string stem = fs::path(f.name).stem().string();
        // Once as it is, once as the "object" of a resource document.
        const std::vector<std::pair<std::string, std::string>> variants = {
            {"Corpus/" + stem, f.text}, {"Corpus/in_object_" + stem, "{\"object\": " + f.text + "}"}};
        for (const auto& [path, text] : variants) {
            std::ofstream(root / "resources" / (path + ".json"), std::ios::binary) << text;
            const std::size_t logged = m_Log.size();
            std::shared_ptr<Prefab> prefab = Resources::LoadPrefab(path);
            if (prefab) {
                if (GameObject* go = prefab->Instantiate()) GameObject::DestroyImmediate(go);
            } else {
                bool named = false;
                for (std::size_t i = logged; i < m_Log.size(); ++i)
                    named =
                        named || (m_Log[i].first == LogLevel::Error && m_Log[i].second.find(stem) != std::string::npos);
                EXPECT_TRUE(named) << path << ": refused without an error naming the file";
            }
            if (f.name[0] == 'n' && path == "Corpus/" + stem) {
                EXPECT_EQ(prefab, nullptr);
            }
        }
    }
    Frames(1);
    Resources::ClearCache();
    ContentPaths::SetRoot(savedRoot);
}

TEST_F(JsonCorpusTest, ASettingsFileOfAnyCorpusTextReadsAsValuesOrDefaultsAndIsRepairedOnWrite) {
    fs::path dir = fs::path(PC_BINARY_DIR) / "test-json-corpus-settings";
    for (const auto& f : Corpus()) {
        SCOPED_TRACE(f.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "settings.json", std::ios::binary) << f.text;
        SettingsStore store;
        ASSERT_TRUE(store.Open(dir));
        (void)store.GetInt("CenterRateInterval", 0);
        ASSERT_TRUE(store.SetInt("CenterRateInterval", 3));
        SettingsStore again;
        ASSERT_TRUE(again.Open(dir));
        EXPECT_EQ(again.GetInt("CenterRateInterval", 0), 3);
    }
}

}  // namespace
}  // namespace pc
