// text.cpp -- loads the DejaVu faces through FreeType and lays out and paints outlined capitals.
#include "text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

namespace art_world {

namespace {

const char* fontPath(Font font) {
    return font == Font::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                              : "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
}

struct LoadedFace {
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
};

// Opens each face on first use and keeps it in function statics until the program ends, so
// measuring, glyph checks and painting all share one object per font.
LoadedFace& loaded(Font font) {
    static FT_Library library = nullptr;
    static LoadedFace faces[2];
    LoadedFace& f = faces[font == Font::Bold ? 0 : 1];
    // The cairo handle is set last, so a non-null one means both handles are ready.
    if (f.cairo) return f;
    if (!library && FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "quarvex-art-world: FreeType does not start\n");
        std::exit(1);
    }
    if (FT_New_Face(library, fontPath(font), 0, &f.ft) != 0) {
        std::fprintf(stderr, "quarvex-art-world: cannot open %s (install fonts-dejavu-core)\n", fontPath(font));
        std::exit(1);
    }
    // The cairo face only borrows the FreeType face, which must therefore stay open as long as
    // cairo may use it.
    f.cairo = cairo_ft_font_face_create_for_ft_face(f.ft, 0);
    return f;
}

// Decodes the next UTF-8 character; returns 0 at the end.
unsigned nextChar(const std::string& s, std::size_t& i) {
    if (i >= s.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of continuation bytes, each adding six bits: C4 8C has one,
    // so 4 << 6 | 0x0C gives U+010C.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

void useFont(cairo_t* cr, Font font, double size) {
    cairo_set_font_face(cr, fontFace(font));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, glyph shapes and widths scale smoothly with the size, which the
    // quarter-unit steps of fitRightAligned rely on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

cairo_font_face_t* fontFace(Font font) { return loaded(font).cairo; }

// Glyph index 0 is FreeType's answer for a character the face lacks. Empty text gives true.
bool hasAllGlyphs(Font font, const std::string& text) {
    FT_Face face = loaded(font).ft;
    std::size_t i = 0;
    while (unsigned cp = nextChar(text, i))
        if (FT_Get_Char_Index(face, cp) == 0) return false;
    return true;
}

InkBox measureInk(cairo_t* cr, Font font, double size, const std::string& text) {
    cairo_save(cr);
    useFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    return {e.x_bearing, e.y_bearing, e.width, e.height};
}

// With size 20, bold is tried from 20 down to 18.25, the first step at or below 18.4; condensed
// then starts again at 20 and goes down to 12.
Lettering fitRightAligned(cairo_t* cr, const std::string& text, double size, double maxWidth, double right,
                          double centreY, double outline) {
    Lettering l;
    // Capital height of the DejaVu faces, so that every word of a bar shares one baseline.
    constexpr double capHeight = 0.729;
    for (Font font : {Font::Bold, Font::CondensedBold}) {
        for (double s = size; s >= size * 0.6; s -= 0.25) {
            const InkBox ink = measureInk(cr, font, s, text);
            // The last condensed step is taken even when the text is still too wide; the ink then
            // runs past maxWidth on the left, as the right edge stays fixed.
            if (ink.w + 2 * outline <= maxWidth || (font == Font::CondensedBold && s - 0.25 < size * 0.6)) {
                l.font = font;
                l.size = s;
                // Uses the nominal capital height, not the measured ink, so accents and descenders
                // don't shift the word. At size 20 the baseline lies 7.29 below centreY.
                l.baseline = centreY + capHeight * s / 2;
                // With right 100, outline 2 and ink from 1 to 41, x is 57, and the outlined ink
                // ends at 57 + 41 + 2 = 100.
                l.x = right - outline - (ink.x + ink.w);
                l.ink = {l.x + ink.x - outline, l.baseline + ink.y - outline, ink.w + 2 * outline, ink.h + 2 * outline};
                return l;
            }
            // A word that is too wide for the bold face at full size goes condensed first.
            if (font == Font::Bold && s <= size * 0.92) break;
        }
    }
    return l;
}

void paintLettering(cairo_t* cr, const std::string& text, const Lettering& l, double outline) {
    cairo_save(cr);
    useFont(cr, l.font, l.size);
    cairo_new_path(cr);
    // Soft shadow below the letters, falling down-right.
    cairo_move_to(cr, l.x + 1.5, l.baseline + 2.5);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, withAlpha(ink::plum, 0.35));
    cairo_fill_preserve(cr);
    // This stroke also clears the path; otherwise the shadow's letters would join the outline's
    // path below.
    cairo_stroke(cr);
    // The outline: a stroke twice as wide as the outline, of which the fill covers the inner half.
    cairo_move_to(cr, l.x, l.baseline);
    cairo_text_path(cr, text.c_str());
    setColour(cr, ink::plum);
    // Keeps the path, so the fill can cover the same letters.
    cairo_stroke_preserve(cr);
    setVertical(cr, l.baseline - l.size * 0.75, l.baseline, ink::white, rgb(0xE8E4F4));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art_world
