#include <string>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/LaunchOptions.h"
#include "parent_area/NumLockView.h"
#include "parent_area/ParentFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AppFacts.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UILabel.h"

namespace pc::test {
namespace {
using nlohmann::json;

// An argument written as {} arrives as a JSON null, not as an empty array. Both lists are turned
// into arrays here, so the short calls in OpenButtons still give a valid object.
json Ui(const std::string& name, json components = json::array(), json children = json::array(), bool active = true) {
    if (components.is_null()) components = json::array();
    if (children.is_null()) children = json::array();
    return {{"name", name}, {"layer", "UI"}, {"active", active}, {"components", components}, {"children", children}};
}

// Builds a sheet whose component refers to its own children by absolute path, so the root name
// must be the name the view is loaded under.
json Sheet(const std::string& root, bool withLink) {
    json comp = {{"type", "PrivacyPolicy"}, {"_CloseButton", "/" + root + "/Close"}, {"_Mask", "/" + root + "/Mask"}};
    json children = json::array({Ui("Close"), Ui("Mask")});
    // The link's path, its address and its object are added together; the contact sheets have none
    // of them.
    if (withLink) {
        comp["_UrlButton"] = "/" + root + "/Link";
        comp["_Url"] = "https://policy.test/privacy";
        children.push_back(Ui("Link"));
    }
    return {{"name", root}, {"layer", "UI"}, {"components", json::array({comp})}, {"children", children}};
}

class ParentButtonsTest : public ParentFixture {
protected:
    void SetUp() override {
        ParentFixture::SetUp();
        // The views must exist before a button is tapped, since that is when they are looked for.
        for (const char* v : {"privacy_english", "privacy_chinese"}) WriteView(v, Sheet(v, true));
        for (const char* v : {"contactus_en", "contactus_cn"}) WriteView(v, Sheet(v, false));
    }
    // The faces of the privacy and contact buttons start hidden and have to be switched on, while
    // those of the rating button start visible and the wrong one has to be hidden. Both ways of
    // choosing a language are covered like this.
    void OpenButtons() {
        const std::string p = "/UI Root/Buttons/";
        OpenScene(
            json::array({Ui("Buttons",
                            json::array({{{"type", "PrivacyButton"},
                                          {"_OK", p + "Privacy"},
                                          {"_Center", p + "Privacy"},
                                          {"_Chinese", p + "Privacy/Chinese"},
                                          {"_English", p + "Privacy/English"}},
                                         {{"type", "ContactUs"},
                                          {"_OK", p + "Contact"},
                                          {"_Center", p + "Contact"},
                                          {"_Button", p + "Contact"},
                                          {"_Chinese", p + "Contact/Chinese"},
                                          {"_English", p + "Contact/English"}},
                                         {{"type", "Rate"},
                                          {"OK", p + "Rate"},
                                          {"_Chinese", p + "Rate/Chinese"},
                                          {"_English", p + "Rate/English"}}}),
                            json::array({Ui("Privacy", json::array(),
                                            json::array({Ui("Chinese", {}, {}, false), Ui("English", {}, {}, false)})),
                                         Ui("Contact", json::array(),
                                            json::array({Ui("Chinese", {}, {}, false), Ui("English", {}, {}, false)})),
                                         Ui("Rate", json::array(), json::array({Ui("Chinese"), Ui("English")}))}))}));
        Frames(1);
    }
    // Counts the direct children of the UI root with this name, so two copies of a view give 2.
    // Without a UI root the result is 0.
    static int Count(const std::string& root) {
        int n = 0;
        if (GameObject* ui = GameObject::Find("UI Root"))
            for (const auto& child : ui->Children()) n += child->Name() == root;
        return n;
    }
    int Sounds() const { return EventCount("sound", "button_press"); }
};

TEST_F(ParentButtonsTest, EachButtonOpensOneViewPerReadyPeriodInTheSystemLanguage) {
    struct Case {
        const char* lang;
        const char* button;
        const char* view;
        int framesReady;  // 0.2 s for privacy, 0.5 s for contact, at 60 frames a second
    };
    // Traditional Chinese gets the English face and view from the privacy button, which the last
    // case pins down.
    for (const Case& c :
         {Case{"en", "Privacy/English", "privacy_english", 12},
          Case{"zh-Hans", "Privacy/Chinese", "privacy_chinese", 12}, Case{"en", "Contact", "contactus_en", 30},
          Case{"zh-Hans", "Contact", "contactus_cn", 30}, Case{"zh-Hant", "Privacy/English", "privacy_english", 12}}) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.view);
        AppFacts::SetLanguageOverride(c.lang);
        OpenButtons();
        const std::string button = std::string("UI Root/Buttons/") + c.button;
        // Inactive objects are not found, so this also proves that the right face was switched on.
        ASSERT_NE(Find(button), nullptr) << "the face of the system language shows";
        Click(button);
        Click(button);  // a double tap
        // For a period of 12 frames the third tap comes after 10, still too early. Three frames
        // later, at 13, the button is ready and the next tap opens a second view. A period of 30
        // gives 28 and 31 in the same way.
        Frames(c.framesReady - 2);
        Click(button);
        Frames(1);
        EXPECT_EQ(Count(c.view), 1) << "taps while not ready open nothing";
        Frames(2);
        Click(button);
        Frames(1);
        EXPECT_EQ(Count(c.view), 2) << "ready again";
    }
}

TEST_F(ParentButtonsTest, TheBackdropClosesThePolicyLikeItsCloseButton) {
    AppFacts::SetLanguageOverride("en");
    OpenButtons();
    // Each pass opens a sheet of its own and closes it through a different object, and both have
    // to obey the same delay.
    for (const char* closer : {"Mask", "Close"}) {
        Click("UI Root/Buttons/Privacy/English");
        Frames(1);
        ASSERT_EQ(Count("privacy_english"), 1);
        Click(std::string("UI Root/privacy_english/") + closer);
        Frames(1);
        EXPECT_EQ(Count("privacy_english"), 1) << closer << ": the second tap of a double tap does not close it";
        // With the two single frames before it this makes 20 frames, or 0.33 s, since the sheet
        // was opened.
        Frames(18);  // 0.3 s after opening
        Click(std::string("UI Root/privacy_english/") + closer);
        Frames(1);
        EXPECT_EQ(Count("privacy_english"), 0) << closer;
        // A pause before the next pass taps the privacy button again.
        Frames(15);
    }
}

TEST_F(ParentButtonsTest, ThePolicyLinkOpensAtOnceOrBehindTheGateInTheAppleEdition) {
    AppFacts::SetLanguageOverride("en");
    App::Instance().m_ExportType = ExportType::GooglePaid;
    OpenButtons();
    Click("UI Root/Buttons/Privacy/English");
    Frames(1);
    // The link acts on the press alone, and in this edition the address is opened within the same
    // call.
    Press(Find("UI Root/privacy_english/Link"), true);
    ASSERT_EQ(UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_EQ(UrlOpener::OpenedUrls().back(), "https://policy.test/privacy");

    // The edition changes while the sheet is already open, so this also shows that it is looked up
    // at each press and not stored when the sheet starts.
    App::Instance().m_ExportType = ExportType::ApplePay;
    Press(Find("UI Root/privacy_english/Link"), true);
    Frames(1);
    NumLockView* gate = GameObject::FindObjectOfType<NumLockView>();
    ASSERT_NE(gate, nullptr);
    // A wrong answer leaves the gate open, which is why the pointer taken above can still be used
    // to close it.
    AnswerGate(false);
    EXPECT_EQ(UrlOpener::OpenedUrls().size(), 1u) << "a wrong answer never opens the browser";
    Press(gate->m_Close.Get(), true);
    Frames(1);
    EXPECT_EQ(OpenGate(), nullptr);
    EXPECT_EQ(Count("privacy_english"), 1) << "closing the gate leaves the policy open";

    // Closing the gate must not use up the link: a new press has to bring a new gate, and solving
    // that one opens the address.
    Press(Find("UI Root/privacy_english/Link"), true);
    Frames(1);
    AnswerGate(true);
    ASSERT_EQ(UrlOpener::OpenedUrls().size(), 2u);
    EXPECT_EQ(UrlOpener::OpenedUrls().back(), "https://policy.test/privacy");
}

TEST_F(ParentButtonsTest, RateAnswersEveryTapButOpensTheStoreAtMostTwiceASecond) {
    AppFacts::SetLanguageOverride("en");
    App::Instance().m_ExportType = ExportType::AmazonFree;
    OpenButtons();
    EXPECT_TRUE(Find("UI Root/Buttons/Rate/English") != nullptr);
    EXPECT_EQ(Find("UI Root/Buttons/Rate/Chinese"), nullptr) << "only the face of the system language";
    // Sounds are counted from here, so events logged while the screen was set up do not matter.
    const int before = Sounds();
    // The taps fall at frames 0, 10 and 20, all within the 30 frames that follow the first one.
    // Each of them sounds, but only the first opens the store.
    for (int i = 0; i < 3; ++i) {
        Click("UI Root/Buttons/Rate");
        Frames(10);  // 0.17 s apart
    }
    EXPECT_EQ(Sounds() - before, 3) << "a sound on every tap";
    ASSERT_EQ(UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_EQ(UrlOpener::OpenedUrls()[0], "https://rate.test/amazon-free");
    // By now 60 frames have passed since the tap that opened the store, twice the waiting time.
    Frames(30);
    Click("UI Root/Buttons/Rate");
    EXPECT_EQ(UrlOpener::OpenedUrls().size(), 2u) << "ready again after 0.5 s";
}

TEST_F(ParentButtonsTest, TheAppleRatingLinkWaitsForTheGate) {
    AppFacts::SetLanguageOverride("en");
    App::Instance().m_ExportType = ExportType::ApplePay;
    OpenButtons();
    Click("UI Root/Buttons/Rate");
    Frames(1);
    // The tap alone must open nothing. The empty list is checked before the gate is answered, or a
    // link opened too early could not be told from the right one.
    EXPECT_TRUE(UrlOpener::OpenedUrls().empty());
    AnswerGate(true);
    ASSERT_EQ(UrlOpener::OpenedUrls().size(), 1u);
    EXPECT_EQ(UrlOpener::OpenedUrls()[0], "https://rate.test/apple");
}

}  // namespace
}  // namespace pc::test
