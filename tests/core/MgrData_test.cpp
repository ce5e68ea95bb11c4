/*
 * Checks where three kinds of game data live: a setting that goes through SettingsStore and
 * outlives a reopen, run data that is read from the App template and leaves no key in the store,
 * and the count of castle map entries that triggers a review request. The tests read MgrData
 * through its accessors and compare with the store or the fixture's log.
 */
#include "core/MgrData.h"
#include "core/App.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SettingsStore.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {

class MgrDataTest : public CoreFixture {};

TEST_F(MgrDataTest, CenterRateIntervalDefaultsToZeroAndSurvivesARestart) {
    EXPECT_EQ(MgrData::CenterRateInterval(), 0);
    MgrData::SetCenterRateInterval(7);
    EXPECT_EQ(MgrData::CenterRateInterval(), 7);
    // A second store on the same folder reads the value back, and its default of -1 would show a
    // key that was not found.
    SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(m_Root + "/data"));
    EXPECT_EQ(reopened.GetInt("CenterRateInterval", -1), 7);
    SettingsStore::Get().Open(m_Root + "/data");
    EXPECT_EQ(MgrData::CenterRateInterval(), 7);
}

TEST_F(MgrDataTest, RunDataStartsFromTheTemplateAndIsNeverStored) {
    WriteApp({}, nlohmann::json::array(), false);
    WriteFile("resources/App.json",
              R"({"object": {"name": "App", "components": [{"type": "App"}], "children": [
                    {"name": "MgrData", "components": [{"type": "MgrData", "_InAppSelectLevelRateOpenNum": 3,
                                                        "m_PrincePos": [1, 2, 0]}]}]}})");
    MgrData& data = Boot().Data();
    EXPECT_EQ(data.m_InAppSelectLevelRateOpenNum, 3);
    EXPECT_EQ(data.m_PrincePos, Vector3(1, 2, 0));
    data.m_InAppSelectLevelRateOpenNum = 9;
    Engine::Get().ResetForTests();  // a new run
    // The value is read through a new Boot(), because `data` refers to the run that was just
    // reset.
    EXPECT_EQ(Boot().Data().m_InAppSelectLevelRateOpenNum, 3);
    EXPECT_FALSE(SettingsStore::Get().HasKey("_InAppSelectLevelRateOpenNum"));
}

TEST_F(MgrDataTest, EveryFifthCastleMapEntryAsksForAReviewAndThePrinceReturnsToHisDoor) {
    MgrData& data = Boot().Data();
    GameObject* prince = GameObject::Create("Prince");
    prince->SetPosition({-3, -17.4f, 0});
    int reviews = 0;
    for (int entry = 1; entry <= 11; ++entry) {
        // Without this, the line logged at entry 5 would still be found at entry 6 and counted
        // again.
        m_Log.clear();
        data.OnCastleMapEntered(prince);
        if (LogContains("CreatReviewView")) {
            ++reviews;
            EXPECT_TRUE(entry == 5 || entry == 10) << "entry " << entry;
        }
    }
    EXPECT_EQ(reviews, 2);
    EXPECT_EQ(prince->Position(), Vector3(-3, -17.4f, 0)) << "no stored position yet";
    // Only x differs from where the prince stands, so the move from -3 to 2 must come from the
    // stored position.
    data.m_PrincePos = {2, -17.4f, 0};
    data.OnCastleMapEntered(prince);
    EXPECT_EQ(prince->Position(), Vector3(2, -17.4f, 0));
}

}  // namespace
}  // namespace pc::test
