// flags.cpp -- the six round language flags: Czech Republic, United Kingdom, Spain, France, Russia, Portugal.
#include <cmath>

#include "draw.h"
#include "sprites.h"

namespace art_world {

namespace {

// Paints a flag as a disc of radius 17 in a 40 px square. paintFlag lays a shadow, clips to the
// disc, lets one country function paint its flat bands and emblem, then adds the bulge shading
// and, with the clip gone, the outline and a highlight. The country functions rely on that clip:
// they paint past the disc and even past the picture. Their stripes are therefore measured from
// the disc's centre and not from the picture's edges.
constexpr double cx = 20, cy = 19.5, radius = 17;

// The rectangle joins whatever path is current, so the path must be empty on entry; the fill
// empties it again.
void band(cairo_t* cr, double x, double y, double w, double h, unsigned hex) {
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, rgb(hex));
    cairo_fill(cr);
}

void czech(cairo_t* cr) {
    band(cr, 0, 0, 40, cy, 0xFFFFFF);
    band(cr, 0, cy, 40, 40, 0xD7141A);
    // The wedge's base runs from y 0.5 to 38.5 on the picture's left edge, beyond the disc, so
    // only its slanted sides and its tip at x 21 show.
    cairo_move_to(cr, 0, cy - radius - 2);
    cairo_line_to(cr, cx + 1, cy);
    cairo_line_to(cr, 0, cy + radius + 2);
    cairo_close_path(cr);
    setColour(cr, rgb(0x11457E));
    cairo_fill(cr);
}

// Painted from back to front: the upright cross has to come last to cover the diagonals where they
// meet in the middle.
void unitedKingdom(cairo_t* cr) {
    band(cr, 0, 0, 40, 40, 0x012169);
    auto diagonals = [&](double width, unsigned hex) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 40, 40);
        cairo_move_to(cr, 40, 0);
        cairo_line_to(cr, 0, 40);
        setColour(cr, rgb(hex));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    diagonals(7.5, 0xFFFFFF);
    // The red diagonals lie off centre, each turning the same way round the middle.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_width(cr, 2.4);
    setColour(cr, rgb(0xC8102E));
    // Points are transformed as they are added, so each arm keeps its quarter turn after the
    // restore and one stroke draws all four.
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_rotate(cr, k * M_PI / 2);
        // The offset (1, -1) is at right angles to the arm's direction (-1, -1), which shifts the
        // arm sideways by about 1.4 px.
        cairo_move_to(cr, 1.0, -1.0);
        cairo_line_to(cr, -26 + 1.0, -26 - 1.0);
        cairo_restore(cr);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    band(cr, cx - 5.5, 0, 11, 40, 0xFFFFFF);
    band(cr, 0, cy - 5.5, 40, 11, 0xFFFFFF);
    // Red 6.4 wide over white 11 leaves a white edge of 2.3 px on each side.
    band(cr, cx - 3.2, 0, 6.4, 40, 0xC8102E);
    band(cr, 0, cy - 3.2, 40, 6.4, 0xC8102E);
}

void spain(cairo_t* cr) {
    band(cr, 0, 0, 40, 40, 0xAA151B);
    // Yellow covers y 11 to 28 of a disc spanning 2.5 to 36.5, so the stripes show as 8.5, 17 and
    // 8.5 px.
    band(cr, 0, cy - 8.5, 40, 17, 0xF1BF00);
    // A small crowned shield toward the hoist, as a simplified emblem.
    const double ex = 13.5, ey = cy + 0.5;
    roundedRect(cr, ex - 3.6, ey - 3, 7.2, 8, 2.5);
    setColour(cr, rgb(0xC0392B));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x8A5A1A));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_rectangle(cr, ex - 3.4, ey - 6.2, 6.8, 2.6);
    setColour(cr, rgb(0xD4A017));
    cairo_fill(cr);
    // The two pillars mirror each other about ex, each 1 px clear of the shield.
    band(cr, ex - 6.2, ey - 3, 1.6, 8, 0xBFA5A5);
    band(cr, ex + 4.6, ey - 3, 1.6, 8, 0xBFA5A5);
}

// The disc spans x 3 to 37, so cuts at 14.3 and 25.7 give three nearly equal visible stripes.
void france(cairo_t* cr) {
    band(cr, 0, 0, cx - 5.7, 40, 0x0055A4);
    band(cr, cx - 5.7, 0, 11.4, 40, 0xFFFFFF);
    band(cr, cx + 5.7, 0, 40, 40, 0xEF4135);
}

// The same thirds as in france, turned to run down the disc from y 2.5 to 36.5.
void russia(cairo_t* cr) {
    band(cr, 0, 0, 40, cy - 5.7, 0xFFFFFF);
    band(cr, 0, cy - 5.7, 40, 11.4, 0x0039A6);
    band(cr, 0, cy + 5.7, 40, 40, 0xD52B1E);
}

void portugal(cairo_t* cr) {
    const double split = 16;
    band(cr, 0, 0, split, 40, 0x046A38);
    band(cr, split, 0, 40, 40, 0xDA291C);
    // A yellow sphere with the red and white shield, simplified.
    cairo_arc(cr, split, cy, 6.8, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFE000));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The crossbar is stroked with the yellow still set from the ring.
    cairo_move_to(cr, split - 6.8, cy);
    cairo_line_to(cr, split + 6.8, cy);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    roundedRect(cr, split - 3.3, cy - 3.8, 6.6, 7.8, 2.5);
    setColour(cr, rgb(0xDA291C));
    cairo_fill_preserve(cr);
    setColour(cr, ink::white);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    roundedRect(cr, split - 1.6, cy - 2, 3.2, 4, 1);
    setColour(cr, ink::white);
    cairo_fill(cr);
}

}  // namespace

Picture paintFlag(int language) {
    Picture p(40, 40);
    cairo_t* cr = p.cr();
    // Drawn before the clip, since the shadow must show outside the disc.
    cairo_arc(cr, cx + 0.8, cy + 1.8, radius, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::plum, 0.35));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_clip(cr);
    switch (language) {
        case 1: czech(cr); break;
        case 2: unitedKingdom(cr); break;
        case 3: spain(cr); break;
        case 4: france(cr); break;
        case 5: russia(cr); break;
        // Portugal is language 6, and any number outside 1..5 also ends here.
        default: portugal(cr); break;
    }
    // A rounded bulge: shade at the lower right, a soft light at the upper left.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 5, cy - 6, 2, cx, cy, radius + 2);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
    // Alpha is zero from 0.45 to 0.8, which leaves a ring of unaltered flag colour between the
    // light and the shade.
    cairo_pattern_add_color_stop_rgba(shade, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 0.8, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.28);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    // The clip consumed the first circle, so it is laid again for the outline.
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    strokeOutline(cr);
    // strokeOutline keeps its path; without this the white highlight would also run round the
    // whole rim.
    cairo_new_path(cr);
    // With y pointing down, 1.1 to 1.4 pi is the upper left of the circle.
    cairo_arc(cr, cx, cy, radius - 4, 1.1 * M_PI, 1.4 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return p;
}

}  // namespace art_world
