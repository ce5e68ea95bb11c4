/*
 * Checks which apps the ad wall and the top panel choose to show. SelectWall fills the icon and
 * poster lists and returns the id for the button, or 0 for none. The panel takes two steps:
 * PanelIds picks the ids, and PanelUnits turns them into unit records. Random choices are tested
 * by what must hold for any draw, such as counts, distinct ids and the absence of the own app, not
 * by exact results.
 */
#include "promotion/AdSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/time/Random.h"

namespace pc {
namespace {

// The app doing the promoting, which must not promote itself. The value lies outside the small ids
// used for candidates, so it cannot be confused with one.
constexpr int kOwn = 100;

// Builds a wall item whose two flags decide separately whether it may be a poster and an icon. The
// default address makes it eligible for the Google editions.
AdItemMessage Item(int id, bool poster, bool icon, const std::string& google = "https://play.example/x") {
    AdItemMessage m;
    m.AppID = id;
    m.RandomAdPoster = poster;
    m.RandomAd = icon;
    m.GoogleAdd = google;
    return m;
}

// Takes a copy, so the caller's order survives. Used where a shuffle may change the order but must
// not lose or repeat an id.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(AdSelectionTest, ShuffleFrontMovesPickedElementsToTheFrontAndKeepsTheRest) {
    Random::Seed(3);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> list{1, 2, 3, 4, 5, 6};
        AdSelection::ShuffleFront(list, 1);
        // One move: some element in front, the others still in their order.
        std::vector<int> rest(list.begin() + 1, list.end());
        std::vector<int> expected{1, 2, 3, 4, 5, 6};
        // Removing the element now in front from the original leaves the order the others must
        // have. If 4 was picked, the list is 4, 1, 2, 3, 5, 6 and the rest is 1, 2, 3, 5, 6.
        expected.erase(std::find(expected.begin(), expected.end(), list[0]));
        EXPECT_EQ(rest, expected);
    }
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    AdSelection::ShuffleFront(list, 0);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // A count above the list's length must neither read past the end nor drop or repeat elements.
    AdSelection::ShuffleFront(list, 20);
    EXPECT_EQ(Sorted(list), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> empty;
    AdSelection::ShuffleFront(empty, 3);
    EXPECT_TRUE(empty.empty());
}

TEST(AdSelectionTest, RandomModeWithThreePostersOrFewerChoosesNothingAndKeepsEarlierLists) {
    AdMessage m;
    m.Type = 1;
    m.GoogleMaxNum = 4;
    // All six items qualify as poster and icon, so the empty result below comes from PosterNum
    // alone and not from a lack of candidates.
    for (int id = 1; id <= 6; ++id) m.ADItemMessages.push_back(Item(id, true, true));
    AdWallLists lists;
    // Ids that no item has: if they are still there afterwards, the lists were neither cleared nor
    // refilled.
    lists.RandomList = {77};
    lists.RandomPosterList = {88};
    for (int posterNum : {3, 0, -1}) {
        m.PosterNum = posterNum;
        EXPECT_EQ(AdSelection::SelectWall(m, ExportType::GoogleFree, kOwn, lists), 0) << posterNum;
        EXPECT_EQ(lists.RandomList, (std::vector<int>{77}));
        EXPECT_EQ(lists.RandomPosterList, (std::vector<int>{88}));
    }
}

TEST(AdSelectionTest, TenPosterCandidatesAndPosterNumFiveKeepFiveWithoutTheOwnApp) {
    AdMessage m;
    m.Type = 1;
    m.PosterNum = 5;
    m.GoogleMaxNum = 3;
    // Ten candidates besides the own app, which is marked as a poster too.
    m.ADItemMessages.push_back(Item(kOwn, true, true));
    // Every one of the ten may be a poster, but only the even ids may be icons. That leaves five
    // icon candidates, 2, 4, 6, 8 and 10, for a limit of 3.
    for (int id = 1; id <= 10; ++id) m.ADItemMessages.push_back(Item(id, true, id % 2 == 0));
    m.ADItemMessages.push_back(Item(11, false, true, ""));  // no Google page: never an icon
    // The draw depends on the seed, so the rules are checked over forty of them. Seeding each
    // round makes a failure repeatable.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        AdWallLists lists;
        int button = AdSelection::SelectWall(m, ExportType::GoogleFree, kOwn, lists);
        ASSERT_EQ(lists.RandomPosterList.size(), 5u);
        // A set drops repeats, so its size of 5 shows that no poster was drawn twice.
        std::set<int> distinct(lists.RandomPosterList.begin(), lists.RandomPosterList.end());
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_FALSE(distinct.count(kOwn));
        for (int id : distinct) EXPECT_TRUE(id >= 1 && id <= 10);
        // The button promotes the first poster of the shuffled list, so the two must come from the
        // same draw.
        EXPECT_EQ(button, lists.RandomPosterList.front());
        EXPECT_EQ(lists._PosterMaxNum, 5);
        // Icons: RandomAd and a Google address; own app and 11 excluded; trimmed to GoogleMaxNum.
        EXPECT_EQ(lists._MaxNum, 3);
        ASSERT_EQ(lists.RandomList.size(), 3u);
        for (int id : lists.RandomList) EXPECT_TRUE(id % 2 == 0 && id >= 2 && id <= 10) << id;
    }
}

TEST(AdSelectionTest, IconLimitAndAddressFollowTheEditionFamily) {
    AdMessage m;
    m.Type = 1;
    // Random mode chooses nothing with three posters or fewer, so 4 is the smallest value that
    // lets the icon part run.
    m.PosterNum = 4;
    m.AppMaxNum = 1;
    m.GoogleMaxNum = 2;
    m.AmazonMaxNum = 3;
    m.HuaWeiMaxNum = 4;
    for (int id = 1; id <= 8; ++id) {
        AdItemMessage item = Item(id, true, true, "");
        item.AmazonAdd = "http://amazon.example/" + std::to_string(id);
        // Only ids 1 to 5 get this address, so five icons are eligible and AppMaxNum cuts them to
        // 1. The test checks counts only, so it needs no fixed seed.
        item.AppleAdd = id <= 5 ? "https://apple.example/" + std::to_string(id) : "";
        m.ADItemMessages.push_back(item);
    }
    struct Case {
        ExportType edition;
        std::size_t icons;
    };
    // Google: no item has a Google page; Amazon: limit 3; Huawei: no page; Apple: limit 1.
    for (const Case& c : {Case{ExportType::GooglePaid, 0}, Case{ExportType::AmazonFree, 3},
                          Case{ExportType::HuaWeiPaid, 0}, Case{ExportType::ApplePay, 1}}) {
        AdWallLists lists;
        AdSelection::SelectWall(m, c.edition, kOwn, lists);
        EXPECT_EQ(lists.RandomList.size(), c.icons) << int(c.edition);
    }
    AdItemMessage item;
    item.GoogleAdd = "g";
    item.AmazonAdd = "a";
    item.HuaWeiAdd = "h";
    item.AppleAdd = "i";
    EXPECT_EQ(AdSelection::StoreAddress(item, ExportType::GoogleFree), "g");
    EXPECT_EQ(AdSelection::StoreAddress(item, ExportType::AmazonPaid), "a");
    EXPECT_EQ(AdSelection::StoreAddress(item, ExportType::HuaWeiFree), "h");
    EXPECT_EQ(AdSelection::StoreAddress(item, ExportType::ApplePay), "i");
}

TEST(AdSelectionTest, FixedModePromotesTheFirstPosterOrTheSecondWhenTheFirstIsTheOwnApp) {
    struct Case {
        std::vector<int> posters;
        int button;
    };
    // Only the first two entries matter, and the second is used only when the first is the own
    // app. With the own app alone, or an empty list, the result is 0. The message has no item
    // records, so the ids are not checked against them.
    const Case cases[] = {{{5, 6}, 5}, {{kOwn, 6}, 6}, {{kOwn}, 0}, {{}, 0}, {{6, kOwn}, 6}};
    for (const auto& c : cases) {
        AdMessage m;
        m.Type = 0;
        m.PosterList = c.posters;
        AdWallLists lists;
        EXPECT_EQ(AdSelection::SelectWall(m, ExportType::GoogleFree, kOwn, lists), c.button);
    }
}

// Fills only the Google lists, so asking for another family finds nothing. The smart list comes
// before the fixed one in the arguments.
AdUnitMessage Unit(int id, std::vector<int> googleSmart, std::vector<int> googleFixed) {
    AdUnitMessage u;
    u.AppID = id;
    u.GoogleSmartAdList = std::move(googleSmart);
    u.GoogleFixedAdList = std::move(googleFixed);
    u.iconName = "icon" + std::to_string(id);
    return u;
}

TEST(AdSelectionTest, PerAppTopFeedShowsTheFirstMaxNumIdsAndNothingWhenTooFew) {
    AiAdMessage m;
    m._GeneralMode = false;
    // The own app's unit holds the lists of ids to promote, while the units for 1 to 4 exist so
    // those ids can be resolved. Its two lists run in opposite directions, which shows which one
    // was used.
    m.ADUnitMessages = {Unit(kOwn, {1, 2, 3, 4}, {4, 3, 2, 1}), Unit(1, {}, {}), Unit(2, {}, {}), Unit(3, {}, {}),
                        Unit(4, {}, {})};
    // Fixed list: the first three in order.
    m.Type = 1;
    m.MaxNum = 3;
    auto ids = AdSelection::PanelIds(m, ExportType::GoogleFree, kOwn);
    // PanelIds returns the whole list; MaxNum is applied later by PanelUnits, which keeps 4, 3 and
    // 2.
    EXPECT_EQ(ids, (std::vector<int>{4, 3, 2, 1}));
    auto units = AdSelection::PanelUnits(m, ids);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].AppID, 4);
    EXPECT_EQ(units[2].AppID, 2);
    // MaxNum 4 yields four units, which the panel does not show (it shows exactly three).
    m.MaxNum = 4;
    EXPECT_EQ(AdSelection::PanelUnits(m, ids).size(), 4u);
    // Four ids cannot fill five places, and the result is then empty, not a shorter list.
    m.MaxNum = 5;
    EXPECT_TRUE(AdSelection::PanelUnits(m, ids).empty());
    // Smart list: shuffled, the units follow the shuffled order.
    m.Type = 0;
    m.MaxNum = 3;
    Random::Seed(11);
    ids = AdSelection::PanelIds(m, ExportType::GoogleFree, kOwn);
    EXPECT_EQ(Sorted(ids), (std::vector<int>{1, 2, 3, 4}));
    // Uses the ids just returned and does not ask again, since another call could shuffle them
    // differently.
    units = AdSelection::PanelUnits(m, ids);
    ASSERT_EQ(units.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(units[i].AppID, ids[i]);
    // Another family's lists are empty; no unit for the own app gives nothing.
    EXPECT_TRUE(AdSelection::PanelIds(m, ExportType::AmazonFree, kOwn).empty());
    EXPECT_TRUE(AdSelection::PanelIds(m, ExportType::GoogleFree, 999).empty());
}

TEST(AdSelectionTest, GeneralTopFeedDropsTheOwnAppAndSkipsIdsWithoutAUnit) {
    AiAdMessage m;
    m._GeneralMode = true;
    m._GeneralAdType = 1;
    // General mode takes this one list for any edition, which is why a HuaWei edition gets ids
    // although no unit has HuaWei lists. Taking out the own app leaves four ids, just enough for
    // MaxNum 4.
    m._GeneralFixedAdList = {kOwn, 1, 2, 42, 3};
    m.MaxNum = 4;
    m.ADUnitMessages = {Unit(1, {}, {}), Unit(2, {}, {}), Unit(3, {}, {}), Unit(kOwn, {}, {})};
    auto ids = AdSelection::PanelIds(m, ExportType::HuaWeiFree, kOwn);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 42, 3}));
    // 42 has no unit: four ids give three units.
    auto units = AdSelection::PanelUnits(m, ids);
    // The check for too few counts ids, not the units found: four ids meet MaxNum 4, so three
    // units come back instead of none. The order of the ids is kept, with 3 moving up into the gap
    // left by 42.
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[2].AppID, 3);
}

}  // namespace
}  // namespace pc
