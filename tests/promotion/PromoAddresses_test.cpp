/*
 * Checks how promotion addresses are made and limited: the mirror root chosen for an edition and
 * country, the feed and picture addresses built on it, the number of tries a picture gets, and the
 * store addresses refused. The tests compare returned strings and counts, and none of them starts
 * a server. Two depend on shared state: one seeds the random generator, another resets the URL
 * opener before and after its checks.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/services/UrlOpener.h"
#include "platform/time/Random.h"
#include "promotion/PictureRetry.h"
#include "promotion/PromoLink.h"
#include "promotion/PromoServers.h"
#include "promotion/PromoUrls.h"

namespace pc {
namespace {

TEST(PromoAddressesTest, EachEditionFamilyHasItsMirrorAndTheOverrideReplacesThemAll) {
    struct Case {
        ExportType edition;
        const char* country;
        std::string mirror;
    };
    const Case cases[] = {
        {ExportType::GoogleFree, "", PC_PROMO_MIRROR_GOOGLE},   {ExportType::GooglePaid, "", PC_PROMO_MIRROR_GOOGLE},
        {ExportType::AmazonFree, "", PC_PROMO_MIRROR_AMAZON},   {ExportType::AmazonPaid, "", PC_PROMO_MIRROR_AMAZON},
        {ExportType::HuaWeiFree, "", PC_PROMO_MIRROR_HUAWEI},   {ExportType::HuaWeiPaid, "", PC_PROMO_MIRROR_HUAWEI},
        {ExportType::ApplePay, "CN", PC_PROMO_MIRROR_APPLE_CN}, {ExportType::ApplePay, "US", PC_PROMO_MIRROR_APPLE},
        {ExportType::ApplePay, "", PC_PROMO_MIRROR_APPLE},
    };
    for (const auto& c : cases) {
        // An empty third argument means no override, so the edition decides, and for ApplePay the
        // country too.
        std::string root = PromoServers::Root(c.edition, c.country, "");
        EXPECT_EQ(root, c.mirror);
        EXPECT_EQ(PromoServers::WallBase(root), c.mirror + "ad2/");
        EXPECT_EQ(PromoServers::PanelBase(root), c.mirror + "adtop/");
        // The override comes without a final slash and the root gains one. "ad2/" and "adtop/" are
        // appended directly, so a root without it would run into the folder name.
        EXPECT_EQ(PromoServers::Root(c.edition, c.country, "http://127.0.0.1:8123"), "http://127.0.0.1:8123/");
    }
    // Only the Google mirror is secure.
    EXPECT_EQ(std::string(PC_PROMO_MIRROR_GOOGLE).rfind("https://", 0), 0u);
    for (const char* plain :
         {PC_PROMO_MIRROR_AMAZON, PC_PROMO_MIRROR_HUAWEI, PC_PROMO_MIRROR_APPLE_CN, PC_PROMO_MIRROR_APPLE})
        EXPECT_EQ(std::string(plain).rfind("http://", 0), 0u);
    EXPECT_NE(PromoServers::DefaultWallBase().find("/AD/"), std::string::npos);
}

TEST(PromoAddressesTest, AnOverrideThatIsNotHttpIsRefusedForTheMirror) {
    // A refused override falls back to the edition's mirror, not to an empty root. The address
    // with a query has a good scheme, but a folder appended to it would land in the query instead
    // of the path.
    for (const char* bad : {"file:///etc/", "ftp://x/", "127.0.0.1:80/", "http://h/?q=1", "javascript:alert(1)"})
        EXPECT_EQ(PromoServers::Root(ExportType::AmazonFree, "", bad), PC_PROMO_MIRROR_AMAZON) << bad;
}

TEST(PromoAddressesTest, FeedAddressesCarryARandomCacheBusterBetweenZeroAndOne) {
    Random::Seed(5);
    // The pattern demands a decimal point and digits but would also match 1.7, hence the separate
    // range check on the number.
    const std::regex form(R"(http://h/ad2/AdConfig\.json\?t=([01]\.[0-9]+))");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string url = PromoUrls::Feed("http://h/ad2/", "AdConfig.json");
        std::smatch match;
        ASSERT_TRUE(std::regex_match(url, match, form)) << url;
        double t = std::stod(match[1]);
        EXPECT_GE(t, 0.0);
        EXPECT_LE(t, 1.0);
        seen.insert(match[1]);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(PromoAddressesTest, PictureNamesAreEscapedAsOnePathSegment) {
    struct Case {
        const char* name;
        const char* url;
    };
    const Case cases[] = {
        {"icon_12-a.b~", "http://h/ad2/Texture/icon_12-a.b~.png"},
        {"../../etc/passwd", "http://h/ad2/Texture/..%2F..%2Fetc%2Fpasswd.png"},
        {"a?b#c", "http://h/ad2/Texture/a%3Fb%23c.png"},
        {"//evil.example/x", "http://h/ad2/Texture/%2F%2Fevil.example%2Fx.png"},
        {"sp ace\n", "http://h/ad2/Texture/sp%20ace%0A.png"},
        {"\xe5\x9b\xbe", "http://h/ad2/Texture/%E5%9B%BE.png"},
        {"%2e", "http://h/ad2/Texture/%252e.png"},
        {"", "http://h/ad2/Texture/.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(PromoUrls::Picture("http://h/ad2/", c.name, ".png"), c.url);
    // A segment made only of dots would be resolved as a path step, so here the dots themselves
    // are escaped; within a longer name they stay.
    EXPECT_EQ(PromoUrls::EscapeSegment(".."), "%2E%2E");
    EXPECT_EQ(PromoUrls::EscapeSegment("."), "%2E");
}

TEST(PromoAddressesTest, APictureIsTriedFourTimesAtMost) {
    PictureRetry retry;
    // The first download counts as a try, so Failed() grants three more: 1 + 3 = 4.
    int tries = 1;
    while (retry.Failed()) ++tries;
    EXPECT_EQ(tries, 4);
    // The counter is never reset: a later failure gives no further try.
    EXPECT_FALSE(retry.Failed());
}

TEST(PromoAddressesTest, OnlyHttpStoreAddressesFromAFeedAreOpened) {
    UrlOpener::ResetForTests();
    UrlOpener::SetLaunchEnabled(false);
    for (const char* bad : {"", "market://details?id=x", "itms-apps://apps.apple.com/app/id1", "file:///etc/passwd",
                            "javascript:alert(1)", "intent://x#Intent;end", "-https://x", "https://a b"})
        EXPECT_FALSE(PromoLink::Refusal(bad).empty()) << bad;
    for (const char* good : {"https://play.example/store/apps/details?id=com.example.x", "http://hw.example/app/C1"})
        EXPECT_EQ(PromoLink::Refusal(good), "") << good;
    UrlOpener::ResetForTests();
}

}  // namespace
}  // namespace pc
