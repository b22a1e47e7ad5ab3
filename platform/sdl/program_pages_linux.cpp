// program_pages_linux.cpp -- see program_pages.h. Linux: madvise(MADV_DONTNEED), after
// /proc/self/pagemap has shown that no page of the range holds private memory of the process.
#include "platform/sdl/program_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace sdlplatform {
namespace {

std::mutex lock;
int pagemap = -2;             // the open /proc/self/pagemap; -1 when it cannot be read
std::vector<uint64_t> entries;  // kept, so that a call allocates nothing once it has grown

// True when every page of [from, to) is either not in memory or a page of a file (or of shared
// memory): dropping such a page loses nothing, for it is read again from where it came. A page
// the process wrote to (copied on write, anonymous) or swapped out is none of these.
bool onlyFilePages(uintptr_t from, uintptr_t to, uintptr_t page) {
    constexpr uint64_t present = 1ull << 63, swapped = 1ull << 62, fileOrShared = 1ull << 61;
    if (pagemap == -2) pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return false;
    const size_t count = (to - from) / page;
    entries.resize(count);
    const ssize_t wanted = static_cast<ssize_t>(count * sizeof(uint64_t));
    if (pread(pagemap, entries.data(), static_cast<size_t>(wanted), static_cast<off_t>(from / page * sizeof(uint64_t))) !=
        wanted)
        return false;
    for (uint64_t e : entries)
        if ((e & swapped) != 0 || ((e & present) != 0 && (e & fileOrShared) == 0)) return false;
    return true;
}

}  // namespace

void forgetProgramPages(std::vector<ByteRange>& ranges) {
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    std::lock_guard<std::mutex> guard(lock);
    forEachPageRun(ranges, page, [](uintptr_t from, uintptr_t to) {
        if (onlyFilePages(from, to, page)) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    });
}

}  // namespace sdlplatform
