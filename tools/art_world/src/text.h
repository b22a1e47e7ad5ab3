// text.h -- the game's bold lettering for the world pictures: DejaVu faces, glyph checks, fitting and painting.
#pragma once

#include <cairo.h>

#include <string>

#include "draw.h"

namespace art_world {

enum class Font { Bold, CondensedBold };

// The cairo face of a font file; stops the program when the file cannot be opened.
cairo_font_face_t* fontFace(Font font);
// True when every character of the UTF-8 text has a glyph in the font.
bool hasAllGlyphs(Font font, const std::string& text);

struct InkBox {
    double x = 0, y = 0, w = 0, h = 0;  // relative to the baseline origin
};
// The ink of the text at a size (letters only, without an outline).
InkBox measureInk(cairo_t* cr, Font font, double size, const std::string& text);

struct Lettering {
    Font font = Font::Bold;
    double size = 0;
    double x = 0, baseline = 0;  // origin of the text
    InkBox ink;                  // absolute, outline included
};

// Picks the largest size up to `size` (the bold face first, the condensed face when it is needed) at
// which the text with its outline fits in width `maxWidth`; aligns its ink's right edge to `right` and
// centres its capitals vertically on `centreY`.
Lettering fitRightAligned(cairo_t* cr, const std::string& text, double size, double maxWidth, double right,
                          double centreY, double outline);

// White letters with the plum outline and a soft shadow, as on every coloured bar.
void paintLettering(cairo_t* cr, const std::string& text, const Lettering& l, double outline);

}  // namespace art_world
