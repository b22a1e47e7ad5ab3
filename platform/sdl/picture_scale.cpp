// picture_scale.cpp -- area-averaged shrinking in premultiplied alpha, so edges do not darken.
#include "platform/sdl/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Shrinks RGBA pictures by averaging the source area under each output pixel, and pads them to a
// square with transparent pixels. Colours are summed weighted by their alpha and divided by it
// again at the end, so the result is straight alpha like the source. centreOnSquare relies on
// shrinkToFit for anything too big.
Picture shrinkToFit(const Picture& source, int side) {
    if (source.width <= side && source.height <= side) return source;
    const double scale = std::min(static_cast<double>(side) / source.width, static_cast<double>(side) / source.height);
    Picture out;
    // A thin picture keeps at least one pixel: 1000 x 1 into side 100 would otherwise round to
    // height 0.
    out.width = std::max(1, static_cast<int>(std::lround(source.width * scale)));
    out.height = std::max(1, static_cast<int>(std::lround(source.height * scale)));
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    const double fx = static_cast<double>(source.width) / out.width;
    const double fy = static_cast<double>(source.height) / out.height;
    for (int y = 0; y < out.height; ++y) {
        const double top = y * fy, bottom = (y + 1) * fy;
        for (int x = 0; x < out.width; ++x) {
            const double left = x * fx, right = (x + 1) * fx;
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (int sy = static_cast<int>(top); sy < std::min(source.height, static_cast<int>(std::ceil(bottom))); ++sy) {
                // The part of this row the output pixel covers: shrinking 3 rows to 2, the first
                // output row takes row 0 at weight 1 and row 1 at 0.5.
                const double wy = std::min(bottom, sy + 1.0) - std::max(top, static_cast<double>(sy));
                for (int sx = static_cast<int>(left); sx < std::min(source.width, static_cast<int>(std::ceil(right))); ++sx) {
                    const double w = wy * (std::min(right, sx + 1.0) - std::max(left, static_cast<double>(sx)));
                    const uint8_t* p = &source.rgba[(static_cast<size_t>(sy) * source.width + sx) * 4];
                    const double a = p[3] / 255.0;
                    for (int k = 0; k < 3; ++k) sum[k] += w * p[k] * a;
                    sum[3] += w * p[3];
                    area += w;
                }
            }
            uint8_t* d = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            const double alpha = area > 0 ? sum[3] / area : 0;
            // Half opaque 255 and half clear averages to 127.5 at alpha 127.5, which gives back
            // 255, not a darkened 127.
            for (int k = 0; k < 3; ++k)
                d[k] = alpha > 0 ? static_cast<uint8_t>(std::clamp(std::lround(sum[k] / area * 255.0 / alpha), 0L, 255L)) : 0;
            d[3] = static_cast<uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
        }
    }
    return out;
}

Picture centreOnSquare(const Picture& source, int side) {
    // The shrunk picture fits, so this recurses only once; side must be at least 1.
    if (source.width > side || source.height > side) return centreOnSquare(shrinkToFit(source, side), side);
    Picture out;
    out.width = out.height = side;
    out.rgba.assign(static_cast<size_t>(side) * side * 4, 0);
    // An odd remainder goes to the right and bottom.
    const int left = (side - source.width) / 2, top = (side - source.height) / 2;
    for (int y = 0; y < source.height; ++y)
        std::copy_n(&source.rgba[static_cast<size_t>(y) * source.width * 4], static_cast<size_t>(source.width) * 4,
                    &out.rgba[(static_cast<size_t>(y + top) * side + left) * 4]);
    return out;
}
