// solid_blend.cpp -- see solid_blend.h. A product of two bytes, x <= 255 * 255, divided by 255 is
// (x + 1 + (x >> 8)) >> 8, which needs no division and fits a 16-bit lane, so four pixels go
// through at a time where the processor has SSE2, eight where it has AVX2 (vector_width.h).
#include "platform/sdl/solid_blend.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/vector_width.h"

#if defined(QUARVEX_WIDE_VECTORS)
#include <immintrin.h>
#endif

namespace sdlplatform {
namespace {

#if defined(QUARVEX_WIDE_VECTORS)
// The groups of eight of each row, as blendSolid() below does four at a time; returns how many
// pixels of a row it did.
__attribute__((target("avx2"))) int blendEights(uint8_t* pixels, int pitch, int width, int height, const unsigned* add,
                                                unsigned keep) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i weight = _mm256_set1_epi16(static_cast<short>(keep));
    const __m256i colour = _mm256_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]), short(add[0]),
                                             short(add[1]), short(add[2]), short(add[3]), short(add[0]), short(add[1]),
                                             short(add[2]), short(add[3]), short(add[0]), short(add[1]), short(add[2]),
                                             short(add[3]));
    const int eights = width / 8 * 8;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < eights; x += 8) {
            auto* at = reinterpret_cast<__m256i*>(row + static_cast<ptrdiff_t>(x) * 4);
            const __m256i v = _mm256_loadu_si256(at);
            __m256i halves[2] = {_mm256_unpacklo_epi8(v, zero), _mm256_unpackhi_epi8(v, zero)};
            for (__m256i& half : halves) {
                const __m256i product = _mm256_mullo_epi16(half, weight);
                const __m256i divided =
                    _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(product, one), _mm256_srli_epi16(product, 8)), 8);
                half = _mm256_add_epi16(divided, colour);
            }
            _mm256_storeu_si256(at, _mm256_packus_epi16(halves[0], halves[1]));
        }
    }
    _mm256_zeroupper();  // else the processor's narrower vector code after it runs slowly
    return eights;
}
#endif

}  // namespace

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
    int done = 0;  // pixels of each row blended already
#if defined(QUARVEX_WIDE_VECTORS)
    if (wideVectors()) done = blendEights(pixels, pitch, width, height, add, keep);
#endif
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        int x = done;
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + static_cast<ptrdiff_t>(x) * 4);
            const __m128i v = _mm_loadu_si128(at);
            const __m128i low = blendHalf(_mm_unpacklo_epi8(v, zero));
            const __m128i high = blendHalf(_mm_unpackhi_epi8(v, zero));
            _mm_storeu_si128(at, _mm_packus_epi16(low, high));
        }
        // The pixels left one at a time with the same sums (a line of the editor's grid is one
        // pixel wide).
        for (; x < width; ++x) {
            uint8_t* at = row + static_cast<ptrdiff_t>(x) * 4;
            int32_t pixel;
            std::memcpy(&pixel, at, 4);
            const __m128i blended = blendHalf(_mm_unpacklo_epi8(_mm_cvtsi32_si128(pixel), zero));
            pixel = _mm_cvtsi128_si32(_mm_packus_epi16(blended, zero));
            std::memcpy(at, &pixel, 4);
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
