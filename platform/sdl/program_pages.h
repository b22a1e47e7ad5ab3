// program_pages.h -- lets the pages of the program's own data go once they have been read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sdlplatform {

// The pictures and sounds are part of the program file, mapped read-only. Once a picture's
// header has been read, or its pixels are a texture, the pages that hold its PNG need not stay in
// the process's memory: the system reads them again from its file cache if they are touched
// again. Reading one picture's bytes brings its neighbours' pages in too, so the pages are let go
// once a batch of reads is over, for all the data at once. Skips any range where a page holds
// memory the process wrote (its content would be lost), or where that cannot be told.
using ByteRange = std::pair<const uint8_t*, size_t>;
void forgetProgramPages(std::vector<ByteRange>& ranges);  // sorts them

// Each system's forgetting, over the pages the ranges touch: forget(from, to) for each run of
// whole pages [from, to) that holds some of the bytes, ranges whose pages meet or overlap joined.
// page is the system's page size, a power of two. Sorts the ranges.
template <typename Forget>
void forEachPageRun(std::vector<ByteRange>& ranges, uintptr_t page, Forget forget) {
    std::sort(ranges.begin(), ranges.end());
    uintptr_t from = 0, to = 0;
    for (const auto& [data, size] : ranges) {
        if (data == nullptr || size == 0) continue;
        const uintptr_t first = reinterpret_cast<uintptr_t>(data) & ~(page - 1);
        const uintptr_t last = (reinterpret_cast<uintptr_t>(data) + size + page - 1) & ~(page - 1);
        if (first > to) {
            if (to > from) forget(from, to);
            from = first;
        }
        to = std::max(to, last);
    }
    if (to > from) forget(from, to);
}

}  // namespace sdlplatform
