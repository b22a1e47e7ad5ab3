// picture_draw.cpp -- see picture_draw.h. A pixel is blended in double precision and rounded to
// the nearest; a pixel the picture covers fully at full opacity is copied, one it leaves clear is
// kept, which are the same results, found without the arithmetic.
#include "platform/common/picture_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/screen_size.h"

namespace platform {

// Clips the target rectangle to the screen and the given area, then goes through what is left row
// by row, writing straight into the screen's bytes. At the picture's own size each screen pixel
// reads one source pixel; at any other size it mixes up to four neighbours. Only the three colour
// bytes are written, so the screen's fourth byte keeps its value.
void drawPicture(uint8_t* screen, const Picture& p, int x, int y, int width, int height, int opacity,
                 const ScreenArea& within) {
    if (width <= 0 || height <= 0 || opacity <= 0 || p.width == 0) return;
    // With x = -10 the loop starts at column 0 and reads source column 10. Without an overlap x0
    // >= x1 or y0 >= y1, and nothing is drawn.
    const int x0 = std::max({x, 0, within.x0}), x1 = std::min({x + width, screenWidth, within.x1});
    const int y0 = std::max({y, 0, within.y0}), y1 = std::min({y + height, screenHeight, within.y1});
    const bool scaled = width != p.width || height != p.height;
    const double sx = static_cast<double>(p.width) / width;
    const double sy = static_cast<double>(p.height) / height;
    for (int row = y0; row < y1; ++row) {
        for (int column = x0; column < x1; ++column) {
            uint8_t* d = &screen[(static_cast<size_t>(row) * screenWidth + column) * 4];
            double rgba[4];
            if (!scaled) {
                const uint8_t* s = &p.rgba[(static_cast<size_t>(row - y) * p.width + (column - x)) * 4];
                if (s[3] == 0) continue;
                if (s[3] == 255 && opacity == 255) {
                    std::memcpy(d, s, 3);
                    continue;
                }
                for (int k = 0; k < 4; ++k) rgba[k] = s[k];
            } else {
                // Matches pixel centres, not corners: 100 pixels drawn 50 wide give sx = 2, so the
                // first column reads u = 0.5, halfway between source pixels 0 and 1.
                double u = (column - x + 0.5) * sx - 0.5, v = (row - y + 0.5) * sy - 0.5;
                // Enlarging puts the outer centres outside the picture (2 pixels drawn 4 wide
                // start at u = -0.25); clamping repeats the edge pixel there and keeps the indices
                // in range.
                u = std::clamp(u, 0.0, p.width - 1.0);
                v = std::clamp(v, 0.0, p.height - 1.0);
                const int u0 = static_cast<int>(u), v0 = static_cast<int>(v);
                const int u1 = std::min(u0 + 1, p.width - 1), v1 = std::min(v0 + 1, p.height - 1);
                const double fu = u - u0, fv = v - v0;
                auto px = [&](int a, int b, int k) {
                    return static_cast<double>(p.rgba[(static_cast<size_t>(b) * p.width + a) * 4 + k]);
                };
                for (int k = 0; k < 4; ++k)
                    rgba[k] = (px(u0, v0, k) * (1 - fu) + px(u1, v0, k) * fu) * (1 - fv) +
                              (px(u0, v1, k) * (1 - fu) + px(u1, v1, k) * fu) * fv;
            }
            // Alpha 255 at opacity 128 gives a = 0.502, so 200 over 100 becomes 150.
            const double a = rgba[3] / 255.0 * opacity / 255.0;
            for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(std::lround(rgba[k] * a + d[k] * (1 - a)));
        }
    }
}

}  // namespace platform
