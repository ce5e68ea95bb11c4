/*
 * Helpers for the service tests: capturing log lines, picking trace events by kind, and giving
 * each test a folder of its own on disk. LogCapture listens for as long as it lives, so a fixture
 * holds one as a member and counts lines after the calls under test. The trace has no such scope;
 * a fixture must clear it, or events of earlier tests are counted too.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"
#include "platform/services/Trace.h"
#include "support/TestFiles.h"

namespace pc::test {

// Collects log lines while alive and keeps the test output quiet.
class LogCapture {
public:
    LogCapture() {
        Log::SetEnabled(true);
        Log::SetEcho(false);
        m_Id = Log::AddListener([this](LogLevel level, std::string_view text) {
            // The text arrives as a view, so it is copied to outlast the callback.
            m_Lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        Log::RemoveListener(m_Id);
        Log::SetEcho(true);
    }
    // The listener holds this object's address and is removed by its id in the destructor, so
    // there can be no copy; this rules out the implicit move too.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines at `level` that contain every one of `parts`.
    int Count(LogLevel level, std::initializer_list<std::string_view> parts = {}) const {
        int n = 0;
        for (auto& [l, text] : m_Lines) {
            if (l != level) continue;
            // Starts true, so with no parts given each line of the level counts. The parts may
            // appear in any order within the text.
            bool all = true;
            for (auto p : parts) all = all && text.find(p) != std::string::npos;
            n += all;
        }
        return n;
    }
    int Warnings(std::initializer_list<std::string_view> parts = {}) const { return Count(LogLevel::Warning, parts); }
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return m_Lines; }
    void Clear() { m_Lines.clear(); }

private:
    int m_Id = 0;
    std::vector<std::pair<LogLevel, std::string>> m_Lines;
};

/// Trace events of one kind recorded since the last Trace::Get().Clear().
inline std::vector<nlohmann::json> TraceEvents(std::string_view kind) {
    std::vector<nlohmann::json> out;
    for (auto& e : Trace::Get().Events())
        if (e.value("event", "") == kind) out.push_back(e);
    return out;
}

/// A fresh, empty folder under the build tree, named after the running test.
inline std::filesystem::path FreshTempDir() {
    // This is null when no test is running, so the function may be called from a test body or
    // SetUp but not from suite-wide setup.
    auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, which would make nested folders:
    // "Files/DamagedSettingsTest" becomes "Files_DamagedSettingsTest".
    for (char& c : name)
        if (c == '/') c = '_';
    std::filesystem::path dir = std::filesystem::path(PC_BINARY_DIR) / "test-tmp" / "services" / name;
    // Leftovers of an earlier run go first; removing a folder that does not exist is no error.
    // Nothing deletes the folder afterwards, so its files can be looked at after a failure.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::vector<std::string> FileNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to be comparable with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace pc::test
