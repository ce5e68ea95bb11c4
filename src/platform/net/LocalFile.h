#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

// Whole-file reads, and whole-file writes that land atomically (WriteDurable, then Replace), for
// downloads served from disk and for the bundle cache.
struct LocalFile {
    /// Reads a regular file of at most maxBytes; false with the reason (naming the path) otherwise.
    static bool Read(const std::string& path, std::size_t maxBytes, std::string& body, std::string& error);
    /// Writes head then body to path and flushes it to disk; a failed write leaves no file.
    static bool WriteDurable(const std::string& path, std::string_view head, std::string_view body,
                             std::string& error);
    /// Renames from over to in one step, so a reader sees the old file or the new one.
    static bool Replace(const std::string& from, const std::string& to, std::string& error);
};

}  // namespace pc
