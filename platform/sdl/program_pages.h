// program_pages.h -- lets the pages of the program's own data go once they have been read.
#pragma once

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

}  // namespace sdlplatform
