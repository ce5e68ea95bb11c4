/*
 * Starts the promotion server as a child process and learns about it only through a log file that
 * receives both its output streams. The constructor polls that file until the server announces its
 * address, and Count() and Log() read it afresh on each call. The destructor ends the child before
 * it deletes the file.
 */
#include "PromoServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

extern char** environ;

namespace pc::test {

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Together with the process id this keeps logs apart when one test runs two servers.
int s_Count = 0;

}  // namespace

PromoServerProcess::PromoServerProcess(std::vector<std::string> args) {
    m_Log = fs::temp_directory_path() /
            ("pc-promo-server-" + std::to_string(::getpid()) + "-" + std::to_string(s_Count++) + ".log");
    std::vector<std::string> argv{std::string(PC_BINARY_DIR) + "/tools/promo_server/princecastle-promo-server"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // These pointers lead into argv's strings, so argv must not change from here until the spawn.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Stream 2 duplicates stream 1 after the file is opened, so both share one write position and
    // do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, 1, m_Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Zero marks that there is no child: polling is skipped, and the destructor must not call
    // kill(0), which would signal the test's own process group.
    if (posix_spawn(&m_Pid, raw[0], &actions, nullptr, raw.data(), environ) != 0) m_Pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The closing slash keeps a half-written line from passing with a shortened port number.
    const std::regex ready(R"(listening on (http://127\.0\.0\.1:[0-9]+/))");
    // At most 1000 waits of 10 ms, about ten seconds; after that the root stays empty.
    for (int i = 0; m_Pid && i < 1000 && m_Root.empty(); ++i) {
        std::smatch m;
        std::string text = ReadAll(m_Log);
        if (std::regex_search(text, m, ready)) m_Root = m[1];
        else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

PromoServerProcess::~PromoServerProcess() {
    if (m_Pid) {
        ::kill(m_Pid, SIGTERM);
        ::waitpid(m_Pid, nullptr, 0);
    }
    std::error_code ec;
    fs::remove(m_Log, ec);
}

int PromoServerProcess::Count(const std::string& line) const {
    std::istringstream in(ReadAll(m_Log));
    int n = 0;
    for (std::string l; std::getline(in, l);) n += l == line;
    return n;
}

std::string PromoServerProcess::Log() const { return ReadAll(m_Log); }

std::string PromoServerProcess::SampleRoot() { return std::string(PC_SOURCE_DIR) + "/content/promo"; }

}  // namespace pc::test
