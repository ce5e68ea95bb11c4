#pragma once

namespace pc {

/// How much memory this process uses, for the soak's report and the benchmarks.
class ProcessMemory {
public:
    /// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
    static long StatusKb(const char* field);
    /// What the allocator has handed out and not had back, in kB: unlike the resident set, it
    /// does not move with pages the allocator keeps or returns, so a slow leak shows in it.
    static long HeapInUseKb();
};

}  // namespace pc
