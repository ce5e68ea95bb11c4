/*
 * Answers questions about the device and the run: platform, language, network, frame rate, data
 * folder and quit request. The answers come from one static state in which overrides take
 * precedence over detected values. The language and the preference folder are detected on first
 * need and then cached. Language input from either SDL or an override passes through
 * LanguageTagFor, so callers see one small set of tag forms.
 */
#include "platform/services/AppFacts.h"

#include <SDL.h>

#include <cctype>
#include <system_error>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {

constexpr PlatformKind BuildPlatform() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__IPHONEOS__)
    return PlatformKind::IPhone;
#else
    return PlatformKind::Desktop;
#endif
}

struct FactsState {
    // Empty means the platform chosen at compile time applies.
    std::optional<PlatformKind> platform;
    std::string languageOverride;
    std::optional<std::string> systemLanguage;  // cached: the locale query can be slow
    bool offline = false;
    int targetFrameRate = -1;
    std::filesystem::path dataOverride;
    std::filesystem::path prefPath;  // cached SDL pref path
    bool quit = false;
};

FactsState& State() {
    static FactsState s;
    return s;
}

bool IsAlpha(std::string_view s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    // An empty string has no letters to fail on, so it is refused here explicitly.
    return !s.empty();
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower has undefined behaviour for negative values other than EOF, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Splits on both separators, so "zh_Hant-TW" gives "zh", "Hant" and "TW". The loop runs to i ==
// size to emit the last piece, and an empty input gives one empty piece. The pieces are views into
// s and must not outlive its text.
std::vector<std::string_view> SplitSubtags(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '-' || s[i] == '_') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string QuerySystemLanguage() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    // Reads the environment or the OS settings; no SDL_Init needed.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string tag;
    if (locales) {
        // SDL lists locales in order of preference and ends the list with a null language. The
        // first one that maps to a tag wins; country may be null.
        for (SDL_Locale* l = locales; l->language; ++l) {
            tag = AppFacts::LanguageTagFor(l->language, l->country ? l->country : "");
            if (!tag.empty()) break;
        }
        SDL_free(locales);
    }
    if (!tag.empty()) return tag;
#endif
    return "en";
}

std::filesystem::path QueryPrefPath() {
    char* raw = SDL_GetPrefPath("PrinceCastle", "PrinceCastle");
    // SDL allocates this string, so it is copied and then released with SDL_free. SDL ends the
    // path with a separator, which is stripped below, though a lone "/" is kept.
    if (raw) {
        std::string p(raw);
        SDL_free(raw);
        while (p.size() > 1 && p.back() == '/') p.pop_back();
        return p;
    }
    std::error_code ec;
    std::filesystem::path fallback = std::filesystem::temp_directory_path(ec) / "PrinceCastle";
    if (ec) fallback = "PrinceCastle-data";
    Log::Warning("AppFacts: no user data folder (" + std::string(SDL_GetError()) + "); using '" + fallback.string() +
                 "'");
    return fallback;
}

}  // namespace

PlatformKind AppFacts::Platform() { return State().platform.value_or(BuildPlatform()); }

void AppFacts::SetPlatformForTests(std::optional<PlatformKind> kind) { State().platform = kind; }

// Reduces a locale to a bare lowercase language, except Chinese, which becomes zh-Hans or zh-Hant.
// An explicit script decides first, then the region: "zh_HK" gives zh-Hant, "zh-Hans-HK" gives
// zh-Hans, and plain "zh" falls to zh-Hans. "en-US" gives "en". The result is empty when the first
// part is not two or three letters.
std::string AppFacts::LanguageTagFor(std::string_view language, std::string_view country) {
    std::vector<std::string_view> parts = SplitSubtags(language);
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !IsAlpha(parts[0])) return {};
    std::string lang = Lower(parts[0]);
    std::string script;
    std::string region = Upper(country);
    for (size_t i = 1; i < parts.size(); ++i) {
        // Four letters are taken as a script, two or three characters as a region. A country
        // passed by the caller wins over a region found in the tag.
        if (parts[i].size() == 4 && IsAlpha(parts[i])) script = Lower(parts[i]);
        else if (region.empty() && (parts[i].size() == 2 || parts[i].size() == 3)) region = Upper(parts[i]);
    }
    if (lang != "zh") return lang;
    if (script == "hant") return "zh-Hant";
    if (script == "hans") return "zh-Hans";
    if (region == "TW" || region == "HK" || region == "MO") return "zh-Hant";
    return "zh-Hans";
}

std::string AppFacts::SystemLanguage() {
    FactsState& s = State();
    if (!s.languageOverride.empty()) return s.languageOverride;
    // The "en" fallback is cached as well, so a later change in the system setting is seen only
    // after RefreshLanguage.
    if (!s.systemLanguage) s.systemLanguage = QuerySystemLanguage();
    return *s.systemLanguage;
}

bool AppFacts::SetLanguageOverride(std::string_view tag) {
    if (tag.empty()) {
        State().languageOverride.clear();
        return true;
    }
    // Longer input is refused before parsing and takes the same path as a malformed tag.
    std::string mapped = tag.size() <= 35 ? LanguageTagFor(tag, "") : std::string();
    if (mapped.empty()) {
        Log::Warning("AppFacts: '" + PrintableForLog(tag, 35) +
                     "' is not a language tag (try en, zh-Hans, zh-Hant, ja)");
        return false;
    }
    // The reduced form is stored, not the input: "EN_us" becomes "en". A refused tag leaves the
    // previous override in place.
    State().languageOverride = mapped;
    return true;
}

// Clears only the cached system value; an override, if set, still decides SystemLanguage.
void AppFacts::RefreshLanguage() { State().systemLanguage.reset(); }

Reachability AppFacts::InternetReachability() {
    // The desktop has no carrier; whether a server answers is the download's business.
    return State().offline ? Reachability::NotReachable : Reachability::ViaLocalArea;
}

void AppFacts::SetOffline(bool offline) { State().offline = offline; }

int AppFacts::TargetFrameRate() { return State().targetFrameRate; }

// Zero and negative rates all become -1, the same value as the default.
void AppFacts::SetTargetFrameRate(int fps) { State().targetFrameRate = fps > 0 ? fps : -1; }

std::filesystem::path AppFacts::DataFolder() {
    FactsState& s = State();
    std::filesystem::path folder = s.dataOverride;
    if (folder.empty()) {
        if (s.prefPath.empty()) s.prefPath = QueryPrefPath();
        folder = s.prefPath;
    }
    // Runs on each call, so a folder deleted meanwhile is created again. On failure the path is
    // still returned after a warning, and callers meet the error when they use it.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Warning("AppFacts: cannot create data folder '" + folder.string() + "': " + ec.message());
    return folder;
}

// An empty path removes the override, and DataFolder goes back to the preference folder.
void AppFacts::SetDataFolder(const std::filesystem::path& folder) { State().dataOverride = folder; }

void AppFacts::RequestQuit() {
    FactsState& s = State();
    // Repeated requests stop here, so the trace gets one quit event per run or test reset.
    if (s.quit) return;
    s.quit = true;
    Trace::Get().Event("quit");
}

bool AppFacts::QuitRequested() { return State().quit; }

void AppFacts::ResetForTests() {
    FactsState& s = State();
    // Besides the overrides, this drops the cached language and preference folder, so both are
    // queried again on next use.
    s = FactsState{};
}

}  // namespace pc
