#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

// Whole-file reads, and whole-file writes that land atomically (WriteDurable, then Replace), for
// downloads served from disk and for the bundle cache.
struct LocalFile {
    /// The largest file the game reads whole: content documents, bundles (from disk, the cache or
    /// a download) and scripts. 32 MiB is eight times the largest scene bundle we cook.
    static constexpr std::size_t MaxBytes = std::size_t(32) << 20;
    /// Reads a regular file of at most maxBytes; false with the reason (naming the path) otherwise.
    static bool Read(const std::string& path, std::size_t maxBytes, std::string& body, std::string& error);
    /// Writes head then body to path and flushes it to disk; a failed write leaves no file.
    static bool WriteDurable(const std::string& path, std::string_view head, std::string_view body, std::string& error);
    /// Renames from over to in one step, so a reader sees the old file or the new one.
    static bool Replace(const std::string& from, const std::string& to, std::string& error);
};

}  // namespace pc
