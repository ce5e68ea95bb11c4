/*
 * Keeps one file per URL, a line of JSON followed by the raw body, and believes it on reading only
 * when the line matches the request and the file's real size. Store() prepares a temporary file
 * and then renames it over the entry. The generation number links Store() and Clear(): a caller
 * reads it before fetching and hands it back, and a Clear() in between makes the numbers differ.
 */
#include "platform/net/BundleCache.h"

#include <atomic>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/net/LocalFile.h"

namespace pc {
namespace {

// Load() adds this to the body limit so that the header does not use up room meant for the body.
constexpr std::size_t kMaxHeaderBytes = 16384;

// dump() without indentation gives one line and escapes line breaks inside strings, so the first
// newline in the file ends the header. Invalid UTF-8 in the URL is replaced instead of throwing.
std::string Header(const std::string& url, int version, std::size_t size) {
    nlohmann::json head = {{"url", url}, {"version", version}, {"size", size}};
    return head.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string BundleCache::FileNameFor(const std::string& url) {
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned, so that bytes from 0x80 up are not sign-extended into the hash.
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bundle", static_cast<unsigned long long>(hash));
    return name;
}

// Writes body only after every check has passed; a miss leaves it as it was.
bool BundleCache::Load(const std::string& url, int version, std::size_t maxBytes, std::string& body) const {
    std::string file;
    std::string error;
    std::string path = m_Dir + "/" + FileNameFor(url);
    if (!LocalFile::Read(path, maxBytes + kMaxHeaderBytes, file, error)) return false;
    std::size_t eol = file.find('\n');
    if (eol == std::string::npos || eol > kMaxHeaderBytes) return false;
    // Written by us, but the disk may hand back anything: check every field before trusting it.
    nlohmann::json head = nlohmann::json::parse(file.begin(), file.begin() + std::ptrdiff_t(eol), nullptr, false);
    // A failed parse yields a discarded value instead of an exception, and that is not an object
    // either.
    if (!head.is_object()) return false;
    auto field = [&](const char* key) { return head.contains(key) ? head[key] : nlohmann::json(); };
    nlohmann::json u = field("url"), v = field("version"), s = field("size");
    // Two URLs with the same hash share a file, so the stored URL must match as well.
    if (!u.is_string() || u.get<std::string>() != url) return false;
    if (!v.is_number_integer() || v.get<long long>() != version) return false;
    // With the newline at index 60 and a file of 1061 bytes, the header must say 1000; a cut-off
    // file fails here.
    if (!s.is_number_unsigned() || s.get<unsigned long long>() != file.size() - eol - 1) return false;
    body = file.substr(eol + 1);
    return true;
}

std::uint64_t BundleCache::Generation() const {
    std::lock_guard lock(m_Mutex);
    return m_Generation;
}

bool BundleCache::Store(const std::string& url, int version, const std::string& body, std::uint64_t generation,
                        std::string& error) {
    static std::atomic<unsigned> s_TempCounter{0};
    std::error_code ec;
    // Said here: the write below would only report the folder as missing, not why it is.
    if (!std::filesystem::create_directories(m_Dir, ec) && ec) {
        error = "cannot create the cache folder " + m_Dir + ": " + ec.message();
        return false;
    }
    std::string name = FileNameFor(url);
    std::string path = m_Dir + "/" + name;
    // The counter keeps two stores of the same URL from writing to one temporary file.
    std::string temp = path + "." + std::to_string(s_TempCounter++) + ".tmp";
    // Written outside the lock so that Clear() on the main thread never waits for a large write;
    // only the rename, which decides whether the entry appears, is ordered against Clear().
    if (!LocalFile::WriteDurable(temp, Header(url, version, body.size()), body, error)) return false;
    std::lock_guard lock(m_Mutex);
    // The check and the rename share one lock, so Clear() cannot slip in between. A voided store
    // counts as success, since nothing went wrong.
    if (generation != m_Generation) {
        std::filesystem::remove(temp, ec);
        return true;
    }
    return LocalFile::Replace(temp, path, error);
}

void BundleCache::Clear() {
    std::lock_guard lock(m_Mutex);
    ++m_Generation;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(m_Dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string ext = it->path().extension().string();
        // Kept apart from ec so that one file that cannot be removed does not end the loop.
        std::error_code removeError;
        if (ext == ".bundle" || ext == ".tmp") std::filesystem::remove(it->path(), removeError);
    }
}

}  // namespace pc
