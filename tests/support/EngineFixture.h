#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace pc::test {

/// A clean engine per test, with the log captured instead of printed.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs n frames of 1/60 s.
    void Frames(int n = 1);
    /// Runs frames until `seconds` of unscaled time have passed.
    void Seconds(double seconds);
    bool LogContains(const std::string& text) const;
    int ErrorCount() const;

    std::vector<std::pair<LogLevel, std::string>> m_Log;
    double m_Real = 0;

private:
    int m_Listener = 0;
};

}  // namespace pc::test
