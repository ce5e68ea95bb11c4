/*
 * Checks an address, records it and starts a launcher process with it. Open first collects
 * finished children, then asks Refusal for a reason; an accepted address enters the history and
 * the trace whether or not launching is on. Started process ids stay in the shared state until
 * ReapChildren has collected them.
 */
#include "platform/services/UrlOpener.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "platform/services/Trace.h"

// POSIX leaves it to the program to declare this; it hands the game's environment on to the
// launcher.
extern char** environ;

namespace pc {
namespace {

constexpr std::size_t kHistory = 64;
constexpr std::string_view kSchemes[] = {"http", "https", "market", "itms-apps"};

struct OpenerState {
    bool launch = true;
    std::string launcher = "xdg-open";
    std::vector<std::string> opened;
    std::vector<pid_t> children;
};

OpenerState& State() {
    static OpenerState s;
    return s;
}

}  // namespace

std::string UrlOpener::Refusal(std::string_view url) {
    if (url.empty()) return "empty address";
    if (url.size() > kMaxLength) return "longer than 2048 characters";
    // The launcher would read a leading '-' as an option instead of an address.
    if (url.front() == '-') return "starts with '-'";
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return "control character";
        if (c == ' ') return "space";
        // Store and web addresses arrive percent-encoded; raw bytes above ASCII could hide C1
        // controls or look-alike text.
        if (c >= 0x80) return "non-ASCII byte";
    }
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "no scheme";
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (std::find(std::begin(kSchemes), std::end(kSchemes), scheme) == std::end(kSchemes))
        return "scheme '" + PrintableForLog(scheme, 32) + "' is not http, https, market or itms-apps";
    if (url.substr(colon + 1, 2) != "//" || url.size() <= colon + 3) return "no '//' and address after the scheme";
    return {};
}

bool UrlOpener::Open(std::string_view url) {
    OpenerState& s = State();
    ReapChildren();
    std::string why = Refusal(url);
    if (!why.empty()) {
        Log::Warning("UrlOpener: refused '" + PrintableForLog(url) + "': " + why);
        return false;
    }
    std::string address(url);
    s.opened.push_back(address);
    if (s.opened.size() > kHistory) s.opened.erase(s.opened.begin());
    Trace::Get().Event("url", {{"url", address}});
    if (!s.launch) {
        Log::Info("UrlOpener: " + address + " (launching is off)");
        return true;
    }
    // argv needs writable pointers and a closing null; address is a local copy because a
    // string_view need not end in a NUL.
    std::vector<char*> argv = {s.launcher.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error code instead of setting errno, so the message below uses rc.
    int rc = ::posix_spawnp(&pid, s.launcher.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning("UrlOpener: cannot start " + s.launcher + " for '" + address + "': " + std::strerror(rc));
        return false;
    }
    s.children.push_back(pid);
    Log::Info("UrlOpener: " + address);
    return true;
}

std::size_t UrlOpener::ReapChildren() {
    auto& children = State().children;
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // With WNOHANG a running child gives 0 and stays in the list. ECHILD means it was
        // collected elsewhere, so its id is dropped too; a finished child that nobody waits for
        // would remain a zombie.
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
    return children.size();
}

void UrlOpener::SetLaunchEnabled(bool enabled) { State().launch = enabled; }
bool UrlOpener::LaunchEnabled() { return State().launch; }
void UrlOpener::SetLauncherForTests(std::string program) {
    State().launcher = program.empty() ? "xdg-open" : std::move(program);
}
const std::vector<std::string>& UrlOpener::OpenedUrls() { return State().opened; }

void UrlOpener::ResetForTests() {
    OpenerState& s = State();
    s.launch = true;
    s.launcher = "xdg-open";
    s.opened.clear();
    // Children still running are kept so a later call can collect them.
}

}  // namespace pc
