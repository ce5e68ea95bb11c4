#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// Calls a method by name, without arguments, on the phone's current activity. This build has no
// activity to talk to: the local layer logs and records each call, and nothing comes back.
class ActivityBridge {
public:
    /// False when the call failed (no method name, or the fail switch is on).
    static bool Call(std::string_view method);

    static void SetFailForTests(bool fail);
    /// Methods called so far, failed ones included.
    static const std::vector<std::string>& Calls();
    static void ResetForTests();
};

}  // namespace pc
