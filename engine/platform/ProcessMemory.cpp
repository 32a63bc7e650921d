/*
 * Reads the resident page count from Linux's proc file system and turns it into bytes.
 */
#include "engine/platform/ProcessMemory.h"

#include <cstdio>
#include <unistd.h>

namespace eng {

uint64_t residentBytes() {
    // /proc/self/statm: total and resident pages, then others.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long long total = 0, resident = 0;
    const int n = std::fscanf(f, "%llu %llu", &total, &resident);
    std::fclose(f);
    // Both numbers must parse, as the resident count is the second.
    if (n != 2) return 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    // 2560 pages of 4096 bytes give 10485760; 4096 also stands in when sysconf fails.
    return resident * static_cast<uint64_t>(page > 0 ? page : 4096);
}

}  // namespace eng
