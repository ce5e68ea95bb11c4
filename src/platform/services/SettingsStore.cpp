/*
 * Loads a flat JSON object of integers into a map and rewrites the whole file on each change. Open
 * sets the path and calls Load, which feeds the parser's events to a reader that takes nothing but
 * 32-bit integers. SetInt and DeleteKey change the map first and then call Save, which goes
 * through a temporary file, fsync and rename. The damaged flag set by Load tells Save to move the
 * bad file aside before replacing it.
 */
#include "platform/services/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/net/LocalFile.h"
#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {

using nlohmann::json;

// A settings file holds a handful of counters; anything this big is not ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxKeyBytes = 256;

// Reads the file as a flat object of 32-bit integers straight from the parser's events, so nothing
// else (nesting, strings, floats) ever becomes a value, and deep nesting never builds a deep tree.
class FlatIntReader {
public:
    // Filled while parsing, so after an error it may hold the first part of the file; Load takes
    // it over only when the whole parse succeeded.
    std::map<std::string, int, std::less<>> values;
    std::string error;

    bool null() { return WrongType("null"); }
    bool boolean(bool) { return WrongType("a boolean"); }
    // The parser sends numbers with a minus sign here and the others to number_unsigned, so each
    // needs its own range check: -2147483648 passes here, while 2147483648 is refused there.
    bool number_integer(json::number_integer_t v) {
        if (m_Depth != 1) return NotAnObject();
        if (v < INT_MIN || v > INT_MAX) return Fail("'" + Key() + "' is out of the 32-bit range");
        // A key that occurs twice keeps its last value.
        values[m_Key] = int(v);
        return true;
    }
    bool number_unsigned(json::number_unsigned_t v) {
        if (m_Depth != 1) return NotAnObject();
        if (v > json::number_unsigned_t(INT_MAX)) return Fail("'" + Key() + "' is out of the 32-bit range");
        values[m_Key] = int(v);
        return true;
    }
    bool number_float(json::number_float_t, const std::string&) { return WrongType("a fraction"); }
    bool string(std::string&) { return WrongType("a string"); }
    bool binary(json::binary_t&) { return WrongType("binary data"); }
    bool start_object(std::size_t) {
        // The depth is 0 before the outer object and 1 inside it; a second object is refused here,
        // so it does not go higher.
        if (m_Depth != 0) return WrongType("an object");
        ++m_Depth;
        return true;
    }
    bool key(std::string& k) {
        m_Key = k;
        return true;
    }
    bool end_object() {
        --m_Depth;
        return true;
    }
    bool start_array(std::size_t) { return WrongType("an array"); }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) { return Fail(e.what()); }

private:
    std::string Key() const { return PrintableForLog(m_Key, 64); }
    // Returning false stops the parser, and the first reason is the one kept.
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool NotAnObject() { return Fail("the file holds no JSON object"); }
    bool WrongType(const char* what) {
        // At depth 0 no key has been read yet, so a file holding just [1] or null is reported as
        // no object.
        if (m_Depth != 1) return NotAnObject();
        return Fail("'" + Key() + "' holds " + what + ", not an integer");
    }

    int m_Depth = 0;
    std::string m_Key;
};

bool KeyAccepted(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyBytes) return false;
    for (char c : key)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    // Save dumps its document with the same strict UTF-8 check, so a bad key let into the map
    // would make every later Save throw.
    try {
        (void)json(std::string(key)).dump();  // throws on bytes that are not UTF-8
    } catch (const json::exception&) {
        return false;
    }
    return true;
}

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
        // interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

SettingsStore& SettingsStore::Get() {
    static SettingsStore store;
    return store;
}

bool SettingsStore::Open(const std::filesystem::path& folder) {
    // Everything is reset before the folder is tried, so a failed Open leaves an empty, unopened
    // store and no values from an earlier folder.
    m_Values.clear();
    m_Damaged = false;
    m_Path.clear();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Warning("SettingsStore: cannot create folder '" + folder.string() + "': " + ec.message() +
                     "; settings last for this run only");
        return false;
    }
    m_Path = folder / kFileName;
    Load();
    return true;
}

void SettingsStore::Load() {
    struct stat st {};
    // Only a missing file counts as a first run; another stat error, such as a denied permission,
    // goes on to the read.
    if (::stat(m_Path.c_str(), &st) != 0 && errno == ENOENT) return;  // no settings yet
    // A regular file of bounded size only: a FIFO in its place would block the start for ever.
    std::string text, readError;
    const bool readFailed = !LocalFile::Read(m_Path.string(), kMaxFileBytes, text, readError);

    std::string why;
    if (readFailed) why = readError;
    else if (text.find('\0') != std::string::npos)
        why = "NUL byte in the file";  // the parser would take it for the end and stop silently
    else {
        FlatIntReader reader;
        bool ok = false;
        try {
            // The last argument makes the parse strict: text after the closing brace is an error
            // too.
            ok = json::sax_parse(text, &reader, json::input_format_t::json, true);
        } catch (const json::exception& e) {
            reader.error = e.what();
        }
        if (ok) m_Values = std::move(reader.values);
        else why = reader.error.empty() ? "not a settings object" : reader.error;
    }
    if (!why.empty()) {
        m_Damaged = true;
        m_Values.clear();
        Log::Warning("SettingsStore: damaged settings file '" + m_Path.string() + "' (" + why +
                     "); using defaults, the next change replaces it");
    }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? defaultValue : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

bool SettingsStore::SetInt(std::string_view key, int value) {
    if (!KeyAccepted(key)) {
        Log::Warning("SettingsStore: refused key '" + PrintableForLog(key, 64) + "'");
        return false;
    }
    // The map changes before the file is written, so the value holds for this run even if Save
    // fails.
    m_Values[std::string(key)] = value;
    Trace::Get().Event("settings", {{"key", std::string(key)}, {"value", value}});
    return Save();
}

bool SettingsStore::DeleteKey(std::string_view key) {
    auto it = m_Values.find(key);
    // An absent key returns here without rewriting the file.
    if (it == m_Values.end()) return false;
    m_Values.erase(it);
    return Save();
}

bool SettingsStore::Save() {
    if (!IsOpen()) {
        Log::Warning("SettingsStore: not opened on a folder; the change lasts for this run only");
        return false;
    }
    // Starting from an object makes an empty store write {}; a default json would dump as null,
    // which Load would take for damage.
    json doc = json::object();
    for (auto& [k, v] : m_Values) doc[k] = v;
    std::string text = doc.dump(1, '\t') + "\n";

    // Temporary file beside the target so the rename stays on one file system and is atomic.
    std::string temp = m_Path.string() + ".XXXXXX";
    // mkostemp replaces the X's in temp with the name it chose, so temp names the real file for
    // the rename and the unlink below.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("SettingsStore: cannot write '" + m_Path.string() + "': " + ErrnoText());
        return false;
    }
    // The data must be on the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // The reason is taken now because close may change errno.
    std::string why = ok ? "" : ErrnoText();
    // close can report a late write error, which also fails the save; an earlier reason is not
    // overwritten.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    // The damaged file is moved only once its replacement is fully written, so a full disk leaves
    // it where it was. A ".damaged" file from before is replaced, and ENOENT just means there is
    // nothing left to keep.
    if (ok && m_Damaged) {
        std::string keep = m_Path.string() + ".damaged";
        if (::rename(m_Path.c_str(), keep.c_str()) == 0)
            Log::Warning("SettingsStore: kept the damaged file as '" + keep + "'");
        else if (errno != ENOENT)
            Log::Warning("SettingsStore: could not keep the damaged file as '" + keep + "': " + ErrnoText());
    }
    if (ok && ::rename(temp.c_str(), m_Path.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Warning("SettingsStore: cannot write '" + m_Path.string() + "': " + why);
        return false;
    }
    m_Damaged = false;
    // The rename itself must reach the disk too.
    int dir = ::open(m_Path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to sync the folder does not fail the save.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace pc
