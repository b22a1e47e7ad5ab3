// digits.cpp -- the glowing green digits 0..9 (110 px high), shown full size in dialogs and at 70 px in the HUD.
#include <algorithm>
#include <string>

#include "draw.h"
#include "sprites.h"
#include "text.h"

namespace art_world {

namespace {

constexpr int digitWidths[10] = {57, 39, 50, 50, 54, 49, 52, 48, 57, 52};
constexpr double digitHeight = 110;
constexpr double inkHeight = 74;      // the numeral's own height before it is made bolder
constexpr double inkCentreY = 59;
constexpr double sideMargin = 13;     // room for the outline and the glow; neighbours in a number sit close
constexpr double embolden = 4.5;    // the numerals are thickened by this stroke, half on each side

// Lays the numeral's path into cr, scaled to its box. The game sets numbers with the digits 25 px
// apart at the 70 px size, so the numerals are tall and narrow.
void digitPath(cairo_t* cr, int digit, int width) {
    const std::string text(1, static_cast<char>('0' + digit));
    cairo_set_font_face(cr, fontFace(Font::Bold));
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double margin = (digit == 1 ? sideMargin - 3 : sideMargin) + embolden / 2;
    const double sy = inkHeight / e.height;
    const double sx = (width - 2 * margin) / e.width;
    cairo_save(cr);
    cairo_translate(cr, width / 2.0, inkCentreY);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
}

void setDigitGreen(cairo_t* cr) {
    const double top = inkCentreY - inkHeight / 2 - embolden / 2, bottom = inkCentreY + inkHeight / 2 + embolden / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 0xD2 / 255.0, 1.0, 0xB4 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0x7C / 255.0, 0xF2 / 255.0, 0x62 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 0x1C / 255.0, 0xA8 / 255.0, 0x44 / 255.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

}  // namespace

Picture paintDigit(int digit) {
    const int width = digitWidths[digit];
    Picture p(width, static_cast<int>(digitHeight));
    cairo_t* cr = p.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The glow: the numeral in bright green, blurred, under everything.
    {
        Picture glow(width, static_cast<int>(digitHeight));
        digitPath(glow.cr(), digit, width);
        setColour(glow.cr(), rgb(0x62FF74));
        cairo_set_line_width(glow.cr(), embolden + 10);
        cairo_set_line_join(glow.cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_fill_preserve(glow.cr());
        cairo_stroke(glow.cr());
        blurSurface(glow.surface(), 10);
        cairo_set_source_surface(cr, glow.surface(), 0, 0);
        cairo_paint_with_alpha(cr, 0.85);
    }
    // Outline, then the thickened green numeral.
    digitPath(cr, digit, width);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, embolden + 2 * outlineWidth);
    cairo_stroke_preserve(cr);
    setDigitGreen(cr);
    cairo_set_line_width(cr, embolden);
    cairo_fill_preserve(cr);
    cairo_stroke_preserve(cr);
    // Gloss over the upper half of the numeral.
    Picture gloss(width, static_cast<int>(digitHeight));
    digitPath(gloss.cr(), digit, width);
    cairo_set_line_width(gloss.cr(), embolden);
    cairo_set_line_join(gloss.cr(), CAIRO_LINE_JOIN_ROUND);
    setColour(gloss.cr(), ink::white);
    cairo_fill_preserve(gloss.cr());
    cairo_stroke(gloss.cr());
    cairo_new_path(cr);
    setVertical(cr, 0, inkCentreY, rgb(0xFFFFFF, 0.5), rgb(0xFFFFFF, 0.0));
    cairo_mask_surface(cr, gloss.surface(), 0, 0);
    return p;
}

}  // namespace art_world
