// heap_names.h -- the heap calls of the SDL platform that the browser's C library lacks
// (force-included into the platform by platform/sdl/web_page.cmake). The WebAssembly heap never gives
// memory back to the browser, so there is nothing to trim.
#pragma once

#include <malloc.h>

#include <cstddef>

inline int malloc_trim(size_t) { return 0; }
