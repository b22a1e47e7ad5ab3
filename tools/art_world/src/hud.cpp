// hud.cpp -- the small pictures of the HUD and dialogs: cursor, difficulty bar, badge, marks, gauge parts, lines.
#include <algorithm>
#include <array>
#include <cmath>

#include "draw.h"
#include "sprites.h"
#include "text.h"

namespace art_world {

// Paints the small HUD and dialog pictures, each function filling a new Picture of fixed pixel
// size and returning it; they share no state. The larger ones build up from back to front,
// typically a gradient body, then light or shade, an outline and small details. Much of the order
// follows from cairo's path rules: the preserving calls and the draw.h helpers keep a path for the
// next layer, a plain fill, stroke or clip consumes it, and cairo_new_path drops a kept one before
// an unrelated shape begins.
Picture paintCursor() {
    Picture p(29, 29);
    cairo_t* cr = p.cr();
    // The tip sits at the very top-left pixel; the outline grows inward from there.
    const double pts[][2] = {{1.6, 1.6}, {1.6, 22.5}, {7.2, 17.6}, {11.2, 26.2}, {15.6, 24.2}, {11.7, 15.8}, {19.2, 15.8}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (std::size_t i = 1; i < 7; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
    cairo_close_path(cr);
    // Shadow, then the arrow.
    cairo_save(cr);
    cairo_translate(cr, 1.5, 2);
    setColour(cr, withAlpha(ink::plum, 0.35));
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (std::size_t i = 1; i < 7; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
    cairo_close_path(cr);
    // Fill and gloss both keep the arrow's path, which the outline stroke then uses up.
    fillVertical(cr, 1, 26, ink::orangeTop, ink::orangeBottom);
    glossTopLeft(cr, 1, 1, 19, 26, 0.5);
    cairo_set_miter_limit(cr, 10);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, outlineWidth);
    // Mitred joins keep the tip sharp, where strokeOutline would round it. The tip's angle of
    // about 51 degrees needs a miter ratio near 2.3, well within the limit of 10.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    // A glint just inside the left edge: it covers x 3.45 to 4.95, and the outline ends at 3.1.
    cairo_move_to(cr, 4.2, 8);
    cairo_line_to(cr, 4.2, 15.5);
    setColour(cr, withAlpha(ink::white, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return p;
}

Picture paintDimSquare() {
    Picture p(53, 49);
    cairo_set_source_rgb(p.cr(), 89 / 255.0, 62 / 255.0, 40 / 255.0);
    cairo_paint(p.cr());
    return p;
}

Picture paintTrough() {
    Picture p(198, 30);
    cairo_t* cr = p.cr();
    // Inset by half the outline, so the 3 px stroke ends exactly at the picture's edges.
    roundedRect(cr, 1.5, 1.5, 195, 27, 7);
    // Both colours are translucent, so whatever lies behind the trough shows through it.
    fillVertical(cr, 1.5, 28.5, rgb(0x120C20, 0.72), rgb(0x2B2140, 0.55));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setVertical(cr, 1.5, 10, rgb(0x000000, 0.35), rgb(0x000000, 0));
    // Paint fills the whole clip, but below y 10 the gradient stays at its last stop, which is
    // fully transparent.
    cairo_paint(cr);
    cairo_restore(cr);
    strokeOutline(cr);
    cairo_new_path(cr);
    // Lit lip along the bottom inside edge.
    cairo_move_to(cr, 8, 26.2);
    // A 1 px line at 26.2 covers 25.7 to 26.7, just above the outline's inner edge at 27.
    cairo_line_to(cr, 190, 26.2);
    setColour(cr, withAlpha(ink::white, 0.18));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return p;
}

Picture paintDifficultyFill() {
    Picture p(1031, 114);
    cairo_t* cr = p.cr();
    // Green through yellow to red, stretched as a whole to the bar's width.
    cairo_pattern_t* h = cairo_pattern_create_linear(0, 0, 1031, 0);
    const struct {
        double at;
        unsigned hex;
    } stops[] = {{0.0, 0x45E062}, {0.28, 0xB4F24C}, {0.5, 0xFFEA4A}, {0.72, 0xFFA02E}, {1.0, 0xFF3B30}};
    for (const auto& s : stops) {
        const Colour c = rgb(s.hex);
        cairo_pattern_add_color_stop_rgb(h, s.at, c.r, c.g, c.b);
    }
    cairo_set_source(cr, h);
    cairo_paint(cr);
    cairo_pattern_destroy(h);
    // Gloss: a bright band across the top, a deeper shade along the bottom.
    setVertical(cr, 0, 58, rgb(0xFFFFFF, 0.4), rgb(0xFFFFFF, 0.04));
    cairo_rectangle(cr, 0, 0, 1031, 58);
    cairo_fill(cr);
    // Rows 58 to 70 get neither gloss nor shade and keep the plain colours.
    setVertical(cr, 70, 114, rgb(0x000000, 0), rgb(0x2B2140, 0.25));
    cairo_rectangle(cr, 0, 70, 1031, 44);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 14, 1031, 10);
    setColour(cr, withAlpha(ink::white, 0.25));
    cairo_fill(cr);
    return p;
}

Picture paintShield() {
    Picture p(46, 49);
    cairo_t* cr = p.cr();
    // Lays the shield outline afresh, with its edges drawn inward by inset: 0 gives sides at x 6
    // and 40, 4.5 gives 10.5 and 35.5. The bottom tip moves up by 1.4 times the inset, from 47 to
    // 40.7, to keep the border looking even at the point.
    auto shield = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, 23, 14 + inset);
        cairo_curve_to(cr, 28, 16.5 + inset, 34, 16.5 + inset, 40 - inset, 14.5 + inset);
        cairo_line_to(cr, 40 - inset, 28);
        cairo_curve_to(cr, 40 - inset, 37, 32, 43 - inset * 0.3, 23, 47 - inset * 1.4);
        cairo_curve_to(cr, 14, 43 - inset * 0.3, 6 + inset, 37, 6 + inset, 28);
        cairo_line_to(cr, 6 + inset, 14.5 + inset);
        cairo_curve_to(cr, 12, 16.5 + inset, 18, 16.5 + inset, 23, 14 + inset);
        cairo_close_path(cr);
    };
    shield(0);
    fillVertical(cr, 14, 47, ink::purpleTop, ink::purpleBottom);
    strokeOutline(cr);
    // fillVertical keeps this inner shape, and the gold stroke below then edges it.
    shield(4.5);
    setColour(cr, withAlpha(ink::white, 0.0));
    fillVertical(cr, 18, 44, lighter(ink::purpleTop, 0.2), ink::purpleBottom);
    setColour(cr, withAlpha(rgb(0xFFD25A), 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A star in the middle of the shield.
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting straight up: even ones lie at 7.5 and odd ones at
        // 3.2, giving five points. For k = 0 the corner is (23, 23).
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 == 0 ? 7.5 : 3.2;
        const double x = 23 + std::cos(a) * r, y = 30.5 + std::sin(a) * r;
        if (k == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillVertical(cr, 23, 38, ink::white, rgb(0xFFE9A8));
    strokeOutline(cr, 1.5);
    // The crown on top.
    cairo_new_path(cr);
    // The crown's base at y 17 reaches below the shield's top edge, so it has to be painted after
    // the shield to sit on it.
    cairo_move_to(cr, 10, 17);
    cairo_line_to(cr, 9, 6.5);
    cairo_line_to(cr, 16, 11.5);
    cairo_line_to(cr, 23, 3.5);
    cairo_line_to(cr, 30, 11.5);
    cairo_line_to(cr, 37, 6.5);
    cairo_line_to(cr, 36, 17);
    cairo_close_path(cr);
    fillVertical(cr, 3.5, 17, rgb(0xFFE27A), rgb(0xE8961E));
    strokeOutline(cr);
    cairo_new_path(cr);
    for (const auto& b : {std::array<double, 2>{9, 5.5}, std::array<double, 2>{23, 3}, std::array<double, 2>{37, 5.5}}) {
        cairo_arc(cr, b[0], b[1], 2.6, 0, 2 * M_PI);
        fillVertical(cr, b[1] - 2.6, b[1] + 2.6, rgb(0xFFF2B0), rgb(0xF0A623));
        strokeOutline(cr, 1.8);
        // Without this the next arc would be joined to the kept circle by a line.
        cairo_new_path(cr);
    }
    cairo_arc(cr, 23, 13.5, 1.8, 0, 2 * M_PI);
    setColour(cr, rgb(0xFF5E6E));
    cairo_fill(cr);
    // The shield's path is long gone, so it is laid again to give the gloss its clip. The sheen
    // comes last and therefore also falls on the star and on the part of the crown inside the
    // shield.
    shield(0);
    glossTopLeft(cr, 6, 14, 34, 33, 0.35);
    cairo_new_path(cr);
    return p;
}

Picture paintHoverFrame() {
    Picture p(60, 64);
    cairo_t* cr = p.cr();
    // Drawn at half size over a cell, so the strokes are twice the width they show at.
    roundedRect(cr, 5, 5, 50, 54, 12);
    setColour(cr, withAlpha(ink::plum, 0.85));
    // Plum 9 wide under white 5 wide leaves a plum edge of 2 px on both sides of the white, or 1
    // px at the size shown.
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, ink::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return p;
}

// Drawn at one place in two dialogs: in the level selection's number slot, and in the level-complete
// dialog's score box, which ends higher. The wave keeps to the top quarter of the picture, where
// the two boxes overlap, so that it sits inside either.
Picture paintWavyLine() {
    Picture p(116, 84);
    cairo_t* cr = p.cr();
    constexpr double middle = 10.5, height = 4.5;
    auto wave = [&](double dy) {
        cairo_new_path(cr);
        for (int i = 0; i <= 80; ++i) {
            const double x = 18 + i, y = middle + dy + height * std::sin(i / 80.0 * 4 * M_PI);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    wave(1.5);
    setColour(cr, withAlpha(ink::plum, 0.35));
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    wave(0);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    setVertical(cr, middle - height - 3, middle + height + 3, rgb(0x9BF07E), rgb(0x2FAE4A));
    cairo_set_line_width(cr, 6.5);
    cairo_stroke(cr);
    wave(-1.4);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 116, 84);
    cairo_clip(cr);
    setColour(cr, withAlpha(ink::white, 0.45));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    return p;
}

Picture paintSolvedTick() {
    Picture p(32, 32);
    cairo_t* cr = p.cr();
    // Slightly larger than the white disc and centred 1 px lower, so that it shows as a shadow
    // mostly along the bottom.
    cairo_arc(cr, 16, 16.5, 14, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::plum, 0.3));
    cairo_fill(cr);
    cairo_arc(cr, 16, 15.5, 13.8, 0, 2 * M_PI);
    fillVertical(cr, 2, 29, ink::white, rgb(0xE4E0EE));
    strokeOutline(cr);
    // The disc's path was kept by strokeOutline and would otherwise be stroked again along with
    // the tick.
    cairo_new_path(cr);
    cairo_move_to(cr, 9.2, 15.8);
    cairo_line_to(cr, 14, 20.6);
    cairo_line_to(cr, 22.8, 10.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, 8);
    // The tick is stroked twice on one path: plum 8 wide, then green 4 wide, which leaves a 2 px
    // outline.
    cairo_stroke_preserve(cr);
    setVertical(cr, 10, 21, rgb(0x7EDB6E), rgb(0x2F9E4A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return p;
}

Picture paintTitleX() {
    Picture p(48, 48);
    cairo_t* cr = p.cr();
    // The last letter of the level-select title, set like the letters before it on the panel: DejaVu
    // Sans Condensed Bold, capitals 38 px high (44 px with the outline) centred on the picture's middle
    // row, starting at its left edge, so it follows the title's "E" at the usual letter spacing.
    cairo_set_font_face(cr, fontFace(Font::CondensedBold));
    const double capHeight = 38, top = 24 - capHeight / 2, baseline = top + capHeight;
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "X", &e);
    // Measures at size 100, then scales so that the letter's ink is exactly capHeight high: a
    // height of 76 would give size 50.
    cairo_set_font_size(cr, 100 * capHeight / e.height);
    // Bearing and width change with the size, so they are measured again before being used for
    // placing.
    cairo_text_extents(cr, "X", &e);
    // Puts the ink's left edge at x 3, so the outline's outer half begins at the picture's edge.
    const double x = outlineWidth - e.x_bearing;
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, "X");
    setColour(cr, ink::plum);
    // The gradient fill is painted afterwards and covers the inner half of this stroke, so a
    // doubled width leaves outlineWidth visible outside the letter.
    cairo_set_line_width(cr, 2 * outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    fillVertical(cr, top, baseline, ink::redTop, ink::redBottom);
    // Gloss on the upper half of the letter, as on the title.
    cairo_save(cr);
    // The clip also consumes the letter's path, leaving the rectangle below as the only thing
    // filled.
    cairo_clip(cr);
    setVertical(cr, top, top + capHeight * 0.48, rgb(0xFFFFFF, 0.55), rgb(0xFFFFFF, 0.12));
    cairo_rectangle(cr, 0, top, 48, capHeight * 0.48);
    cairo_fill(cr);
    cairo_restore(cr);
    // The middle of the ink itself, which can differ from the middle of the letter's advance
    // width.
    const double mid = x + e.x_bearing + e.width / 2;
    // Two cartoon eyes where the strokes cross, glancing up and to the right.
    for (double ex : {mid - 5.4, mid + 5.4}) {
        const double ey = 23;
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        // The scale applies only while the unit circle is laid, making an ellipse 10 by 12.6 px.
        // It is undone before the outline, which would otherwise come out thicker vertically than
        // horizontally.
        cairo_scale(cr, 5.0, 6.3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, ink::white);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
        cairo_new_path(cr);
        // The pupil lies off the eye's centre, up and to the right, which sets the direction of
        // the glance.
        cairo_arc(cr, ex + 1.4, ey - 0.9, 2.8, 0, 2 * M_PI);
        setColour(cr, ink::plum);
        cairo_fill(cr);
        // A small glint at the pupil's upper left.
        cairo_arc(cr, ex + 0.6, ey - 2.1, 1.0, 0, 2 * M_PI);
        setColour(cr, ink::white);
        cairo_fill(cr);
    }
    return p;
}

Picture paintGaugeCap(bool top) {
    Picture p(10, 6);
    cairo_t* cr = p.cr();
    // A small gold block, rounded toward the outside of the gauge.
    cairo_new_path(cr);
    if (top) {
        // Half-pixel coordinates let the 1 px stroke cover whole rows and columns instead of
        // blurring over two. The arcs are joined to the corners by cairo's own connecting lines.
        cairo_move_to(cr, 0.5, 5.5);
        cairo_line_to(cr, 0.5, 2.5);
        cairo_arc(cr, 2.5, 2.5, 2, M_PI, 1.5 * M_PI);
        cairo_arc(cr, 7.5, 2.5, 2, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, 9.5, 5.5);
    } else {
        // The mirror image: the flat side is at the top, and the arcs continue clockwise from the
        // right side round to the left.
        cairo_move_to(cr, 0.5, 0.5);
        cairo_line_to(cr, 9.5, 0.5);
        cairo_arc(cr, 7.5, 3.5, 2, 0, 0.5 * M_PI);
        cairo_arc(cr, 2.5, 3.5, 2, 0.5 * M_PI, M_PI);
    }
    cairo_close_path(cr);
    // The gradient is the same for both caps, so each is lit from above although their shapes are
    // mirrored.
    fillVertical(cr, 0, 6, rgb(0xFFE88A), rgb(0xD48E22));
    setColour(cr, rgb(0x8A5A1A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return p;
}

Picture paintGaugeStrip() {
    Picture p(10, 2);
    cairo_t* cr = p.cr();
    // Across its width the strip is a rounded rod lit from the left; it is stretched in height.
    static constexpr unsigned shade[10] = {0x6F6A7E, 0x9C98AA, 0xC9C6D4, 0xE6E4EE, 0xF2F1F6,
                                           0xE2E0EA, 0xCAC7D5, 0xAFABBE, 0x8E8AA0, 0x5F5A70};
    for (int x = 0; x < 10; ++x) {
        // Whole-pixel columns give hard steps without antialiasing, and both rows are alike, so
        // stretching in height does not alter the shading.
        cairo_rectangle(cr, x, 0, 1, 2);
        setColour(cr, rgb(shade[x]));
        cairo_fill(cr);
    }
    return p;
}

Picture paintWhite() {
    Picture p(2, 2);
    cairo_set_source_rgb(p.cr(), 1, 1, 1);
    cairo_paint(p.cr());
    return p;
}

Picture paintSeparator() {
    Picture p(1, 40);
    cairo_t* cr = p.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 40);
    const Colour c = rgb(0x9CF5A4);
    cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, 0.0);
    // The line fades in over the first 6 of its 40 rows and out over the last 6; only alpha
    // changes between the stops.
    cairo_pattern_add_color_stop_rgba(g, 0.15, c.r, c.g, c.b, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0.85, c.r, c.g, c.b, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    return p;
}

}  // namespace art_world
