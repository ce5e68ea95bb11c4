/*
 * Stamps JSON records, writes each as one line to a file or stdout, and keeps them in memory while
 * keeping is on. Event and Record both go through Write, which adds the stamp to the record
 * itself, so the kept ones carry it too.
 */
#include "platform/services/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace pc {

Trace& Trace::Get() {
    static Trace t;
    return t;
}

bool Trace::Open(const std::string& path) {
    Close();
    m_WriteError.clear();
    if (path.empty()) return true;
    if (path == "-") {
        m_File = stdout;
        // stdout belongs to the process, so Close must not fclose it.
        m_OwnsFile = false;
        return true;
    }
    m_File = std::fopen(path.c_str(), "w");
    m_OwnsFile = m_File != nullptr;
    return m_File != nullptr;
}

void Trace::Close() {
    if (m_File && m_OwnsFile) std::fclose(m_File);
    m_File = nullptr;
    m_OwnsFile = false;
}

void Trace::SetKeepEvents(bool keep) {
    m_Keep = keep;
    // Swapping with an empty vector frees the memory, which clear() would hold on to.
    if (!keep) std::vector<nlohmann::json>().swap(m_Events);
}

void Trace::SetStampSource(std::function<Stamp()> source) { m_Stamp = std::move(source); }

static double Round6(double v) { return std::round(v * 1e6) / 1e6; }

void Trace::Write(nlohmann::json& record) {
    Stamp s = m_Stamp ? m_Stamp() : Stamp{};
    record["frame"] = s.frame;
    record["t"] = Round6(s.time);
    record["rt"] = Round6(s.realTime);
    if (m_File) {
        // Bytes that are not UTF-8 are replaced, where the default handler would throw.
        std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        line += '\n';
        const bool ok = std::fputs(line.c_str(), m_File) >= 0 && std::fflush(m_File) == 0;
        if (!ok && m_WriteError.empty()) m_WriteError = std::strerror(errno);
    }
}

void Trace::Event(std::string_view kind, nlohmann::json fields) {
    nlohmann::json record = nlohmann::json::object();
    record["event"] = std::string(kind);
    // Fields that are not an object are ignored; one named "event" replaces the kind, while
    // "frame", "t" and "rt" are overwritten by the stamp.
    if (fields.is_object())
        for (auto& [k, v] : fields.items()) record[k] = v;
    Write(record);
    if (m_Keep) m_Events.push_back(std::move(record));
}

void Trace::Record(nlohmann::json record) {
    Write(record);
    if (m_Keep) m_Events.push_back(std::move(record));
}

}  // namespace pc
