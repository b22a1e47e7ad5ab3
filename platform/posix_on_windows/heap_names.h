// heap_names.h -- glibc's heap tuning as the SDL platform uses it, for Windows, where it has no
// twin or another one. Force-included into the SDL platform's files of the Windows build.
//
// mallopt: the Windows heap gives every large block pages of its own and decommits freed pages
// by itself, so the thresholds that glibc needs are not set here. malloc_trim: the C runtime's
// _heapmin hands the heap's free pages back to the system.
#pragma once

#include <malloc.h>

#ifndef M_MMAP_THRESHOLD
#define M_MMAP_THRESHOLD (-3)
#endif
#ifndef M_TRIM_THRESHOLD
#define M_TRIM_THRESHOLD (-1)
#endif

inline int mallopt(int, int) { return 1; }
inline int malloc_trim(size_t) { return _heapmin() == 0 ? 1 : 0; }
