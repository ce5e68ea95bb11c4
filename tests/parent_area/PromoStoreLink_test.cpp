// A promoted app's store page behind the parental gate: the feed's address opens only once the
// gate is passed, and never anything but an http(s) address.

#include <gtest/gtest.h>

#include "core/App.h"
#include "parent_area/ParentFixture.h"
#include "platform/services/UrlOpener.h"
#include "promotion/PromoLink.h"

namespace pc::test {
namespace {

class PromoStoreLinkTest : public ParentFixture {
protected:
    // The scene needs nothing under its UI root, since the gate comes from its own view; the base
    // SetUp must write that view before the scene is opened.
    void SetUp() override {
        ParentFixture::SetUp();
        OpenScene(nlohmann::json::array());
    }
};

TEST_F(PromoStoreLinkTest, TheAppleEditionOpensTheStorePageOnlyAfterTheGate) {
    const std::string page = "https://apps.example.com/app/id9000026";
    App::Instance().m_ExportType = ExportType::ApplePay;
    const std::size_t before = UrlOpener::OpenedUrls().size();
    // True means the address was accepted, not that it was opened: the recorded count stays the
    // same until the gate is passed.
    ASSERT_TRUE(PromoLink::Open(page));
    Frames(1);
    ASSERT_NE(OpenGate(), nullptr);
    EXPECT_EQ(UrlOpener::OpenedUrls().size(), before);
    AnswerGate(false);
    EXPECT_EQ(UrlOpener::OpenedUrls().size(), before) << "a wrong answer opens nothing";
    // The gate must still be open after the wrong answer, because AnswerGate fails when it finds
    // none.
    AnswerGate(true);
    ASSERT_EQ(UrlOpener::OpenedUrls().size(), before + 1);
    EXPECT_EQ(UrlOpener::OpenedUrls().back(), page);
}

TEST_F(PromoStoreLinkTest, OtherEditionsOpenAtOnceAndNoEditionOpensAnotherScheme) {
    App::Instance().m_ExportType = ExportType::AmazonFree;
    const std::size_t before = UrlOpener::OpenedUrls().size();
    ASSERT_TRUE(PromoLink::Open("http://amazon.example.com/dp/APP26"));
    // Checked without running a frame, so the address has to be opened inside the call itself.
    ASSERT_EQ(UrlOpener::OpenedUrls().size(), before + 1);
    EXPECT_EQ(OpenGate(), nullptr);
    // One edition that opens at once and one that asks the gate, so the refusal is shown on both
    // routes.
    for (ExportType e : {ExportType::GoogleFree, ExportType::ApplePay}) {
        App::Instance().m_ExportType = e;
        EXPECT_FALSE(PromoLink::Open("market://details?id=com.example.evil"));
        EXPECT_FALSE(PromoLink::Open(""));
        Frames(1);
        EXPECT_EQ(OpenGate(), nullptr) << "a refused address asks no gate";
    }
    EXPECT_EQ(UrlOpener::OpenedUrls().size(), before + 1);
}

}  // namespace
}  // namespace pc::test
