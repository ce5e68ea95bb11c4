#include "platform/services/ProcessMemory.h"

#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of what its allocator has handed out (its runtime's interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pc {

long ProcessMemory::StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return 0;
}

long ProcessMemory::HeapInUseKb() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator replaces malloc's, whose own figures then stay at zero.
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#endif
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
}

}  // namespace pc
