/*
 * Turns logger callbacks into a bounded queue of cleaned lines. Listen hooks Add onto the logger,
 * and Add either folds a text into the newest line or appends it, evicting from the front at
 * capacity. Serials run on through Clear, so a number is not reused for a different line.
 */
#include "debug_console/ConsoleLog.h"

#include "debug_console/ConsoleText.h"
#include "platform/time/Time.h"

namespace pc {

ConsoleLog& ConsoleLog::Get() {
    // Never destroyed: the logger may still call in while statics are torn down.
    static ConsoleLog* log = new ConsoleLog();
    return *log;
}

ConsoleLog::ConsoleLog(std::size_t capacity) : m_Capacity(capacity < 1 ? 1 : capacity) {}

ConsoleLog::~ConsoleLog() {
    if (m_Listener) Log::RemoveListener(m_Listener);
}

void ConsoleLog::Listen() {
    if (m_Listener) return;
    m_Listener =
        Log::AddListener([this](LogLevel level, std::string_view text) { Add(level, text, Time::RealTime()); });
}

void ConsoleLog::StopAndClear() {
    if (m_Listener) Log::RemoveListener(m_Listener);
    m_Listener = 0;
    Clear();
    m_Lines.shrink_to_fit();
}

void ConsoleLog::Add(LogLevel level, std::string_view text, double now) {
    std::string shown = ConsoleText::Displayable(text, MaxLineBytes);
    // Compared after cleaning, and with the newest line only: A, A, B, A becomes A (x2), B, A.
    if (!m_Lines.empty() && m_Lines.back().level == level && m_Lines.back().text == shown) {
        ConsoleLine& last = m_Lines.back();
        ++last.count;
        last.lastTime = now;
        return;
    }
    if (m_Lines.size() >= m_Capacity) {
        m_Lines.pop_front();
        ++m_Dropped;
    }
    m_Lines.push_back({m_NextSerial++, level, std::move(shown), now, now, 1});
}

void ConsoleLog::Clear() {
    m_Lines.clear();
    m_Dropped = 0;
}

}  // namespace pc
