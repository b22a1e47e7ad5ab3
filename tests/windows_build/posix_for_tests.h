// posix_for_tests.h -- the POSIX calls of the tests that mingw-w64 lacks, for the tests built
// for Windows (force-included there by tests/CMakeLists.txt).
#pragma once

#include <direct.h>
#include <io.h>
#include <malloc.h>
#include <stdlib.h>
#include <string.h>

#include <cstddef>

// A new folder from the pattern's trailing XXXXXX; null when none could be made.
inline char* mkdtemp(char* pattern) {
    const size_t size = strlen(pattern) + 1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[260];
        if (size > sizeof name) return nullptr;
        memcpy(name, pattern, size);
        if (_mktemp_s(name, size) != 0) return nullptr;
        if (_mkdir(name) == 0) {
            memcpy(pattern, name, size);
            return pattern;
        }
    }
    return nullptr;
}

// The bytes the program holds in the C runtime's heap, walked block by block: what glibc's
// mallinfo2 gives as uordblks.
struct QuarvexHeapUse {
    size_t uordblks = 0;
};
inline QuarvexHeapUse mallinfo2() {
    QuarvexHeapUse use;
    _HEAPINFO block{};
    while (_heapwalk(&block) == _HEAPOK)
        if (block._useflag == _USEDENTRY) use.uordblks += block._size;
    return use;
}

// The C runtime's open descriptors (what Linux lists in /proc/self/fd).
inline int runtimeDescriptors() {
    int count = 0;
    for (int fd = 0; fd < 2048; ++fd)
        if (_get_osfhandle(fd) != -1) ++count;
    return count;
}
