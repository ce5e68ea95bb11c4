/*
 * Builds the content for parental gate tests and drives the gate as a finger would. SetUp writes
 * the app's rating links and a gate view as JSON, and OpenScene then adds a scene, boots the core
 * and loads that scene, so content has to be written before OpenScene runs. After that a test
 * opens the gate through the code under test, looks it up by component type and answers it through
 * UI listener callbacks. Addresses are recorded by UrlOpener with launching switched off, which
 * lets a test count them.
 */
#include "parent_area/ParentFixture.h"

#include <gtest/gtest.h>

#include "parent_area/NumLockView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UIEventListener.h"

namespace pc::test {
using nlohmann::json;

void ParentFixture::SetUp() {
    CoreFixture::SetUp();
    UrlOpener::ResetForTests();
    UrlOpener::SetLaunchEnabled(false);
    // Every edition's link has a different address, so an opened address shows which field it was
    // read from.
    WriteApp({{"_RateUrlGoogleFree", "https://rate.test/google-free"},
              {"_RateUrlGooglePaid", "https://rate.test/google-paid"},
              {"_RateUrlAmazonFree", "https://rate.test/amazon-free"},
              {"_RateUrlAmazonPaid", "https://rate.test/amazon-paid"},
              {"_RateUrlHuaWeiFree", "https://rate.test/huawei-free"},
              {"_RateUrlHuaWeiPaid", "https://rate.test/huawei-paid"},
              {"_RateUrlApplePay", "https://rate.test/apple"}});
    auto label = [](const std::string& name) {
        // json::array keeps a one-element list an array of one object; with plain braces
        // nlohmann's initializer rules can turn such a list into something else.
        return json{{"name", name}, {"layer", "UI"}, {"components", json::array({{{"type", "UILabel"}}})}};
    };
    auto button = [&](const std::string& name) {
        return json{{"name", name},
                    {"layer", "UI"},
                    {"components", json::array({{{"type", "UICollider"}, {"size", {150, 150}}}})},
                    {"children", json::array({label("Num")})}};
    };
    // The component's fields name their objects by full path from the view's root, so renaming the
    // root, "Panel" or a child below means changing these strings too.
    const std::string v = "/NumLockView/Panel/";
    WriteView(
        "Lock/NumLockView",
        {{"name", "NumLockView"},
         {"layer", "UI"},
         {"components", json::array({{{"type", "NumLockView"},
                                      {"_Close", v + "Close"},
                                      {"_AddNum1", v + "A"},
                                      {"_AddNum2", v + "B"},
                                      {"_QuePos", v + "Slot"},
                                      {"_HiEn", v + "HiEn"},
                                      {"_HiCn", v + "HiCn"},
                                      {"_Anses", {v + "Ans0", v + "Ans1", v + "Ans2"}},
                                      {"_AnsNums", {v + "Ans0/Num", v + "Ans1/Num", v + "Ans2/Num"}}}})},
         {"children",
          json::array({{{"name", "Panel"},
                        {"layer", "UI"},
                        {"components", json::array({{{"type", "Animator"}, {"controller", "gate"}}})},
                        {"children", json::array({label("A"),
                                                  label("B"),
                                                  {{"name", "Slot"}, {"layer", "UI"}, {"position", {190, 40, 0}}},
                                                  {{"name", "HiEn"}, {"active", false}},
                                                  {{"name", "HiCn"}, {"active", false}},
                                                  button("Ans0"),
                                                  button("Ans1"),
                                                  button("Ans2"),
                                                  {{"name", "Close"},
                                                   {"layer", "UI"},
                                                   {"components", json::array({{{"type", "UICollider"}}})}}})}}})}});
}

void ParentFixture::WriteView(const std::string& path, const json& object) {
    json doc = {{"object", object}};
    // Only the gate's document gets clips; any other path is written with nothing but its
    // "object". The shake moves x from 0 to 20 at 0.2 s and back to 0 at 0.4 s, so the panel ends
    // where it began.
    if (path == "Lock/NumLockView")
        doc["clips"] = {
            {"gate_idle",
             {{"length", 0.1}, {"curves", json::array({{{"property", "position.x"}, {"keys", {{0, 0}}}}})}}},
            {"gate_shake",
             {{"length", 0.4},
              {"curves", json::array({{{"property", "position.x"}, {"keys", {{0, 0}, {0.2, 20}, {0.4, 0}}}}})}}}};
    // The name "gate" must match the controller that the Animator on "Panel" asks for in SetUp.
    // "Shake" does not loop.
    if (path == "Lock/NumLockView")
        doc["controllers"] = {
            {"gate",
             {{"default", "Idle"},
              {"states", json::array({{{"name", "Idle"}, {"clip", "gate_idle"}},
                                      {{"name", "Shake"}, {"clip", "gate_shake"}, {"loop", false}}})}}}};
    WriteFile("resources/" + path + ".json", doc.dump());
}

void ParentFixture::OpenScene(const json& uiChildren) {
    WriteBuiltInScene("Parents",
                      json::array({{{"name", "UI Root"},
                                    {"layer", "UI"},
                                    {"components", json::array({{{"type", "UIRoot"}, {"manualHeight", 768}}})},
                                    {"children", uiChildren}}}));
    Boot();
    SceneManager::Get().LoadSceneNow("Parents");
}

GameObject* ParentFixture::OpenGate() {
    NumLockView* gate = GameObject::FindObjectOfType<NumLockView>();
    return gate ? &gate->Owner() : nullptr;
}

GameObject* ParentFixture::Find(const std::string& path) { return GameObject::Find(path); }

void ParentFixture::Click(GameObject* go) {
    // Calls the listener directly, without any pointer position or hit test. If there is no
    // listener the click is dropped without a failure, so a test must check the effect.
    if (auto* l = UIEventListener::Get(go)) l->OnClick();
}

void ParentFixture::Click(const std::string& path) { Click(Find(path)); }

void ParentFixture::AnswerGate(bool right) {
    NumLockView* gate = GameObject::FindObjectOfType<NumLockView>();
    // The assertion leaves this helper only; the calling test runs on with a recorded failure.
    ASSERT_NE(gate, nullptr) << "no gate is open";
    // A wrong answer is the slot after the right one, wrapping at three buttons: with the answer
    // in slot 2, (2 + 1) % 3 gives slot 0.
    const int slot = right ? gate->m_AnswerIndex : (gate->m_AnswerIndex + 1) % 3;
    GameObject* button = gate->m_Anses[std::size_t(slot)].Get();
    // Answers go in as a press and a release on the same button rather than through Click, and the
    // frames run afterwards let the gate react.
    Press(button, true);
    Press(button, false);
    Frames(40);
}

void ParentFixture::Press(GameObject* go, bool pressed) {
    if (auto* l = UIEventListener::Get(go)) l->OnPress(pressed ? 1 : 0);
}

}  // namespace pc::test
