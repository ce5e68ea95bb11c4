/*
 * Stands in for calls to a phone activity by logging, tracing and recording each method name in
 * one static state. The tests' fail switch changes the result, not what is recorded.
 */
#include "platform/services/ActivityBridge.h"

#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {

struct BridgeState {
    bool fail = false;
    std::vector<std::string> calls;
};

BridgeState& State() {
    static BridgeState s;
    return s;
}

}  // namespace

bool ActivityBridge::Call(std::string_view method) {
    BridgeState& s = State();
    if (method.empty()) {
        Log::Warning("ActivityBridge: call without a method name");
        return false;
    }
    std::string name(method);
    // Recorded before the fail switch is checked, and in its raw form; PrintableForLog is applied
    // only to log text. Empty names return earlier and are not recorded.
    s.calls.push_back(name);
    Log::Info("ActivityBridge: " + PrintableForLog(name));
    Trace::Get().Event("bridge", {{"method", name}});
    if (s.fail) {
        Log::Warning("ActivityBridge: " + PrintableForLog(name) + " failed: no current activity");
        return false;
    }
    return true;
}

void ActivityBridge::SetFailForTests(bool fail) { State().fail = fail; }
const std::vector<std::string>& ActivityBridge::Calls() { return State().calls; }
void ActivityBridge::ResetForTests() { State() = BridgeState{}; }

}  // namespace pc
