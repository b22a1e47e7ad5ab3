// vector_width.cpp -- see vector_width.h. The processor is asked once.
#include "platform/sdl/vector_width.h"

namespace sdlplatform {
namespace {

bool processorHasThem() {
#if defined(QUARVEX_WIDE_VECTORS)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

bool turnedOff = false;

}  // namespace

bool wideVectors() { return !turnedOff && processorHasThem(); }

void useWideVectors(bool on) { turnedOff = !on; }

}  // namespace sdlplatform
