// stretch.cpp -- the bilinear stretch of the game's screen in the processor: a table of the
// sampling per picture size, each screen row stretched across once for all the picture's rows
// that read it, and the rows mixed four pixels at a time where the processor has SSE2, eight
// where it has AVX2 (vector_width.h). Every width of loop does the very same sums.
#include "platform/sdl/stretch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/screen_size.h"
#include "platform/sdl/vector_width.h"

#if defined(QUARVEX_WIDE_VECTORS)
#include <immintrin.h>
#define WIDE __attribute__((target("avx2")))
#endif

namespace sdlplatform {
namespace {

struct Stretch {
    // The sampling for the picture's size: for each column (row), the first screen column (row)
    // it reads and the weight of the next one, in 256ths.
    int tableWidth = 0, tableHeight = 0;
    std::vector<int> column, row;
    std::vector<uint32_t> columnWeight, rowWeight;
    // Each column's weight in four 16-bit lanes, one a channel, for the stretch across with SSE2.
    std::vector<uint16_t> columnLanes;
    // For the stretch across eight at a time: for each column x, where the screen columns read by
    // x .. x + 3 lie among the four from column[x] on, as byte picks of a shuffle that puts each
    // channel of x, x + 1 (the first 16) and x + 2, x + 3 (the next 16) in a 16-bit lane.
    std::vector<uint8_t> picks;
    std::vector<uint32_t> rowA, rowB;  // screen rows stretched across, for the rows that read them
};
Stretch st;

void makeTables(int width, int height) {
    if (width == st.tableWidth && height == st.tableHeight) return;
    const auto fill = [](int to, int from, std::vector<int>& first, std::vector<uint32_t>& weight) {
        first.resize(static_cast<size_t>(to));
        weight.resize(static_cast<size_t>(to));
        for (int i = 0; i < to; ++i) {
            const double at = std::clamp((i + 0.5) * from / to - 0.5, 0.0, double(from - 1));
            const int f = std::min(static_cast<int>(at), from - 2);
            first[static_cast<size_t>(i)] = f;
            weight[static_cast<size_t>(i)] = static_cast<uint32_t>(std::lround((at - f) * 256));
        }
    };
    fill(width, platform::screenWidth, st.column, st.columnWeight);
    fill(height, platform::screenHeight, st.row, st.rowWeight);
    st.columnLanes.resize(static_cast<size_t>(width) * 4);
    for (size_t i = 0; i < st.columnLanes.size(); ++i) st.columnLanes[i] = static_cast<uint16_t>(st.columnWeight[i / 4]);
    st.picks.assign(static_cast<size_t>(width) * 32, 0x80);  // 0x80: a lane's upper byte, zero
    for (int x = 0; x < width; ++x)
        for (int i = 0; i < 4 && x + i < width; ++i) {
            const int d = st.column[size_t(x + i)] - st.column[size_t(x)];
            if (d > 3) continue;  // a group that reaches so far is stretched the narrow way
            for (int k = 0; k < 4; ++k) st.picks[size_t(x) * 32 + size_t(i) * 8 + size_t(k) * 2] = uint8_t(d * 4 + k);
        }
    st.tableWidth = width;
    st.tableHeight = height;
}

// Between two pixels, the second weighing w/256; two channels at a time. Each channel's sum stays
// below 65536, so none carries into the next.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return rb | g;
}

#if defined(__SSE2__)
// The columns x .. x + 3 of one screen row stretched across: the sums of mix(), each channel in a
// 16-bit lane.
inline __m128i stretchFour(const uint32_t* row, int x) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const int* column = st.column.data();
    const uint16_t* lanes = st.columnLanes.data();
    const auto lanesOf = [&](int first) {  // of the columns first and first + 1
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + static_cast<ptrdiff_t>(first) * 4));
    };
    const auto half = [&](__m128i a, __m128i b, __m128i weight) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(whole, weight)), _mm_mullo_epi16(b, weight));
        return _mm_srli_epi16(sum, 8);
    };
    const int c0 = column[x], c1 = column[x + 1], c2 = column[x + 2], c3 = column[x + 3];
    const __m128i left = _mm_setr_epi32(int(row[c0]), int(row[c1]), int(row[c2]), int(row[c3]));
    const __m128i right = _mm_setr_epi32(int(row[c0 + 1]), int(row[c1 + 1]), int(row[c2 + 1]), int(row[c3 + 1]));
    const __m128i low = half(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), lanesOf(x));
    const __m128i high = half(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), lanesOf(x + 2));
    return _mm_packus_epi16(low, high);
}

// An area of one or two groups of four columns from x (a line of the editor's grid, across the
// board): the sums of stretchRow() and mixRows(), with the two screen rows it mixes held in
// registers, so that a row of the picture costs no call and no round trip through memory.
template <int groups>
void stretchStrip(const uint8_t* from, int fromPitch, int x, int y0, int y1, uint8_t* to, int pitch) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i top[groups] = {}, bottom[groups] = {};
    const auto across = [&](int r, __m128i* into) {
        const auto* row = reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(r) * fromPitch);
        for (int g = 0; g < groups; ++g) into[g] = stretchFour(row, x + 4 * g);
    };
    int topRow = -1, bottomRow = -1;  // the screen rows they hold
    for (int y = y0; y < y1; ++y) {
        const int r = st.row[size_t(y)];
        if (r == bottomRow) {  // the row below becomes the one above
            for (int g = 0; g < groups; ++g) top[g] = bottom[g];
            topRow = bottomRow;
            bottomRow = -1;
        }
        if (r != topRow) {
            across(r, top);
            topRow = r;
        }
        if (r + 1 != bottomRow) {
            across(r + 1, bottom);
            bottomRow = r + 1;
        }
        const uint32_t w = st.rowWeight[size_t(y)];
        const __m128i weightTop = _mm_set1_epi16(static_cast<short>(256 - w));
        const __m128i weightBottom = _mm_set1_epi16(static_cast<short>(w));
        const auto half = [&](__m128i a, __m128i b) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, weightTop), _mm_mullo_epi16(b, weightBottom)), 8);
        };
        auto* out = reinterpret_cast<__m128i*>(to + static_cast<ptrdiff_t>(y) * pitch + static_cast<ptrdiff_t>(x) * 4);
        for (int g = 0; g < groups; ++g) {
            const __m128i low = half(_mm_unpacklo_epi8(top[g], zero), _mm_unpacklo_epi8(bottom[g], zero));
            const __m128i high = half(_mm_unpackhi_epi8(top[g], zero), _mm_unpackhi_epi8(bottom[g], zero));
            _mm_storeu_si128(out + g, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
        }
    }
}
#endif

// One screen row stretched across the columns [from, to) of the picture: the sums of mix(), four
// pixels at a time where the processor has SSE2, each channel in a 16-bit lane.
void stretchRow(const uint32_t* row, int from, int to, uint32_t* out) {
    int x = from;
#if defined(__SSE2__)
    for (; x + 4 <= to; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), stretchFour(row, x));
#endif
    for (; x < to; ++x) {
        const int c = st.column[size_t(x)];
        out[x] = mix(row[c], row[c + 1], st.columnWeight[size_t(x)]);
    }
}

#if defined(QUARVEX_WIDE_VECTORS)
// Two groups of 16 bytes, one in each half.
WIDE inline __m256i twoHalves(const void* low, const void* high) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(low))),
                                   _mm_loadu_si128(static_cast<const __m128i*>(high)), 1);
}

WIDE inline __m256i mixWide(__m256i a, __m256i b, __m256i weight) {
    const __m256i whole = _mm256_set1_epi16(256);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(a, _mm256_sub_epi16(whole, weight)), _mm256_mullo_epi16(b, weight)), 8);
}

// stretchRow() eight pixels at a time: where the columns of a group of four read lie among four
// screen columns in a row, those are loaded at once and shuffled into place, else gathered one by
// one. The same sums.
WIDE void stretchRowWide(const uint32_t* row, int from, int to, uint32_t* out) {
    int x = from;
    const int* column = st.column.data();
    const uint8_t* picks = st.picks.data();
    const uint16_t* lanes = st.columnLanes.data();
    // A load of four from column c + 1 stays within the row up to this c.
    const int lastLoad = platform::screenWidth - 5;
    const auto fits = [&](int at) { return column[at + 3] - column[at] <= 3 && column[at] <= lastLoad; };
    for (; x + 8 <= to; x += 8) {
        if (!fits(x) || !fits(x + 4)) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), stretchFour(row, x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), stretchFour(row, x + 4));
            continue;
        }
        const int c0 = column[x], c4 = column[x + 4];
        const __m256i left = twoHalves(row + c0, row + c4);
        const __m256i right = twoHalves(row + c0 + 1, row + c4 + 1);
        const __m256i pickLow = twoHalves(picks + size_t(x) * 32, picks + size_t(x + 4) * 32);
        const __m256i pickHigh = twoHalves(picks + size_t(x) * 32 + 16, picks + size_t(x + 4) * 32 + 16);
        const __m256i low = mixWide(_mm256_shuffle_epi8(left, pickLow), _mm256_shuffle_epi8(right, pickLow),
                                    twoHalves(lanes + size_t(x) * 4, lanes + size_t(x + 4) * 4));
        const __m256i high = mixWide(_mm256_shuffle_epi8(left, pickHigh), _mm256_shuffle_epi8(right, pickHigh),
                                     twoHalves(lanes + size_t(x + 2) * 4, lanes + size_t(x + 6) * 4));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(low, high));
    }
    _mm256_zeroupper();  // else the processor's narrower vector code after it runs slowly
    stretchRow(row, x, to, out);
}
#endif

// Between two stretched rows, the second weighing w/256, over [from, to): the same sums as mix(),
// each channel in a 16-bit lane, four pixels at a time where the processor has SSE2.
void mixRows(const uint32_t* top, const uint32_t* bottom, uint32_t w, int from, int to, uint32_t* out) {
    int x = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightTop = _mm_set1_epi16(static_cast<short>(256 - w));
    const __m128i weightBottom = _mm_set1_epi16(static_cast<short>(w));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const auto half = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, weightTop), _mm_mullo_epi16(b, weightBottom)), 8);
    };
    for (; x + 4 <= to; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
        const __m128i low = half(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = half(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
#endif
    for (; x < to; ++x) out[x] = 0xFF000000u | mix(top[x], bottom[x], w);
}

#if defined(QUARVEX_WIDE_VECTORS)
// mixRows() eight pixels at a time.
WIDE void mixRowsWide(const uint32_t* top, const uint32_t* bottom, uint32_t w, int from, int to, uint32_t* out) {
    int x = from;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i weight = _mm256_set1_epi16(static_cast<short>(w));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 8 <= to; x += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + x));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + x));
        const __m256i low = mixWide(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), weight);
        const __m256i high = mixWide(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), weight);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
    }
    _mm256_zeroupper();
    mixRows(top, bottom, w, x, to, out);
}
#endif

// The part [from, to) of a picture's row or column whose pixels read any of the screen's [first,
// last]: those whose last read is not before first and whose first read is not past last (a
// weight of 0 or 256 reads one screen pixel only). Both grow with the pixel, so the part is one
// run, found by halving.
std::pair<int, int> reachOf(const std::vector<int>& sampled, const std::vector<uint32_t>& weight, int first, int last) {
    const auto reads = [&](int i, bool lastRead) {
        const uint32_t w = weight[size_t(i)];
        return sampled[size_t(i)] + int(lastRead ? w > 0 : w == 256);
    };
    const auto firstWhere = [&](auto holds) {  // the first pixel where holds(), or the end
        int low = 0, high = int(sampled.size());
        while (low < high) {
            const int mid = (low + high) / 2;
            if (holds(mid)) high = mid;
            else low = mid + 1;
        }
        return low;
    };
    const int from = firstWhere([&](int i) { return reads(i, true) >= first; });
    const int to = firstWhere([&](int i) { return reads(i, false) > last; });
    return {from, std::max(from, to)};
}

}  // namespace

SDL_Rect stretchedReach(const SDL_Rect& a, int width, int height) {
    makeTables(width, height);
    const auto [x0, x1] = reachOf(st.column, st.columnWeight, a.x, a.x + a.w - 1);
    const auto [y0, y1] = reachOf(st.row, st.rowWeight, a.y, a.y + a.h - 1);
    if (a.w <= 0 || a.h <= 0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void stretchArea(const uint8_t* from, int fromPitch, int width, int height, const SDL_Rect& a, uint8_t* to, int pitch) {
    makeTables(width, height);
    const auto screenRow = [&](int r) { return reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(r) * fromPitch); };
    st.rowA.resize(size_t(st.tableWidth));
    st.rowB.resize(size_t(st.tableWidth));
    uint32_t* top = st.rowA.data();
    uint32_t* bottom = st.rowB.data();
    int topRow = -1, bottomRow = -1;  // the screen rows they hold
    auto across = stretchRow;
    auto between = mixRows;
#if defined(QUARVEX_WIDE_VECTORS)
    if (wideVectors()) {
        across = stretchRowWide;
        between = mixRowsWide;
    }
#endif
    // Whole groups of four columns, the last reaching past the area within the picture where it
    // must: each pixel is worked out from its own position alone, so those beyond the area are
    // given the very pixels the frame shows there, and a narrow area (a line of the editor's grid)
    // costs no pixel-by-pixel tail.
    int x0 = a.x, x1 = a.x + a.w;
    const int groups = (a.w + 3) / 4 * 4;
    if (groups <= width) {
        x1 = std::min(width, a.x + groups);
        x0 = x1 - groups;
    }
#if defined(__SSE2__)
    if (x1 - x0 == 4 || x1 - x0 == 8) {
        if (x1 - x0 == 4) stretchStrip<1>(from, fromPitch, x0, a.y, a.y + a.h, to, pitch);
        else stretchStrip<2>(from, fromPitch, x0, a.y, a.y + a.h, to, pitch);
        return;
    }
#endif
    for (int y = a.y; y < a.y + a.h; ++y) {
        const int r = st.row[size_t(y)];
        if (r == bottomRow) {  // the row below becomes the one above
            std::swap(top, bottom);
            topRow = bottomRow;
            bottomRow = -1;
        }
        if (r != topRow) {
            across(screenRow(r), x0, x1, top);
            topRow = r;
        }
        if (r + 1 != bottomRow) {
            across(screenRow(r + 1), x0, x1, bottom);
            bottomRow = r + 1;
        }
        auto* out = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * pitch);
        between(top, bottom, st.rowWeight[size_t(y)], x0, x1, out);
    }
}

}  // namespace sdlplatform
