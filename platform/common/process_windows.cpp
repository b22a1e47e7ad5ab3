// process_windows.cpp -- see process.h: the affinity mask, a thread priority below normal, the
// peak working set.
#include "platform/common/process.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <bit>
#include <thread>

namespace platform {

// Answers each question with its own Win32 call and shares no state; when a query fails, the core
// count falls back to the standard library's figure, at least 1, and the peak memory to 0.
unsigned usableCores() {
    DWORD_PTR process = 0, system = 0;
    // One bit stands for each core allowed: a mask of 0x0F gives 4.
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
    return std::max(1u, std::thread::hardware_concurrency());
}

bool workerThreads() { return true; }

// Affects only the thread that calls it, so a worker must call it itself.
void runBelowNormal() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

long peakResidentKb() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace platform
