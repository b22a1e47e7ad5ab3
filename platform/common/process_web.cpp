// process_web.cpp -- see process.h: in the browser (and under node) the program has one thread on
// one core, and its memory is the WebAssembly heap, which only grows.
#include "platform/common/process.h"

#include <emscripten/heap.h>

namespace platform {

unsigned usableCores() { return 1; }

bool workerThreads() { return false; }

void runBelowNormal() {}

long peakResidentKb() { return static_cast<long>(emscripten_get_heap_size() / 1024); }

}  // namespace platform
