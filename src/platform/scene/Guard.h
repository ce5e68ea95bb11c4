#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/MissingReference.h"
#include "platform/services/Log.h"

namespace pc {

/// The place named in a guarded callback's error: a text, or a function that makes the text,
/// called only when there is an error to report (a label built for every call of every frame
/// costs more than most of the calls it names).
template <class Where>
std::string GuardPlace(const Where& where) {
    if constexpr (std::is_invocable_v<const Where&>) return std::string(where());
    else return std::string(std::string_view(where));
}

/// Runs one engine-invoked callback. A missing reference or any other error is logged with the
/// place it came from and the frame carries on.
template <class Where, class F>
bool Guarded(const Where& where, F&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (const MissingReference& e) {
        Log::Error("MissingReferenceException in " + GuardPlace(where) + ": " + e.what());
    } catch (const std::exception& e) {
        Log::Error("Exception in " + GuardPlace(where) + ": " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + GuardPlace(where));
    }
    return false;
}

}  // namespace pc
