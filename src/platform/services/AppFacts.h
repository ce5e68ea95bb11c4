#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

enum class PlatformKind { Desktop, Android, IPhone };

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// Facts about the device and the run that the game asks for: platform, language, network, frame
// rate, data folder and the quit request. Everything works without SDL video being initialised.
class AppFacts {
public:
    /// The platform this build runs on, unless a test has set another one.
    static PlatformKind Platform();
    /// nullopt gives the build's own platform back.
    static void SetPlatformForTests(std::optional<PlatformKind> kind);

    /// Language tag of the system ("en", "zh-Hans", "zh-Hant", "ja", ...), or the override.
    static std::string SystemLanguage();
    /// Takes "--lang" values; "zh", "zh-CN" and "zh_TW" are normalised like system locales.
    /// An empty tag clears the override. Returns false (and keeps the old one) for a malformed tag.
    static bool SetLanguageOverride(std::string_view tag);
    /// Reads the system's preferred locales again (on SDL_LOCALECHANGED).
    static void RefreshLanguage();
    /// Maps one locale (language as SDL reports it, possibly with a script, and country) to our
    /// tag; empty when the language is not a language code (the "C" locale, for one).
    static std::string LanguageTagFor(std::string_view language, std::string_view country);

    static Reachability InternetReachability();
    /// "--offline": the network reads as not reachable.
    static void SetOffline(bool offline);

    /// -1 leaves the engine's default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    /// The user's data folder, created if missing: SDL's pref path unless "--data" set one.
    static std::filesystem::path DataFolder();
    /// An empty path goes back to SDL's pref path.
    static void SetDataFolder(const std::filesystem::path& folder);

    /// The frame loop reads QuitRequested() and leaves after the current frame.
    static void RequestQuit();
    static bool QuitRequested();

    /// Forgets every override, the quit request and the cached language.
    static void ResetForTests();
};

}  // namespace pc
