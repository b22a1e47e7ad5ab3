// program_pages_windows.cpp -- see program_pages.h. Windows: VirtualUnlock on pages that are not
// locked takes them out of the process's working set. The pictures and sounds are in the
// program's read-only section, so Windows reads them again from the program file (or its
// standby list) when they are touched; a page the process wrote would go to the page file, never
// be lost, so no range needs to be skipped here (Linux needs /proc/self/pagemap for that).
#include "platform/sdl/program_pages.h"

#include <windows.h>

#include <mutex>

namespace sdlplatform {

void forgetProgramPages(std::vector<ByteRange>& ranges) {
    static std::mutex lock;
    static const uintptr_t page = [] {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return static_cast<uintptr_t>(info.dwPageSize);
    }();
    std::lock_guard<std::mutex> guard(lock);
    // Fails with ERROR_NOT_LOCKED, as it is meant to, after taking the pages out.
    forEachPageRun(ranges, page,
                   [](uintptr_t from, uintptr_t to) { VirtualUnlock(reinterpret_cast<void*>(from), to - from); });
}

}  // namespace sdlplatform
