/*
 * Feeds JSON text to AdFeedReader and checks the records it fills and the errors it reports. The
 * same Read call serves two feeds, chosen by the type of record passed in: AdMessage or
 * AiAdMessage. A good feed fills fields by exact key name, while a bad one returns false, puts the
 * path of the faulty key in the error text and leaves the record unchanged. The tests prove that
 * last rule by putting marker values in the record before reading.
 */
#include "promotion/AdFeedReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pc {
namespace {

// The limits 5, 6, 7, 8, 9 and 1 all differ, as do the ids in the filled lists, so a value stored
// in the wrong field can be noticed. The Unknown key holds an object to show that unfamiliar keys
// are skipped, whatever their shape.
const char* kWallFeed = R"({
  "Type": 1, "BGColor": {"r": 10, "g": 20, "b": 30, "a": 40}, "PosterNum": 5,
  "AppMaxNum": 6, "GoogleMaxNum": 7, "AmazonMaxNum": 8, "HuaWeiMaxNum": 9, "OthersMaxNum": 1,
  "PosterList": [3, 4], "GoogleList": [5], "AppleList": [6], "AmazonList": [7], "HuaWeiList": [8],
  "OthersList": [], "Unknown": {"ignored": true},
  "ADItemMessages": [
    {"AppID": 12, "SortID": 2, "RandomAd": true, "RandomAdPoster": false,
     "IconChineseName": "\u9a91\u58eb", "IconEnglishName": "Knight Bakery",
     "AppleAdd": "https://apps.example/12", "GoogleAdd": "https://play.example/12",
     "AmazonAdd": "", "HuaWeiAdd": "http://hw.example/12", "OthersAdd": "x",
     "TitleButtonTexNameEn": "btn_en", "TitleButtonTexNameCn": "btn_cn",
     "BigAdTexName": "poster12", "IconAdTexName": "icon12",
     "BigAdTexHeightEn": 268, "BigAdTexHeightCn": 268, "IconAdTexHeightEn": 100, "IconAdTexHeightCn": 100}
  ]})";

TEST(AdFeedReaderTest, WallFeedFillsEveryFieldByName) {
    AdMessage m;
    std::string error;
    ASSERT_TRUE(AdFeedReader::Read(kWallFeed, m, error)) << error;
    EXPECT_EQ(m.Type, 1);
    EXPECT_EQ(m.BGColor.g, 20);
    EXPECT_EQ(m.BGColor.a, 40);
    EXPECT_EQ(m.PosterNum, 5);
    EXPECT_EQ(m.AppMaxNum, 6);
    EXPECT_EQ(m.HuaWeiMaxNum, 9);
    EXPECT_EQ(m.PosterList, (std::vector<int>{3, 4}));
    EXPECT_EQ(m.HuaWeiList, (std::vector<int>{8}));
    ASSERT_EQ(m.ADItemMessages.size(), 1u);
    const auto& item = m.ADItemMessages[0];
    EXPECT_EQ(item.AppID, 12);
    EXPECT_TRUE(item.RandomAd);
    EXPECT_FALSE(item.RandomAdPoster);
    EXPECT_EQ(item.IconChineseName, "\xe9\xaa\x91\xe5\xa3\xab");
    EXPECT_EQ(item.GoogleAdd, "https://play.example/12");
    EXPECT_EQ(item.TitleButtonTexNameCn, "btn_cn");
    EXPECT_EQ(item.IconAdTexName, "icon12");
    EXPECT_EQ(item.IconAdTexHeightCn, 100);
}

TEST(AdFeedReaderTest, PanelFeedFillsEveryFieldByName) {
    AiAdMessage m;
    std::string error;
    // The AiAdMessage argument selects the panel reader. The leading underscores are part of the
    // key names, and the lists inside a unit are read by the same rules as those at the top level.
    ASSERT_TRUE(AdFeedReader::Read(R"({"Type": 2, "MaxNum": 3, "_GeneralMode": true, "_GeneralAdType": 1,
        "BGColor": {"r": 1, "g": 2, "b": 3, "a": 4},
        "_GeneralFixedAdList": [1, 2], "_GeneralSmartAdList": [3],
        "ADUnitMessages": [{"AppID": 7, "iconName": "i7", "GoogleAdd": "https://g/7",
                            "HuaWeiSmartAdList": [1], "AppleFixedAdList": [2, 3]}]})",
                                   m, error))
        << error;
    EXPECT_EQ(m.Type, 2);
    EXPECT_EQ(m.MaxNum, 3);
    EXPECT_TRUE(m._GeneralMode);
    EXPECT_EQ(m._GeneralAdType, 1);
    EXPECT_EQ(m.BGColor.b, 3);
    EXPECT_EQ(m._GeneralFixedAdList, (std::vector<int>{1, 2}));
    ASSERT_EQ(m.ADUnitMessages.size(), 1u);
    EXPECT_EQ(m.ADUnitMessages[0].iconName, "i7");
    EXPECT_EQ(m.ADUnitMessages[0].HuaWeiSmartAdList, (std::vector<int>{1}));
    EXPECT_EQ(m.ADUnitMessages[0].AppleFixedAdList, (std::vector<int>{2, 3}));
}

TEST(AdFeedReaderTest, MissingKeysKeepDefaultsAndANewPanelMessageHasEmptyLists) {
    AiAdMessage m;
    std::string error;
    // No key is required: an empty object is a valid feed.
    ASSERT_TRUE(AdFeedReader::Read("{}", m, error));
    EXPECT_TRUE(m._GeneralFixedAdList.empty());
    EXPECT_TRUE(m._GeneralSmartAdList.empty());
    EXPECT_TRUE(m.ADUnitMessages.empty());
}

// Each bad feed is refused with the key at fault named, and the record keeps what it had.
TEST(AdFeedReaderTest, BadFieldsAreRefusedByNameAndLeaveTheRecordAlone) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Wrong types are refused, not converted: 1.5 is not cut to 1, and the number 1 is not taken
    // as true. The first range case is 2 to the power 32, which would wrap to 0 in 32 bits, and
    // the second is one below the smallest 32-bit integer. Colour parts must lie in 0 to 255. List
    // positions in the error text count from 0, so the bad entry in [1, "2"] is GoogleList[1].
    const Case cases[] = {
        {"", "not valid JSON"},
        {R"({"Type": 1,)", "not valid JSON"},
        {"[1, 2]", "feed: expected an object"},
        {R"({"Type": "1"})", "Type: expected an integer"},
        {R"({"Type": 1.5})", "Type: expected an integer"},
        {R"({"PosterNum": 4294967296})", "PosterNum: integer out of range"},
        {R"({"PosterNum": -2147483649})", "PosterNum: integer out of range"},
        {R"({"PosterList": 3})", "PosterList: expected an array of integers"},
        {R"({"GoogleList": [1, "2"]})", "GoogleList[1]: expected an integer"},
        {R"({"BGColor": [1]})", "BGColor: expected an object"},
        {R"({"BGColor": {"r": 256}})", "BGColor.r: expected 0 to 255"},
        {R"({"BGColor": {"a": -1}})", "BGColor.a: expected 0 to 255"},
        {R"({"ADItemMessages": {}})", "ADItemMessages: expected an array of objects"},
        {R"({"ADItemMessages": [{}, 5]})", "ADItemMessages[1]: expected an object"},
        {R"({"ADItemMessages": [{"AppID": null}]})", "ADItemMessages[0].AppID: expected an integer"},
        {R"({"ADItemMessages": [{"RandomAd": 1}]})", "ADItemMessages[0].RandomAd: expected true or false"},
        {R"({"ADItemMessages": [{"GoogleAdd": 5}]})", "ADItemMessages[0].GoogleAdd: expected a string"},
    };
    for (const auto& c : cases) {
        AdMessage m;
        // Markers that no feed in the table supplies as a valid value. A reader that reset the
        // record before checking the feed would lose them.
        m.PosterNum = 42;
        m.PosterList = {9};
        std::string error;
        EXPECT_FALSE(AdFeedReader::Read(c.text, m, error)) << c.text;
        // Looks for the expected words anywhere in the message, so the reader may add details such
        // as the parser's own text.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(m.PosterNum, 42) << c.text;
        EXPECT_EQ(m.PosterList, (std::vector<int>{9})) << c.text;
    }
    AiAdMessage panel;
    std::string error;
    EXPECT_FALSE(AdFeedReader::Read(R"({"ADUnitMessages": [{"AmazonFixedAdList": [true]}]})", panel, error));
    // The path is joined from each level: the outer list with its index, then the member and the
    // index inside it.
    EXPECT_NE(error.find("ADUnitMessages[0].AmazonFixedAdList[0]: expected an integer"), std::string::npos) << error;
    EXPECT_FALSE(AdFeedReader::Read(R"({"_GeneralMode": "yes"})", panel, error));
    EXPECT_NE(error.find("_GeneralMode: expected true or false"), std::string::npos) << error;
}

// The JSON test suite's files that a parser must reject, each served as both feeds.
TEST(AdFeedReaderTest, EveryMustRejectCorpusFileIsRefused) {
    std::filesystem::path dir = std::filesystem::path(PC_SHARED_DIR) / "testdata/json/test_parsing";
    // Tries the folder configured at build time, then a fixed path. With neither present the test
    // is skipped, not failed, so a machine without the corpus can still run the rest.
    if (!std::filesystem::is_directory(dir)) dir = "/work/shared/testdata/json/test_parsing";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no JSON corpus at " << dir;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start, so this is a prefix test. In this
        // suite n_ marks the files a parser must reject, and the others are passed over.
        if (entry.path().filename().string().rfind("n_", 0) != 0) continue;
        // Binary mode hands the bytes over unchanged, which matters because some of these files
        // are broken at the level of bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        AdMessage wall;
        wall.Type = 7;
        AiAdMessage panel;
        panel.MaxNum = 3;
        std::string error;
        EXPECT_FALSE(AdFeedReader::Read(text.str(), wall, error)) << entry.path();
        // Checked between the two reads because they share the error string; after the second read
        // it could no longer show that the first one had set it.
        EXPECT_FALSE(error.empty()) << entry.path();
        EXPECT_FALSE(AdFeedReader::Read(text.str(), panel, error)) << entry.path();
        EXPECT_EQ(wall.Type, 7);
        EXPECT_EQ(panel.MaxNum, 3);
        ++files;
    }
    // Without this the test would pass when the folder holds no matching file and nothing was
    // checked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace pc
