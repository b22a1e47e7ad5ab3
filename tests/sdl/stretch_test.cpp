// stretch_test.cpp -- the software canvas's stretch: an area of the picture gets the very pixels of
// the picture stretched whole, which the canvas drawn only where the frame changed relies on, and
// each size gives the pixels it gave when the stretch was written, near a plain bilinear sampling.
#include "platform/sdl/stretch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/screen_size.h"
#include "platform/sdl/vector_width.h"

namespace sdlplatform {
namespace {

constexpr int w = platform::screenWidth, h = platform::screenHeight;

// A screen of random pixels, with runs of one colour as the game's pictures have.
std::vector<uint32_t> randomScreen() {
    std::mt19937 random(7);
    std::vector<uint32_t> screen(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = (i % 5 == 0 || i == 0) ? uint32_t(random()) : screen[i - 1];
    return screen;
}

std::vector<uint32_t> stretched(const std::vector<uint32_t>& screen, int width, int height, const SDL_Rect& area,
                                std::vector<uint32_t> into) {
    stretchArea(reinterpret_cast<const uint8_t*>(screen.data()), w * 4, width, height, area,
                reinterpret_cast<uint8_t*>(into.data()), width * 4);
    return into;
}

// FNV-1a over the pixels.
uint64_t digestOf(const std::vector<uint32_t>& pixels) {
    uint64_t d = 14695981039346656037u;
    for (uint32_t p : pixels)
        for (int k = 0; k < 4; ++k) d = (d ^ ((p >> (8 * k)) & 0xFF)) * 1099511628211u;
    return d;
}

struct Size {
    int width, height;
    uint64_t digest;  // of the whole picture, as the stretch first gave it
};
// Larger windows, the picture between bars in fullscreen, and a display smaller than the screen.
const Size sizes[] = {
    {1400, 900, 6750332504658249265u},
    {1654, 1080, 2152500103465103288u},
    {2074, 1354, 17619033116274881285u},
    {1038, 678, 12707906828139640935u},
    {1024, 668, 16723980486805428378u},
};

TEST(Stretch, AnAreaGetsThePixelsOfTheWholePicture) {
    const std::vector<uint32_t> screen = randomScreen();
    std::mt19937 random(3);
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        const std::vector<uint32_t> whole =
            stretched(screen, s.width, s.height, {0, 0, s.width, s.height}, std::vector<uint32_t>(size_t(s.width) * s.height));
        std::vector<uint32_t> parts(whole.size(), 0);
        for (int i = 0; i < 60; ++i) {
            const int x = int(random() % unsigned(s.width)), y = int(random() % unsigned(s.height));
            SDL_Rect a{x, y, 1 + int(random() % unsigned(s.width - x)), 1 + int(random() % unsigned(std::min(60, s.height - y)))};
            if (i >= 40) a.w = std::min(1 + i % 5, s.width - x), a.h = s.height - y;  // a line of the grid: a strip
            parts = stretched(screen, s.width, s.height, a, std::move(parts));
            for (int py = a.y; py < a.y + a.h; ++py)
                for (int px = a.x; px < a.x + a.w; ++px) {
                    const size_t at = size_t(py) * size_t(s.width) + size_t(px);
                    ASSERT_EQ(parts[at], whole[at]) << "area " << a.x << "," << a.y << " " << a.w << "x" << a.h
                                                    << ", pixel " << px << "," << py;
                }
        }
    }
}

// Only the pixels of the reach change when the screen changes within the area, and a line of one
// screen pixel reaches a strip two or three times as wide as the stretch is large.
TEST(Stretch, AnAreaReachesThePixelsItChanges) {
    const std::vector<uint32_t> screen = randomScreen();
    std::mt19937 random(5);
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        const SDL_Rect whole{0, 0, s.width, s.height};
        const std::vector<uint32_t> before = stretched(screen, s.width, s.height, whole, std::vector<uint32_t>(size_t(s.width) * s.height));
        std::vector<uint32_t> after(before.size()), changed = screen;
        for (int i = 0; i < 30; ++i) {
            SDL_Rect a{int(random() % unsigned(w)), int(random() % unsigned(h)), 1, 1};
            if (i % 3 == 0) a.w = 1 + int(random() % unsigned(w - a.x));
            if (i % 3 == 1) a.h = 1 + int(random() % unsigned(h - a.y));
            for (int y = a.y; y < a.y + a.h; ++y)
                for (int x = a.x; x < a.x + a.w; ++x) changed[size_t(y) * w + size_t(x)] = ~screen[size_t(y) * w + size_t(x)];
            after = stretched(changed, s.width, s.height, whole, std::move(after));
            const SDL_Rect reach = stretchedReach(a, s.width, s.height);
            const std::string where = "area " + std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(a.w) +
                                      "x" + std::to_string(a.h);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    const bool inside = x >= reach.x && x < reach.x + reach.w && y >= reach.y && y < reach.y + reach.h;
                    const size_t at = size_t(y) * size_t(s.width) + size_t(x);
                    if (!inside) {
                        ASSERT_EQ(after[at], before[at]) << where << ", pixel " << x << "," << y;
                    }
                }
            const double scaleX = double(s.width) / w, scaleY = double(s.height) / h;
            EXPECT_LE(reach.w, int(std::ceil((a.w + 1) * scaleX))) << where;
            EXPECT_LE(reach.h, int(std::ceil((a.h + 1) * scaleY))) << where;
            changed = screen;
        }
    }
}

// Also with the loops of eight pixels turned off, where the processor has them: both give the
// pixels the stretch first gave.
TEST(Stretch, EachSizeGivesThePixelsItGave) {
    const std::vector<uint32_t> screen = randomScreen();
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        useWideVectors(false);
        const std::vector<uint32_t> narrow =
            stretched(screen, s.width, s.height, {0, 0, s.width, s.height}, std::vector<uint32_t>(size_t(s.width) * s.height));
        useWideVectors(true);
        const std::vector<uint32_t> whole =
            stretched(screen, s.width, s.height, {0, 0, s.width, s.height}, std::vector<uint32_t>(size_t(s.width) * s.height));
        EXPECT_EQ(digestOf(narrow), s.digest);
        EXPECT_EQ(digestOf(whole), s.digest);
        // Opaque, and within a step of rounding of the screen sampled bilinearly at
        // (X + 0.5) * 1037 / width - 0.5.
        int worst = 0;
        for (int y = 0; y < s.height; y += 7)
            for (int x = 0; x < s.width; x += 5) {
                const uint32_t p = whole[size_t(y) * size_t(s.width) + size_t(x)];
                ASSERT_EQ(p >> 24, 0xFFu);
                const double u = std::clamp((x + 0.5) * w / s.width - 0.5, 0.0, double(w - 1));
                const double v = std::clamp((y + 0.5) * h / s.height - 0.5, 0.0, double(h - 1));
                const int u0 = std::min(int(u), w - 2), v0 = std::min(int(v), h - 2);
                const double fu = u - u0, fv = v - v0;
                for (int k = 0; k < 3; ++k) {
                    const auto at = [&](int cx, int cy) { return double((screen[size_t(cy) * w + size_t(cx)] >> (8 * k)) & 0xFF); };
                    const double exact = (at(u0, v0) * (1 - fu) + at(u0 + 1, v0) * fu) * (1 - fv) +
                                         (at(u0, v0 + 1) * (1 - fu) + at(u0 + 1, v0 + 1) * fu) * fv;
                    worst = std::max(worst, std::abs(int((p >> (8 * k)) & 0xFF) - int(std::lround(exact))));
                }
            }
        EXPECT_LE(worst, 3);
    }
}

}  // namespace
}  // namespace sdlplatform
