/*
 * Gives a test a freshly reset engine, drives it in fixed 1/60 s steps and records what it logs.
 * SetUp attaches a log listener that fills m_Log, which LogContains and ErrorCount search;
 * TearDown detaches it.
 */
#include "support/EngineFixture.h"

#include "platform/services/Trace.h"

namespace pc::test {

void EngineFixture::SetUp() {
    Engine::Get().ResetForTests();
    Trace::Get().Clear();
    Log::SetEcho(false);
    Log::SetEnabled(true);
    // The listener holds this fixture's address, so TearDown must remove it before the fixture is
    // destroyed.
    m_Listener = Log::AddListener(
        [this](LogLevel level, std::string_view text) { m_Log.emplace_back(level, std::string(text)); });
}

void EngineFixture::TearDown() {
    // Reset while the listener is attached and echo is off, so anything logged on the way is still
    // captured.
    Engine::Get().ResetForTests();
    Log::RemoveListener(m_Listener);
    Log::SetEcho(true);
}

void EngineFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        m_Real += 1.0 / 60.0;
        Engine::Get().Frame(1.0 / 60.0, m_Real);
    }
}

void EngineFixture::Seconds(double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives none.
    int n = static_cast<int>(seconds * 60.0 + 0.5);
    Frames(n);
}

bool EngineFixture::LogContains(const std::string& text) const {
    for (const auto& [level, line] : m_Log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int EngineFixture::ErrorCount() const {
    int n = 0;
    for (const auto& [level, line] : m_Log)
        if (level == LogLevel::Error) ++n;
    return n;
}

}  // namespace pc::test
