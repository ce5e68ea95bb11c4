#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/scene/MissingReference.h"
#include "platform/services/Log.h"

namespace pc {

/// Runs one engine-invoked callback. A missing reference or any other error is logged with the
/// place it came from and the frame carries on.
template <class F>
bool Guarded(std::string_view where, F&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (const MissingReference& e) {
        Log::Error("MissingReferenceException in " + std::string(where) + ": " + e.what());
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(where) + ": " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + std::string(where));
    }
    return false;
}

}  // namespace pc
