/*
 * Appends each named event as one JSON line with a UTC time, moving the file aside when it would
 * grow too large. LogEvent is the single entry point: the helpers throw on failure, and it turns
 * whatever they throw into a warning and a false result. The file is opened and closed for each
 * event, so no descriptor is held between calls.
 */
#include "platform/services/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {

bool g_Fail = false;

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    // The remainder gives the milliseconds within the second: 1234567 ms since the epoch leaves
    // 567, printed as ".567Z".
    long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &tm);
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03ldZ", ms);
    return std::string(date) + millis;
}

void Report(const std::string& error) { Log::Warning("Analytics : " + error); }

// Throws std::runtime_error with the reason; LogEvent turns it into a warning.
void Append(const std::filesystem::path& path, const std::string& line) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open '" + path.string() + "': " + std::strerror(errno));
    struct stat st {};
    // The new line counts towards the limit: a file of 1048500 bytes plus a line of 80 makes
    // 1048580, above 1048576, so it rotates first. If fstat fails, rotation is skipped and the
    // line is still appended.
    if (::fstat(fd, &st) == 0 && st.st_size + long(line.size()) > Analytics::kMaxFileBytes) {
        ::close(fd);
        std::string old = path.string() + ".1";
        // rename replaces an existing ".1" file, so at most one older log is kept.
        if (::rename(path.c_str(), old.c_str()) != 0)
            throw std::runtime_error("cannot rotate '" + path.string() + "': " + std::strerror(errno));
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot open '" + path.string() + "': " + std::strerror(errno));
    }
    // One write per line: with O_APPEND a line is never interleaved with another writer's.
    ssize_t n = ::write(fd, line.data(), line.size());
    // Saved at once because close may overwrite errno before the message is built.
    int err = errno;
    ::close(fd);
    if (n != ssize_t(line.size()))
        throw std::runtime_error("cannot write '" + path.string() +
                                 "': " + (n < 0 ? std::strerror(err) : "short write"));
}

}  // namespace

std::filesystem::path Analytics::FilePath() { return AppFacts::DataFolder() / kFileName; }

void Analytics::SetFailForTests(bool fail) { g_Fail = fail; }

bool Analytics::LogEvent(std::string_view name) {
    try {
        if (name.empty()) throw std::runtime_error("event without a name");
        std::string event(name);
        Trace::Get().Event("analytics", {{"name", event}});
        // Comes after the trace event, so a simulated failure still shows in the trace while
        // nothing reaches the file.
        if (g_Fail) throw std::runtime_error("service unavailable");
        nlohmann::json record = {{"event", event}, {"time", UtcNow()}};
        // The replace handler substitutes invalid UTF-8 in the name, where the default handler
        // would throw. Indent -1 keeps the record on one line, as the file format needs.
        Append(FilePath(), record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        return true;
    } catch (const std::exception& e) {
        Report(e.what());
    } catch (...) {
        Report("unknown error");
    }
    return false;
}

}  // namespace pc
