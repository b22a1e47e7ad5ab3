// tiles.cpp -- the board tiles: teal plank wall, wooden crate, red goal marker, green crate on a goal.
#include <cmath>

#include "draw.h"
#include "sprites.h"

namespace art_world {

namespace {

// Plank rows of the wall: top edge of each row (a seam lies along each top edge, so a wall above
// another meets it with the same seam), the x of the joint in the row and a colour nudge.
struct PlankRow {
    double top, bottom, joint, tone;
};
constexpr PlankRow plankRows[4] = {{0, 12, 31, 0.00}, {12, 25, 7, 0.05}, {25, 37, 40, -0.03}, {37, 50, 19, 0.03}};

constexpr Colour wallLight = rgb(0x6FD3C8);
constexpr Colour wallMid = rgb(0x36A7A3);
constexpr Colour wallDark = rgb(0x217A7D);
constexpr Colour wallSeam = rgb(0x173F4D);

// Draws the vertical stroke at x and also at x +- 50, so that marks near an edge carry on in the neighbour.
template <class F> void wrapped(F draw, double x) {
    draw(x);
    draw(x - 50);
    draw(x + 50);
}

}  // namespace

void drawWallTile(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 50, 50);
    cairo_clip(cr);
    for (const PlankRow& row : plankRows) {
        const Colour top = row.tone >= 0 ? lighter(wallLight, row.tone) : darker(wallLight, -row.tone);
        const Colour bottom = row.tone >= 0 ? lighter(wallDark, row.tone) : darker(wallDark, -row.tone);
        cairo_rectangle(cr, 0, row.top, 50, row.bottom - row.top);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, row.top, 0, row.bottom);
        cairo_pattern_add_color_stop_rgb(p, 0.0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 0.45, wallMid.r + row.tone, wallMid.g + row.tone, wallMid.b + row.tone);
        cairo_pattern_add_color_stop_rgb(p, 1.0, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);

        // Grain: a few faint streaks that wrap around the tile's sides.
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const double mid = (row.top + row.bottom) / 2;
        setColour(cr, withAlpha(wallDark, 0.55));
        wrapped([&](double x) {
            cairo_move_to(cr, x + 2, mid + 1.5);
            cairo_curve_to(cr, x + 8, mid + 0.5, x + 12, mid + 2.5, x + 17, mid + 1.5);
            cairo_stroke(cr);
        }, row.joint + 4);
        setColour(cr, withAlpha(wallLight, 0.6));
        wrapped([&](double x) {
            cairo_move_to(cr, x, mid - 2);
            cairo_curve_to(cr, x + 5, mid - 3, x + 9, mid - 1.2, x + 13, mid - 2.2);
            cairo_stroke(cr);
        }, row.joint + 24);

        // Seam along the top of the row, with a lit lip below it.
        cairo_rectangle(cr, 0, row.top, 50, 2);
        setColour(cr, wallSeam);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, row.top + 2, 50, 1);
        setColour(cr, withAlpha(lighter(wallLight, 0.35), 0.8));
        cairo_fill(cr);
        // Shade along the bottom of the row.
        cairo_rectangle(cr, 0, row.bottom - 1, 50, 1);
        setColour(cr, withAlpha(darker(wallDark, 0.25), 0.7));
        cairo_fill(cr);

        // The joint: a dark cut, lit on its right, shaded on its left, with a nail either side.
        cairo_rectangle(cr, row.joint, row.top + 2, 2, row.bottom - row.top - 2);
        setColour(cr, wallSeam);
        cairo_fill(cr);
        cairo_rectangle(cr, row.joint + 2, row.top + 2, 1, row.bottom - row.top - 3);
        setColour(cr, withAlpha(lighter(wallLight, 0.3), 0.7));
        cairo_fill(cr);
        for (double nx : {row.joint - 3.5, row.joint + 5.5}) {
            wrapped([&](double x) {
                cairo_arc(cr, x, mid + 0.5, 1.3, 0, 2 * M_PI);
                setColour(cr, wallSeam);
                cairo_fill(cr);
                cairo_arc(cr, x - 0.4, mid + 0.1, 0.5, 0, 2 * M_PI);
                setColour(cr, withAlpha(ink::white, 0.7));
                cairo_fill(cr);
            }, nx);
        }
    }
    cairo_restore(cr);
}

namespace {

struct CrateWood {
    Colour frameTop, frameBottom, panelTop, panelBottom, line;
};
constexpr CrateWood plainWood{rgb(0xFBDDA0), rgb(0xDCA562), rgb(0xE9B872), rgb(0xC08246), rgb(0x8A5530)};
constexpr CrateWood greenWood{rgb(0xB4EE9C), rgb(0x5DB862), rgb(0x4FAE5A), rgb(0x2D7F42), rgb(0x235C33)};

void clover(cairo_t* cr, double cx, double cy, double r) {
    // Stem first, then four heart-shaped leaves around the middle, each with its own outline.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.5, cx + r * 0.4, cy + r * 0.75, cx + r * 0.7, cy + r * 0.85);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, 4.6);
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0x2E8B3E));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 - 3 * M_PI / 4;   // upper left leaf first
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a + M_PI / 2);
        // A heart whose point touches the middle; local y grows outward (negative is out).
        const double s = r * 0.52;
        cairo_move_to(cr, 0, -0.4);
        cairo_curve_to(cr, -s * 0.35, -s * 0.5, -s * 1.15, -s * 0.9, -s * 0.95, -s * 1.55);
        cairo_curve_to(cr, -s * 0.8, -s * 2.0, -s * 0.2, -s * 2.1, 0, -s * 1.65);
        cairo_curve_to(cr, s * 0.2, -s * 2.1, s * 0.8, -s * 2.0, s * 0.95, -s * 1.55);
        cairo_curve_to(cr, s * 1.15, -s * 0.9, s * 0.35, -s * 0.5, 0, -0.4);
        cairo_close_path(cr);
        cairo_restore(cr);
        setVertical(cr, cy - r, cy + r, rgb(0xD4FF8A), rgb(0x62D04E));
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.8);
        cairo_new_path(cr);
        // Vein down the middle of the leaf.
        cairo_move_to(cr, cx + std::cos(a) * r * 0.2, cy + std::sin(a) * r * 0.2);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62);
        setColour(cr, withAlpha(rgb(0x3E9C3A), 0.8));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx - r * 0.55, cy - r * 0.68, r * 0.13, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.9));
    cairo_fill(cr);
}

}  // namespace

void drawCrate(cairo_t* cr, bool onGoal) {
    const CrateWood& w = onGoal ? greenWood : plainWood;
    const double x0 = 2.5, y0 = 2.5, size = 45, border = 7.5;
    cairo_save(cr);
    // Body with the outline.
    roundedRect(cr, x0, y0, size, size, 5);
    fillVertical(cr, y0, y0 + size, w.frameTop, w.frameBottom);
    cairo_new_path(cr);
    // Inner panel, recessed.
    const double ix = x0 + border, iy = y0 + border, is = size - 2 * border;
    cairo_rectangle(cr, ix, iy, is, is);
    fillVertical(cr, iy, iy + is, w.panelTop, w.panelBottom);
    setColour(cr, w.line);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Shade under the top board and beside the left board: the panel sits deeper.
    cairo_rectangle(cr, ix + 0.75, iy + 0.75, is - 1.5, 2.5);
    setColour(cr, withAlpha(darker(w.panelBottom, 0.35), 0.45));
    cairo_fill(cr);
    // Panel planks.
    cairo_set_line_width(cr, 1.0);
    setColour(cr, withAlpha(w.line, 0.55));
    for (int k = 1; k < 3; ++k) {
        cairo_move_to(cr, ix + 1, iy + is * k / 3.0);
        cairo_line_to(cr, ix + is - 1, iy + is * k / 3.0);
        cairo_stroke(cr);
    }
    if (!onGoal) {
        // Diagonal brace from lower left to upper right.
        cairo_save(cr);
        cairo_rectangle(cr, ix, iy, is, is);
        cairo_clip(cr);
        cairo_move_to(cr, ix - 2, iy + is + 2);
        cairo_line_to(cr, ix + is + 2, iy - 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        setColour(cr, w.line);
        cairo_set_line_width(cr, 9.5);
        cairo_stroke_preserve(cr);
        setVertical(cr, iy, iy + is, w.frameTop, w.frameBottom);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Nails at the four corners of the frame.
    for (double nx : {x0 + border / 2 + 0.3, x0 + size - border / 2 - 0.3})
        for (double ny : {y0 + border / 2 + 0.3, y0 + size - border / 2 - 0.3}) {
            cairo_arc(cr, nx, ny, 1.6, 0, 2 * M_PI);
            setColour(cr, w.line);
            cairo_fill(cr);
            cairo_arc(cr, nx - 0.5, ny - 0.5, 0.6, 0, 2 * M_PI);
            setColour(cr, withAlpha(ink::white, 0.8));
            cairo_fill(cr);
        }
    if (onGoal) clover(cr, 24.5, 24, 13.5);
    // Light from the upper left, a lit rim along the top and left boards.
    roundedRect(cr, x0, y0, size, size, 5);
    glossTopLeft(cr, x0, y0, size, size, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + 3, y0 + size - 5);
    cairo_line_to(cr, x0 + 3, y0 + 5);
    cairo_curve_to(cr, x0 + 3, y0 + 3.5, x0 + 3.5, y0 + 3, x0 + 5, y0 + 3);
    cairo_line_to(cr, x0 + size - 5, y0 + 3);
    setColour(cr, withAlpha(ink::white, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, x0, y0, size, size, 5);
    strokeOutline(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void drawGoalMarker(cairo_t* cr) {
    cairo_save(cr);
    roundedRect(cr, 3, 3, 14, 14, 3.5);
    fillVertical(cr, 3, 17, rgb(0xFF7B6B), rgb(0xD62F3C));
    strokeOutline(cr, smallOutlineWidth);
    cairo_new_path(cr);
    // A lit centre, so it reads as a marker set into the floor, and a glint on the upper left.
    roundedRect(cr, 7, 7, 6, 6, 1.5);
    fillVertical(cr, 7, 13, rgb(0xFFD3C8), rgb(0xFF8A78));
    cairo_new_path(cr);
    cairo_arc(cr, 5.6, 5.6, 1.1, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
}

Picture paintWall() {
    Picture p(50, 50);
    drawWallTile(p.cr());
    return p;
}

Picture paintBox() {
    Picture p(50, 50);
    drawCrate(p.cr(), false);
    return p;
}

Picture paintBoxOnGoal() {
    Picture p(50, 50);
    drawCrate(p.cr(), true);
    return p;
}

Picture paintGoal() {
    Picture p(20, 20);
    drawGoalMarker(p.cr());
    return p;
}

}  // namespace art_world
