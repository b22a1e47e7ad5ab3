// picture_blend.cpp -- see picture_blend.h. Each pixel's sums are done in its own 32-bit lane as
// in one 32-bit number: red and blue together, the carries and borrows between them as they fall,
// and the upper channel kept by a mask, so eight lanes give eight pixels the same result.
#include "platform/sdl/picture_blend.h"

#include <cstddef>

#include "platform/sdl/vector_width.h"

#if defined(QUARVEX_WIDE_VECTORS)
#include <immintrin.h>
#endif

namespace sdlplatform {
namespace {

// One pixel of the picture (0xAABBGGRR as a number) onto one of the canvas (0xAARRGGBB).
inline uint32_t blendOne(uint32_t picture, uint32_t canvas) {
    const uint32_t a = picture >> 24;
    if (a == 0) return canvas;
    const uint32_t redBlue = ((picture & 0xFF00FFu) >> 16) | ((picture & 0xFF00FFu) << 16);  // in the canvas's order
    const uint32_t green = picture & 0xFF00u;
    if (a == 255) return 0xFF000000u | green | (redBlue & 0xFF00FFu);
    const uint32_t canvasRedBlue = canvas & 0xFF00FFu, canvasGreen = canvas & 0xFF00u;
    const uint32_t rb = (canvasRedBlue + ((redBlue - canvasRedBlue) * a >> 8)) & 0xFF00FFu;
    const uint32_t g = (canvasGreen + ((green - canvasGreen) * a >> 8)) & 0xFF00u;
    const uint32_t alpha = a + ((canvas >> 24) * (a ^ 0xFFu) >> 8);
    return rb | g | (alpha << 24);
}

#if defined(QUARVEX_WIDE_VECTORS)
// The groups of eight of each row, as blendOne() does them; returns how many pixels of a row it did.
__attribute__((target("avx2"))) int blendEights(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width,
                                                int height) {
    const __m256i redBlueMask = _mm256_set1_epi32(0xFF00FF);
    const __m256i greenMask = _mm256_set1_epi32(0xFF00);
    const __m256i opaqueAlpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i zero = _mm256_setzero_si256();
    const int eights = width / 8 * 8;
    for (int y = 0; y < height; ++y) {
        const auto* pictureRow = reinterpret_cast<const __m256i*>(from + static_cast<ptrdiff_t>(y) * fromPitch);
        auto* canvasRow = reinterpret_cast<__m256i*>(to + static_cast<ptrdiff_t>(y) * toPitch);
        for (int i = 0; i < eights / 8; ++i) {
            const __m256i picture = _mm256_loadu_si256(pictureRow + i);
            const __m256i canvas = _mm256_loadu_si256(canvasRow + i);
            const __m256i a = _mm256_srli_epi32(picture, 24);
            const __m256i pictureRedBlue = _mm256_and_si256(picture, redBlueMask);
            const __m256i redBlue = _mm256_or_si256(_mm256_srli_epi32(pictureRedBlue, 16), _mm256_slli_epi32(pictureRedBlue, 16));
            const __m256i green = _mm256_and_si256(picture, greenMask);
            const __m256i canvasRedBlue = _mm256_and_si256(canvas, redBlueMask);
            const __m256i canvasGreen = _mm256_and_si256(canvas, greenMask);
            const __m256i rb = _mm256_and_si256(
                _mm256_add_epi32(canvasRedBlue,
                                 _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(redBlue, canvasRedBlue), a), 8)),
                redBlueMask);
            const __m256i g = _mm256_and_si256(
                _mm256_add_epi32(canvasGreen, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(green, canvasGreen), a), 8)),
                greenMask);
            const __m256i alpha = _mm256_add_epi32(
                a, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(canvas, 24), _mm256_xor_si256(a, full)), 8));
            const __m256i mixed = _mm256_or_si256(_mm256_or_si256(rb, g), _mm256_slli_epi32(alpha, 24));
            const __m256i covered = _mm256_or_si256(opaqueAlpha, _mm256_or_si256(green, _mm256_and_si256(redBlue, redBlueMask)));
            __m256i out = _mm256_blendv_epi8(mixed, covered, _mm256_cmpeq_epi32(a, full));
            out = _mm256_blendv_epi8(out, canvas, _mm256_cmpeq_epi32(a, zero));
            _mm256_storeu_si256(canvasRow + i, out);
        }
    }
    _mm256_zeroupper();  // else the processor's narrower vector code after it runs slowly
    return eights;
}
#endif

}  // namespace

void blendPicture(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int height) {
    int done = 0;  // pixels of each row blended already
#if defined(QUARVEX_WIDE_VECTORS)
    if (wideVectors()) done = blendEights(from, fromPitch, to, toPitch, width, height);
#endif
    for (int y = 0; y < height; ++y) {
        const auto* picture = reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(y) * fromPitch);
        auto* canvas = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * toPitch);
        for (int x = done; x < width; ++x) canvas[x] = blendOne(picture[x], canvas[x]);
    }
}

}  // namespace sdlplatform
