// vector_width.h -- whether the pixel loops of the software canvas (the stretch, the dim) work
// eight pixels at a time with the processor's 256-bit vectors (AVX2), where it has them, or four
// with SSE2. Both give the very same pixels; the tests turn the wide ones off to check it.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__) && defined(__SSE2__)
#define QUARVEX_WIDE_VECTORS 1  // the compiler can build the wide loops beside the narrow ones
#endif

namespace sdlplatform {

// The processor has them and they are not turned off.
bool wideVectors();

// Turns them off (false) or back on where the processor has them (true).
void useWideVectors(bool on);

}  // namespace sdlplatform
