/*
 * Reads and writes whole files through POSIX calls, reporting failure as false plus a message. To
 * replace a file, WriteDurable() puts the new contents under another name and Replace() renames
 * that over the old one; each unlinks the new file if its own step fails.
 */
#include "platform/net/LocalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace pc {
namespace {

std::string Reason(int err) { return std::error_code(err, std::generic_category()).message(); }

// write() may take only part of the data, so the loop cuts off what was taken and goes on; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

bool LocalFile::Read(const std::string& path, std::size_t maxBytes, std::string& body, std::string& error) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer before fstat can refuse it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open " + path + ": " + Reason(errno);
        return false;
    }
    struct stat st {};
    bool ok = false;
    if (::fstat(fd, &st) != 0) {
        error = "cannot read " + path + ": " + Reason(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path;
    } else if (std::uint64_t(st.st_size) > maxBytes) {
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // A file of exactly maxBytes still passes. The size is fixed here: a file that grows
        // meanwhile is read up to this size, and one that shrinks ends in the error below.
        body.resize(std::size_t(st.st_size));
        std::size_t got = 0;
        while (got < body.size()) {
            ssize_t n = ::read(fd, body.data() + got, body.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += std::size_t(n);
        }
        ok = got == body.size();
        if (!ok) error = "cannot read all of " + path;
    }
    ::close(fd);
    if (!ok) body.clear();
    return ok;
}

bool LocalFile::WriteDurable(const std::string& path, std::string_view head, std::string_view body,
                             std::string& error) {
    // O_TRUNC empties an existing file at once, so contents that must survive a failed write need
    // a different path here.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + path + ": " + Reason(errno);
        return false;
    }
    bool ok = WriteAll(fd, head) && WriteAll(fd, body) && ::fsync(fd) == 0;
    // Saved before close() and unlink() can overwrite errno.
    int err = ok ? 0 : errno;
    // close() can report a late write error, but an earlier error keeps its own reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        error = "cannot write " + path + ": " + Reason(err);
        ::unlink(path.c_str());
    }
    return ok;
}

bool LocalFile::Replace(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = "cannot replace " + to + ": " + Reason(errno);
    ::unlink(from.c_str());
    return false;
}

}  // namespace pc
