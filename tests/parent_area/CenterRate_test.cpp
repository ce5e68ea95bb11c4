/*
 * Checks when the rating prompt appears and what its buttons do. A stored counter decides: it goes
 * up by one at each start, and the prompt shows once the value found at the start is 3 or more.
 * Both buttons set it to -7, which gives ten quiet starts. Start plays one launch by reading the
 * settings from disk again and opening a new scene, so the counter is the state that links one
 * launch to the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/MgrData.h"
#include "parent_area/CenterRate.h"
#include "parent_area/ParentFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AppFacts.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/UrlOpener.h"

namespace pc::test {
namespace {
using nlohmann::json;

// Builds a plain object on the UI layer. The language faces are made inactive, so one that is
// found later must have been switched on by the prompt.
json Ui(const std::string& name, bool active = true, json children = json::array()) {
    return {{"name", name}, {"layer", "UI"}, {"active", active}, {"children", children}};
}

class CenterRateTest : public ParentFixture {
protected:
    /// One start of the game: the screen with the prompt opens (the settings are read again from
    /// the file, as a new process would).
    CenterRate* Start() {
        // Reopening drops what is held in memory, so a launch sees just what was really written to
        // the file.
        SettingsStore::Get().Open(m_Root + "/data");
        const std::string p = "/UI Root/Prompt/";
        OpenScene(json::array(
            {{{"name", "Prompt"},
              {"layer", "UI"},
              {"components", json::array({{{"type", "CenterRate"},
                                           {"_All", p + "All"},
                                           {"_OK", p + "All/OK"},
                                           {"_Late", p + "All/Late"},
                                           {"_Platforms", {p + "All/Google", p + "All/Amazon", p + "All/HuaWei"}},
                                           {"_Chinese", {p + "All/Chinese"}},
                                           {"_ChineseTr", {p + "All/ChineseTr"}},
                                           {"_English", {p + "All/English"}},
                                           {"_Num", 2}}})},
              {"children", json::array({Ui("All", true,
                                           json::array({Ui("OK"), Ui("Late"), Ui("Google"), Ui("Amazon"), Ui("HuaWei"),
                                                        Ui("Chinese", false), Ui("ChineseTr", false),
                                                        Ui("English", false)}))})}}}));
        Frames(1);
        return GameObject::FindObjectOfType<CenterRate>();
    }
    // The lookup finds active objects only, so a hidden prompt gives null just as a missing one
    // does.
    static bool Shown() { return GameObject::Find("UI Root/Prompt/All") != nullptr; }
};

TEST_F(CenterRateTest, AFreshInstallAsksOnTheFourthStartAndAfterLaterRestsTenStarts) {
    AppFacts::SetLanguageOverride("en");
    std::vector<bool> shown;
    // The starts find 0, 1, 2 and 3 in the counter, so the fourth is the first to show the prompt.
    for (int start = 1; start <= 4; ++start) {
        Start();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true}));
    EXPECT_NE(GameObject::Find("UI Root/Prompt/All/English"), nullptr);
    Frames(61);  // the buttons listen after one second
    Click("UI Root/Prompt/All/Late");
    Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(MgrData::CenterRateInterval(), -7);
    shown.clear();
    // After -7 the first ten starts find -7 to 2 and stay quiet; the eleventh finds 3 and asks.
    for (int start = 1; start <= 11; ++start) {
        Start();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false, true}));
    EXPECT_TRUE(UrlOpener::OpenedUrls().empty());
}

TEST_F(CenterRateTest, TapsInTheFirstSecondAreLostAndOKOpensTheEditionsLink) {
    // 3 is the lowest value that brings up the prompt, so a single start is enough here.
    MgrData::SetCenterRateInterval(3);
    App::Instance().m_ExportType = ExportType::HuaWeiPaid;
    Start();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(GameObject::Find("UI Root/Prompt/All/Google"), nullptr);
    EXPECT_NE(GameObject::Find("UI Root/Prompt/All/HuaWei"), nullptr) << "the badge of the edition's store";
    // With the frame inside Start this makes 56 of the 60 frames in the first second. The ten
    // frames after the lost tap then carry it past the limit.
    Frames(55);  // 0.9 s
    Click("UI Root/Prompt/All/OK");
    Frames(1);
    EXPECT_TRUE(Shown()) << "a tap in the first second does nothing";
    Frames(10);
    Click("UI Root/Prompt/All/OK");
    Frames(1);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_EQ(UrlOpener::OpenedUrls()[0], "https://rate.test/huawei-paid");
    // Accepting sets the same rest as Later, so the prompt does return after ten starts.
    EXPECT_EQ(MgrData::CenterRateInterval(), -7);
}

TEST_F(CenterRateTest, APromptLeftOpenAsksAgainAtTheNextStart) {
    MgrData::SetCenterRateInterval(5);
    Start();
    EXPECT_TRUE(Shown());
    Start();
    EXPECT_TRUE(Shown());
    // Showing the prompt does not reset the counter, only an answer does: two starts take it from
    // 5 to 7.
    EXPECT_EQ(MgrData::CenterRateInterval(), 7);
}

TEST_F(CenterRateTest, ADamagedSettingsFileReadsAsAFreshInstall) {
    MgrData::SetCenterRateInterval(9);
    // Written after the setter, so the broken file is what Start reads. Had the 9 survived, the
    // prompt would show; instead the counter begins at 0 and this start makes it 1.
    WriteFile("data/settings.json", "{\"CenterRateInterval\": 9");  // cut short
    Start();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(MgrData::CenterRateInterval(), 1);
}

TEST_F(CenterRateTest, TheTraditionalChineseWordsShowForTraditionalChinese) {
    AppFacts::SetLanguageOverride("zh-Hant");
    MgrData::SetCenterRateInterval(3);
    Start();
    EXPECT_NE(GameObject::Find("UI Root/Prompt/All/ChineseTr"), nullptr);
    // English is the face used for other languages in these tests, so its absence shows that only
    // one set of words is on.
    EXPECT_EQ(GameObject::Find("UI Root/Prompt/All/English"), nullptr);
}

}  // namespace
}  // namespace pc::test
