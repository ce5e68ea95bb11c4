#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pc {

// Integers by key that survive a restart, kept as one small JSON object ("settings.json") in the
// data folder. Every change is written at once and atomically, so a crash leaves either the old
// file or the new one. A damaged file reads as an empty store; the next write replaces it and keeps
// the damaged one beside it as "settings.json.damaged".
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    /// The game's store; the executable opens it on the data folder at start-up.
    static SettingsStore& Get();

    /// Reads folder/settings.json, creating the folder if needed. A missing file is an empty store.
    /// False only when the folder cannot be made (the store then keeps values for this run only).
    bool Open(const std::filesystem::path& folder);
    bool IsOpen() const { return !m_Path.empty(); }
    /// The settings file; empty until opened.
    const std::filesystem::path& Path() const { return m_Path; }
    /// True while the file read at Open was damaged and has not been replaced yet.
    bool ReadDamagedFile() const { return m_Damaged; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    /// False when the key is refused (empty, over 256 bytes, control characters, not UTF-8) or the
    /// file cannot be written; an accepted value is kept for this run either way.
    bool SetInt(std::string_view key, int value);
    /// False when the key was absent or the file cannot be written.
    bool DeleteKey(std::string_view key);

private:
    void Load();
    bool Save();

    std::map<std::string, int, std::less<>> m_Values;
    std::filesystem::path m_Path;
    bool m_Damaged = false;
};

}  // namespace pc
