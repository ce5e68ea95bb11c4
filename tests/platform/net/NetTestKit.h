#pragma once
// Small helpers shared by the download tests: a scratch folder, whole-file reads, the shared
// test pictures and a bounded wait that keeps polling like a frame loop.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Downloader.h"
#include "support/SharedTestData.h"
#include "support/TestFiles.h"

namespace pc::test {

class ScratchDir {
public:
    ScratchDir() {
        static int s_Counter = 0;
        m_Path = std::filesystem::temp_directory_path() /
                 ("pc-net-" + std::to_string(::getpid()) + "-" + std::to_string(s_Counter++));
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    std::string operator/(const std::string& name) const { return (m_Path / name).string(); }
    std::string Path() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

/// Polls once per "frame" until every request is done; false if that takes longer than the bound
/// (a safety net against a hang, not a speed check).
inline bool PollUntilDone(Downloader& downloader, const std::vector<std::shared_ptr<DownloadRequest>>& requests,
                          std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
        downloader.Poll();
        bool all = true;
        for (auto& r : requests) all = all && r->IsDone();
        if (all) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace pc::test
