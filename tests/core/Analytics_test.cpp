/*
 * Checks which analytics events a scene's visit log sends, by reading them back from the trace in
 * the order they were recorded. Scenes are written as small JSON documents and loaded at once, so
 * entering and leaving happen within the test body. A last test makes the service fail and expects
 * no more than a log line.
 */
#include <string>
#include <vector>

#include "core/AnalyticsEvents.h"
#include "core/SceneVisitLog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Trace.h"
#include "support/CoreFixture.h"

namespace pc::test {
namespace {
using nlohmann::json;

class AnalyticsTest : public CoreFixture {
protected:
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        // The trace holds other kinds of events too; only the analytics ones count, and a missing
        // key reads as empty.
        for (const auto& e : Trace::Get().Events())
            if (e.value("event", "") == "analytics") out.push_back(e.value("name", ""));
        return out;
    }
};

TEST_F(AnalyticsTest, AVisitLogReportsEnteringAndLeavingItsScene) {
    WriteBuiltInScene("stable",
                      json::array({{{"name", "Visit"}, {"components", json::array({{{"type", "SceneVisitLog"}}})}}}));
    // This scene has no visit log, so only the exit from the stable is added and no Enter_select.
    WriteBuiltInScene("select", json::array({{{"name", "Map"}}}));
    SceneManager::Get().LoadSceneNow("stable");
    SceneManager::Get().LoadSceneNow("select");
    EXPECT_EQ(Events(), (std::vector<std::string>{"Enter_stable", "Exit_stable"}));
}

TEST_F(AnalyticsTest, EnablingTheVisitLogAgainSendsASecondEnter) {
    WriteBuiltInScene("stable",
                      json::array({{{"name", "Visit"}, {"components", json::array({{{"type", "SceneVisitLog"}}})}}}));
    SceneManager::Get().LoadSceneNow("stable");
    auto* log = GameObject::Find("Visit")->GetComponent<SceneVisitLog>();
    // Switching the component off sends nothing; the exit event belongs to leaving the scene.
    // Switching it on sends the enter event again.
    log->SetEnabled(false);
    log->SetEnabled(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Enter_stable", "Enter_stable"}));
}

TEST_F(AnalyticsTest, AFailingServiceOnlyWritesItsLogLine) {
    Analytics::SetFailForTests(true);
    AnalyticsEvents::LogEvent("Enter_title");
    EXPECT_TRUE(LogContains("Analytics : "));
    // The switch is static and would make later tests fail to send, so it is turned back.
    Analytics::SetFailForTests(false);
}

}  // namespace
}  // namespace pc::test
