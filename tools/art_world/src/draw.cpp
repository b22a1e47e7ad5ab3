// draw.cpp -- colour arithmetic, gradients, outlines, gloss and blur shared by all world pictures.
#include "draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art_world {

// These helpers turn colours into cairo sources and lay, fill, light and outline paths for the
// pictures. The path helpers share one cairo context: roundedRect adds to the current path, and
// fillVertical, glossTopLeft and strokeOutline each leave it in place, so they can be chained on
// one shape until the caller clears it. Fill and outline leave their source set behind them, while
// gloss restores the state it found. blurSurface goes round the drawing calls and works on the
// pixels of an image surface.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// White takes c's own alpha, so mixing changes the colour and leaves the opacity alone: a channel
// of 0.2 with amount 0.5 becomes 0.6.
Colour lighter(Colour c, double amount) { return mix(c, Colour{1, 1, 1, c.a}, amount); }
Colour darker(Colour c, double amount) { return mix(c, Colour{0, 0, 0, c.a}, amount); }
Colour withAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

// Variants count from 1, and values outside 1..5 are clamped: 0 gives the first colour, 9 the
// fifth.
Colour frameBase(int variant) {
    static constexpr Colour bases[5] = {rgb(0x3FA66B), rgb(0x8A5CC2), rgb(0x2E9FA0), rgb(0x3D74C8), rgb(0xE0A22E)};
    return bases[std::clamp(variant, 1, 5) - 1];
}

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius over half the shorter side would make the corner arcs overlap: a 10 by 4 box asked
    // for 7 gets 2.
    const double r = std::min({radius, w / 2, h / 2});
    // The new sub-path keeps cairo from drawing a line from an earlier current point to the first
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void setVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(p);
}

void fillVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    setVertical(cr, y0, y1, top, bottom);
    cairo_fill_preserve(cr);
}

void strokeOutline(cairo_t* cr, double width) {
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The stroke is centred on the path, so a width of 3 reaches 1.5 px outside the shape. Width,
    // round joins and round caps stay set for later strokes.
    cairo_stroke_preserve(cr);
}

void glossTopLeft(cairo_t* cr, double x, double y, double w, double h, double strength) {
    // The saved state covers clip and source but not the path, which is why the path outlives the
    // restore below.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A broad soft light falling from the upper left, fading out before the middle.
    cairo_pattern_t* p = cairo_pattern_create_radial(x + w * 0.28, y + h * 0.18, 0, x + w * 0.28, y + h * 0.18,
                                                     std::max(w, h) * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, strength * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void blurSurface(cairo_surface_t* surface, double radius) {
    // Radii under half a pixel leave the surface untouched.
    if (radius < 0.5) return;
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Three box passes of this half-width approximate a gaussian of the given radius.
    const int r = std::max(1, static_cast<int>(std::lround(radius * 0.6)));
    std::vector<uint32_t> src(static_cast<std::size_t>(w) * h), tmp(src.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<uint32_t*>(data + y * stride), w, src.begin() + static_cast<std::ptrdiff_t>(y) * w);
    auto pass = [&](const std::vector<uint32_t>& in, std::vector<uint32_t>& out, bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) { return horizontal ? static_cast<std::size_t>(l) * w + i : static_cast<std::size_t>(i) * w + l; };
            int64_t sum[4] = {0, 0, 0, 0};
            auto add = [&](int i, int sign) {
                // Pixels beyond the edge add nothing, yet the divisor stays the full window, so
                // the picture fades toward transparent at its borders.
                if (i < 0 || i >= n) return;
                const uint32_t p = in[idx(i)];
                for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<int64_t>((p >> (8 * c)) & 0xFF);
            };
            // Fills the window for pixel 0; the loop below then only slides it, so the cost per
            // pixel does not grow with the radius.
            for (int i = -r; i <= r; ++i) add(i, 1);
            const int64_t count = 2 * r + 1;
            for (int i = 0; i < n; ++i) {
                uint32_t v = 0;
                // Adding half the count rounds to nearest: a sum of 1000 over 13 pixels gives 1006
                // / 13 = 77.
                for (int c = 0; c < 4; ++c) v |= static_cast<uint32_t>((sum[c] + count / 2) / count) << (8 * c);
                out[idx(i)] = v;
                // Moves the window from i to i + 1. It reads pixels already passed, so in and out
                // must be different buffers.
                add(i - r, -1);
                add(i + r + 1, 1);
            }
        }
    };
    // Each round goes across into tmp and down back into src, so the result ends in src.
    for (int k = 0; k < 3; ++k) {
        pass(src, tmp, true);
        pass(tmp, src, false);
    }
    for (int y = 0; y < h; ++y)
        std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(y) * w, w, reinterpret_cast<uint32_t*>(data + y * stride));
    cairo_surface_mark_dirty(surface);
}

}  // namespace art_world
