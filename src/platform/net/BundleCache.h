#pragma once
#include <cstdint>
#include <mutex>
#include <string>

namespace pc {

// Bundle bytes kept on disk by (url, version) for the cache-or-download fetch. One file per URL,
// named by a hash of the URL (never the URL itself), holding a header line with the URL, version
// and size in front of the bytes; a new version overwrites the old. Loads run on the main thread;
// stores run on the download worker and land by rename, so a load sees the old or the new file,
// never half of one. Clear() also voids stores still in flight.
class BundleCache {
public:
    explicit BundleCache(std::string dir) : m_Dir(std::move(dir)) {}

    const std::string& Dir() const { return m_Dir; }

    /// The cached bytes of url at exactly this version; false when absent, stale or damaged.
    bool Load(const std::string& url, int version, std::size_t maxBytes, std::string& body) const;

    /// Taken when a fetch starts; a Clear() after it makes Store() of that fetch a no-op.
    std::uint64_t Generation() const;
    /// Writes the entry atomically; false with the reason on failure.
    bool Store(const std::string& url, int version, const std::string& body, std::uint64_t generation,
               std::string& error);
    /// Removes every entry and every left-over temporary file.
    void Clear();

    /// The entry's file name: 16 hex digits of a 64-bit FNV-1a hash of the URL, ".bundle".
    static std::string FileNameFor(const std::string& url);

private:
    std::string m_Dir;
    mutable std::mutex m_Mutex;
    std::uint64_t m_Generation = 0;
};

}  // namespace pc
