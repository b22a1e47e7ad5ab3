// solid_blend.cpp -- see solid_blend.h. A product of two bytes, x <= 255 * 255, divided by 255 is
// (x + 1 + (x >> 8)) >> 8, which needs no division and fits a 16-bit lane, so four pixels go
// through at a time where the processor has SSE2.
#include "platform/sdl/solid_blend.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sdlplatform {

void blendSolid(uint8_t* pixels, int pitch, int width, int height, uint8_t red, uint8_t green, uint8_t blue,
                uint8_t alpha) {
    const unsigned keep = 255u - alpha;
    // The colour weighed once, as SDL does before the pixels: byte order in memory B, G, R, A.
    const unsigned add[4] = {blue * alpha / 255u, green * alpha / 255u, red * alpha / 255u, alpha};
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i weight = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i colour = _mm_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]), short(add[0]),
                                          short(add[1]), short(add[2]), short(add[3]));
    const auto blendHalf = [&](__m128i half) {
        const __m128i x = _mm_mullo_epi16(half, weight);
        const __m128i divided = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(divided, colour);
    };
#endif
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + static_cast<ptrdiff_t>(x) * 4);
            const __m128i v = _mm_loadu_si128(at);
            const __m128i low = blendHalf(_mm_unpacklo_epi8(v, zero));
            const __m128i high = blendHalf(_mm_unpackhi_epi8(v, zero));
            _mm_storeu_si128(at, _mm_packus_epi16(low, high));
        }
#endif
        for (; x < width; ++x)
            for (int c = 0; c < 4; ++c) {
                uint8_t& channel = row[static_cast<ptrdiff_t>(x) * 4 + c];
                channel = static_cast<uint8_t>(keep * channel / 255u + add[c]);
            }
    }
}

}  // namespace sdlplatform
