#include "core/AnalyticsEvents.h"

#include <exception>

#include "platform/services/Analytics.h"
#include "platform/services/Log.h"

namespace pc {

void AnalyticsEvents::LogEvent(const std::string& name) {
    // The service reports its own failures the same way; this catches anything it lets through.
    try {
        Analytics::LogEvent(name);
    } catch (const std::exception& e) {
        Log::Info(std::string("Analytics : ") + e.what());
    } catch (...) {
        Log::Info("Analytics : unknown error");
    }
}

}  // namespace pc
