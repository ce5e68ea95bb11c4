/*
 * Logs analytics events named after the active scene; an object enabled twice before its
 * destruction gives two enters and one exit.
 */
#include "core/SceneVisitLog.h"

#include "core/AnalyticsEvents.h"
#include "platform/scene/SceneManager.h"

namespace pc {

PC_REGISTER(SceneVisitLog) {}

void SceneVisitLog::OnEnable() {
    AnalyticsEvents::LogEvent(AnalyticsEvents::EnterPrefix + SceneManager::Get().ActiveSceneName());
}

void SceneVisitLog::OnDestroy() {
    AnalyticsEvents::LogEvent(AnalyticsEvents::ExitPrefix + SceneManager::Get().ActiveSceneName());
}

}  // namespace pc
