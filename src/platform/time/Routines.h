#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/ObjectId.h"
#include "platform/time/Routine.h"

namespace pc {

/// Runs every routine. A routine runs at once up to its first wait when started, then resumes in
/// the frame's routine pass (or the end-of-frame pass) when its wait is over. A routine whose host
/// is gone is dropped; an error inside one is logged and ends it.
class Routines {
public:
    static Routines& Get();

    /// Returns an id (0 if the routine finished at once).
    std::uint64_t Start(ObjectId host, Routine routine);
    void StopAll(ObjectId host);
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const;

    void ResumeFrame();
    void ResumeEndOfFrame();
    void Reset();

    /// The host of the routine being resumed now (for WaitRoutine).
    ObjectId CurrentHost() const { return m_CurrentHost; }

private:
    struct Entry {
        std::uint64_t id = 0;
        ObjectId host;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
        long long startFrame = 0;
    };
    bool Step(Entry& e);
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Resume(bool endOfFrame);
    void Purge();

    std::vector<std::unique_ptr<Entry>> m_Entries;
    std::uint64_t m_NextId = 1;
    ObjectId m_CurrentHost;
    int m_Walking = 0;
};

}  // namespace pc
