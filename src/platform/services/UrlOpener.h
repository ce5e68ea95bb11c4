#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// Opens web and store addresses with the system (xdg-open on the desktop). Only http, https,
// market and itms-apps addresses pass; the program is started directly with the address as one
// argument, never through a shell, and the game does not wait for it.
class UrlOpener {
public:
    static constexpr std::size_t kMaxLength = 2048;

    /// True when the address was accepted (and, with launching on, the opener was started).
    static bool Open(std::string_view url);
    /// Why an address would be refused; empty when it would be accepted.
    static std::string Refusal(std::string_view url);

    /// Headless runs and tests record addresses but start nothing.
    static void SetLaunchEnabled(bool enabled);
    static bool LaunchEnabled();
    /// The program started with the address as its only argument; "xdg-open" by default.
    static void SetLauncherForTests(std::string program);

    /// Accepted addresses, oldest first (the last 64).
    static const std::vector<std::string>& OpenedUrls();
    /// Collects openers that have finished; called by Open and once a frame. Returns how many run.
    static std::size_t ReapChildren();

    static void ResetForTests();
};

}  // namespace pc
