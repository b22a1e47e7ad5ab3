// icons.cpp -- crate, wall, badge, door and star drawn in the game's flat, outlined look.
#include "icons.h"

#include <cmath>

namespace art_words {

namespace {

// Paints five small pictures with cairo. The painters work back to front: a gradient body, details
// laid over it (clipped to the shape in the crate, wall and star), and dark outlines over the
// edges of the fills. Cairo's fill and stroke consume the current path, so a shape is built again
// before each further use. Clips sit between save and restore so that they do not reach later
// drawing. The badge takes a Canvas instead of a bare context because its mark goes through
// paintText, which records the ink of the words it paints.
const double pi = 3.14159265358979323846;

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

void paintCrate(cairo_t* cr, const Rect& r) {
    const Colour woodTop = rgb(0xF5CD86), woodBottom = rgb(0xD0913F), plank = rgb(0xB87632);
    roundedRect(cr, r, 7);
    fillVertical(cr, r, woodTop, woodBottom);
    // The inner panel with its diagonal brace, set into the frame of the crate.
    const double frame = r.w * 0.16;
    Rect inner = r.inflated(-frame);
    cairo_save(cr);
    roundedRect(cr, inner, 3);
    fillVertical(cr, inner, shade(woodTop, 0.9), shade(woodBottom, 0.88));
    // The fill has consumed the path, so the panel is built again as a clip; it cuts the plank
    // lines and the brace off at the panel edge.
    roundedRect(cr, inner, 3);
    cairo_clip(cr);
    for (double t : {1 / 3.0, 2 / 3.0}) {
        cairo_move_to(cr, inner.x, inner.y + inner.h * t);
        cairo_line_to(cr, inner.right(), inner.y + inner.h * t);
    }
    setColour(cr, rgb(0x8A5420, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The brace runs 4 px past both corners so that its square ends fall outside the clip.
    cairo_move_to(cr, inner.x - 4, inner.bottom() + 4);
    cairo_line_to(cr, inner.right() + 4, inner.y - 4);
    cairo_set_line_width(cr, frame * 1.2);
    setColour(cr, ink::outline);
    // The path is preserved for a second, narrower stroke that leaves thinOutlineWidth of dark on
    // either side. The crate must be wide enough for the light band to show: at r.w = 100 the
    // brace is 19.2 px wide.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, frame * 1.2 - 2 * thinOutlineWidth);
    setColour(cr, rgb(0xEDBE72));
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawn after the restore, since the clip would cut off the outer half of this line.
    roundedRect(cr, inner, 3);
    setColour(cr, plank);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    topLeftHighlight(cr, r.inflated(-3.5), 4, 0.75);
    roundedRect(cr, r, 7);
    strokeOutline(cr);
}

void paintWall(cairo_t* cr, const Rect& r) {
    roundedRect(cr, r, 5);
    fillVertical(cr, r, rgb(0x4DBDB3), rgb(0x2A8580));
    cairo_save(cr);
    roundedRect(cr, r, 5);
    cairo_clip(cr);
    const double row = r.h / 4;
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, r.x, r.y + i * row);
        cairo_line_to(cr, r.right(), r.y + i * row);
    }
    for (int i = 0; i < 4; ++i) {
        // Upright joints alternate so that the courses overlap: at r.w = 100 they stand at 70, 30,
        // 70 and 30.
        double x = r.x + r.w * (i % 2 ? 0.3 : 0.7);
        cairo_move_to(cr, x, r.y + i * row);
        cairo_line_to(cr, x, r.y + (i + 1) * row);
    }
    // All joints go into one stroke, so the translucent colour does not darken where lines meet.
    setColour(cr, rgb(0x1D5C59, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    topLeftHighlight(cr, r.inflated(-3.5), 3, 0.6);
    roundedRect(cr, r, 5);
    strokeOutline(cr);
}

void paintBadge(Canvas& canvas, double cx, double cy, double radius, Colour top, Colour bottom, const char* mark) {
    cairo_t* cr = canvas.cr();
    Rect r{cx - radius, cy - radius, 2 * radius, 2 * radius};
    // Without a fresh path cairo_arc would draw a line from any current point to the start of the
    // circle.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    fillVertical(cr, r, top, bottom);
    topLeftHighlight(cr, r.inflated(-3.5), radius, 0.7);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    strokeOutline(cr);
    TextStyle s;
    // Fitting starts at 1.5 times the radius (30 for a radius of 20) and steps down until the mark
    // fits; fitText ends the program if no size does.
    s.maxSize = radius * 1.5;
    s.outline = outlineWidth;
    s.allowCondensed = false;
    paintText(canvas, fitText({{mark}, r.inflated(-radius * 0.12), s, {}}), {ink::white, rgb(0xFFF3DC)});
}

void paintDoor(cairo_t* cr, const Rect& f) {
    // The doorway: warm daylight outside.
    roundedRect(cr, f, 5);
    fillVertical(cr, f, rgb(0xFFF1B8), rgb(0xFFC65A));
    roundedRect(cr, f, 5);
    strokeOutline(cr);
    // The door leaf, hinged on the left and swung toward us, so its free edge is taller.
    const double hingeX = f.x, freeX = f.x + f.w * 0.62;
    cairo_move_to(cr, hingeX, f.y);
    cairo_line_to(cr, freeX, f.y - f.h * 0.08);
    cairo_line_to(cr, freeX, f.bottom() + f.h * 0.08);
    cairo_line_to(cr, hingeX, f.bottom());
    cairo_close_path(cr);
    fillVertical(cr, {f.x, f.y - f.h * 0.08, f.w, f.h * 1.16}, rgb(0x8C6CC8), rgb(0x4B3A78));
    cairo_move_to(cr, hingeX, f.y);
    cairo_line_to(cr, freeX, f.y - f.h * 0.08);
    cairo_line_to(cr, freeX, f.bottom() + f.h * 0.08);
    cairo_line_to(cr, hingeX, f.bottom());
    cairo_close_path(cr);
    strokeOutline(cr);
    // panels and knob
    Rect panel{hingeX + f.w * 0.12, f.y + f.h * 0.12, f.w * 0.38, f.h * 0.3};
    roundedRect(cr, panel, 3);
    setColour(cr, rgb(0xFFFFFF, 0.18));
    cairo_fill(cr);
    // The lower panel uses the translucent white still set as the source.
    roundedRect(cr, panel.moved(0, f.h * 0.4), 3);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, freeX - f.w * 0.1, f.y + f.h * 0.55, 4, 0, 2 * pi);
    setColour(cr, ink::orangeTop);
    cairo_fill_preserve(cr);
    setColour(cr, ink::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintStar(cairo_t* cr, double cx, double cy, double radius, double turn) {
    auto path = [&] {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart alternate between the outer and inner radius. The first
            // is at -90 degrees, which is straight up because y grows downward.
            double a = -pi / 2 + turn + i * pi / 5;
            double rr = i % 2 ? radius * 0.48 : radius;
            double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
    };
    Rect span{cx - radius, cy - radius, 2 * radius, 2 * radius};
    path();
    fillVertical(cr, span, ink::orangeTop, ink::orangeBottom);
    cairo_save(cr);
    path();
    cairo_clip(cr);
    // The gloss is a plain rectangle over the top 45%; the star clip gives it its shape.
    cairo_rectangle(cr, span.x, span.y, span.w, span.h * 0.45);
    fillVertical(cr, {span.x, span.y, span.w, span.h * 0.45}, rgb(0xFFFFFF, 0.55), rgb(0xFFFFFF, 0.1));
    cairo_restore(cr);
    path();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeOutline(cr);
}

}  // namespace art_words
