// paint.cpp -- fonts, text fitting and the shapes shared by all word pictures.
#include "paint.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

namespace art_words {

// Provides the shapes, font handling and text fitting that the pictures are built from. Text
// starts as a TextJob: fitText tries sizes from large to small through layoutAt until the ink lies
// in the box and off the avoided areas, and paintText draws the resulting TextLayout and adds its
// ink boxes to the canvas. Measuring and drawing share the same cached faces and font options, so
// the measured ink matches the painted letters. The shape helpers act on cairo's current path,
// which fills and strokes consume. Problems with fonts or fitting end the program through fail.
Colour shade(Colour c, double factor) {
    if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    // Above 1 the excess moves each channel toward white: at 1.12 a channel of 0.5 becomes 0.56.
    // Factors up to 2 keep channels in range, and alpha does not change.
    double t = factor - 1;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Rect Rect::intersection(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that do not meet give a width or height of 0, not a negative one: spans 0 to 10
    // and 20 to 30 give width 0 at x = 20.
    return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
}

Rect Rect::united(const Rect& o) const {
    // An empty rectangle adds nothing, so layoutAt can grow its ink from a default Rect without
    // pulling in the origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

// ---------------------------------------------------------------------------------------------
// Fonts. The two faces are looked up through fontconfig once and then kept for the whole run;
// the lookup insists on the DejaVu files themselves so that no substitute font can slip in and
// change the pictures from one machine to the next.

namespace {

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "quarvex-art-words: %s\n", why.c_str());
    std::exit(1);
}

// The cairo face draws from the FreeType face without owning it, so ft has to stay open as long as
// cairo is in use. A non-null cairo pointer also marks the slot as loaded.
struct LoadedFace {
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
};

std::string findFontFile(const char* pattern, const char* expectedFile) {
    FcInit();
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    // Both substitution steps are required before FcFontMatch; they fill in the configuration's
    // rules and the default values.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    FcChar8* path = nullptr;
    // The path belongs to the match pattern, so it is copied into a string before the pattern is
    // destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    // Fontconfig returns its nearest font even when the wanted one is not installed, so the file
    // name decides. With no slash, npos + 1 wraps to 0 and the whole string is compared; an empty
    // result fails the check too.
    std::string base = file.substr(file.find_last_of('/') + 1);
    if (base != expectedFile) fail(std::string("font ") + expectedFile + " not found (got '" + file + "')");
    return file;
}

const LoadedFace& loaded(Face face) {
    static LoadedFace faces[2];
    static FT_Library library = nullptr;
    LoadedFace& f = faces[face == Face::Regular ? 0 : 1];
    // Only the first call for a face does the lookup; later calls return the cached entry.
    if (f.cairo) return f;
    if (!library && FT_Init_FreeType(&library) != 0) fail("cannot start FreeType");
    std::string file = face == Face::Regular
                           ? findFontFile("DejaVu Sans:style=Bold", "DejaVuSans-Bold.ttf")
                           : findFontFile("DejaVu Sans Condensed:style=Condensed Bold", "DejaVuSansCondensed-Bold.ttf");
    if (FT_New_Face(library, file.c_str(), 0, &f.ft) != 0) fail("cannot open " + file);
    f.cairo = cairo_ft_font_face_create_for_ft_face(f.ft, 0);
    return f;
}

// Outlines without hinting and with unhinted metrics: the same shapes at every size and on
// every machine, and sizes that can move in half pixels while fitting.
cairo_font_options_t* fontOptions() {
    // Built on the first call and shared from then on, so callers must not destroy or change it.
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        return o;
    }();
    return options;
}

// Decodes UTF-8 into code points (the word tables are plain UTF-8).
std::vector<unsigned> codePoints(const std::string& s) {
    std::vector<unsigned> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow, each adding six bits: 0xC5 0x99
        // gives 5 << 6 | 0x19 = 0x159. The input is taken to be valid UTF-8; the loop bound only
        // guards against a sequence cut off at the end of the string.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Measures text at one face and size without a canvas. The identity matrix makes its results plain
// pixels, and copying is disabled because the destructor releases the font.
class ScaledFont {
public:
    ScaledFont(Face face, double size) {
        cairo_matrix_t fontMatrix, ctm;
        cairo_matrix_init_scale(&fontMatrix, size, size);
        cairo_matrix_init_identity(&ctm);
        font_ = cairo_scaled_font_create(fontFace(face), &fontMatrix, &ctm, fontOptions());
    }
    ~ScaledFont() { cairo_scaled_font_destroy(font_); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

    cairo_text_extents_t extents(const std::string& text) const {
        cairo_text_extents_t e;
        cairo_scaled_font_text_extents(font_, text.c_str(), &e);
        return e;
    }
    // Ink of each visible glyph of one line set at baseline origin (x, y).
    std::vector<Rect> glyphInk(const std::string& text, double x, double y) const {
        // Starting from null makes cairo allocate the glyph array, which is then released with
        // cairo_glyph_free.
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        std::vector<Rect> out;
        if (cairo_scaled_font_text_to_glyphs(font_, x, y, text.c_str(), -1, &glyphs, &count, nullptr, nullptr,
                                             nullptr) != CAIRO_STATUS_SUCCESS)
            fail("cannot shape '" + text + "'");
        for (int i = 0; i < count; ++i) {
            cairo_text_extents_t e;
            cairo_scaled_font_glyph_extents(font_, &glyphs[i], 1, &e);
            // Spaces have no ink and are left out, so they never count as a collision.
            if (e.width > 0 && e.height > 0)
                out.push_back({glyphs[i].x + e.x_bearing, glyphs[i].y + e.y_bearing, e.width, e.height});
        }
        cairo_glyph_free(glyphs);
        return out;
    }
    // y grows downward, so ink above the baseline has a negative bearing; the sign is flipped to
    // get a height.
    double capHeight() const { return -extents("H").y_bearing; }

private:
    cairo_scaled_font_t* font_;
};

}  // namespace

cairo_font_face_t* fontFace(Face face) { return loaded(face).cairo; }

// FreeType returns glyph index 0 for a character the face lacks. Spaces are not looked up.
bool hasAllGlyphs(Face face, const std::string& text) {
    FT_Face ft = loaded(face).ft;
    for (unsigned cp : codePoints(text))
        if (cp != ' ' && FT_Get_Char_Index(ft, cp) == 0) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Canvas

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // These must be the options ScaledFont measures with, or painted letters could leave their
    // measured boxes.
    cairo_set_font_options(cr_, fontOptions());
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Text layout

namespace {

// Only the plain space separates words, and runs of spaces give no empty words. A no-break space
// stays inside its word and so keeps the two halves on one line.
std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Joins the half-open range from..to, so to itself is not included.
std::string joinWords(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

// Splits a paragraph into exactly n lines of even width: narrow overall, and without a short
// orphan line next to long ones.
std::vector<std::string> balancedLines(const ScaledFont& font, const std::vector<std::string>& w, int n) {
    std::vector<std::string> best;
    double bestCost = std::numeric_limits<double>::max();
    std::vector<std::size_t> cuts;
    // Tries every way of cutting the words into n lines. cuts holds the end index of each line
    // chosen so far, and each push is undone after its branch. The number of ways grows quickly
    // with length: 8 words in 3 lines give 21.
    std::function<void(std::size_t, int)> search = [&](std::size_t from, int left) {
        if (left == 1) {
            cuts.push_back(w.size());
            std::vector<std::string> lines;
            double widest = 0, narrowest = std::numeric_limits<double>::max();
            std::size_t start = 0;
            for (std::size_t c : cuts) {
                lines.push_back(joinWords(w, start, c));
                double width = font.extents(lines.back()).width;
                widest = std::max(widest, width);
                narrowest = std::min(narrowest, width);
                start = c;
            }
            // Half the spread is added to the widest line: widths 100 and 60 cost 120, while 85
            // and 75 cost 90 and win. On a tie the split found first stays.
            double cost = widest + 0.5 * (widest - narrowest);
            if (cost < bestCost) {
                bestCost = cost;
                best = lines;
            }
            cuts.pop_back();
            return;
        }
        // The bound leaves at least one word for each remaining line: with 5 words and 3 lines,
        // the first cut goes no further than 3.
        for (std::size_t c = from + 1; c + static_cast<std::size_t>(left - 1) <= w.size(); ++c) {
            cuts.push_back(c);
            search(c, left - 1);
            cuts.pop_back();
        }
    };
    // With fewer words than lines no split exists, and the result is empty.
    if (static_cast<int>(w.size()) >= n) search(0, n);
    return best;
}

}  // namespace

// Tries a single face and size. It returns a finished layout with fits set, or a default one when
// neither the minimum line count nor any narrower wrapping works.
TextLayout layoutAt(const TextJob& job, Face face, double size) {
    ScaledFont font(face, size);
    const TextStyle& st = job.style;
    // Small text gets an outline no thicker than thinOutlineWidth. The value is stored in the
    // layout so that paintText strokes the same width that was measured here.
    const double pad = st.outline > 0 && size < st.thinOutlineBelow ? std::min(st.outline, thinOutlineWidth) : st.outline;
    const double advance = st.lineSpacing * size;
    const double cap = font.capHeight();

    for (int extra = 0; extra < st.maxLines; ++extra) {
        // Each paragraph takes the fewest lines that fit the width, plus `extra` more when a
        // narrower block is needed to clear something in the box.
        std::vector<std::vector<std::string>> paragraphs;
        bool widthOk = true;
        for (const std::string& p : job.paragraphs) {
            std::vector<std::string> w = splitWords(p);
            std::vector<std::string> chosen;
            int needed = 0;
            // Searches for the smallest line count whose widest line, with outline on both sides,
            // fits the box. A paragraph without words leaves needed at 0 and makes the layout
            // fail.
            for (int n = 1; n <= std::min<int>(st.maxLines, static_cast<int>(w.size())); ++n) {
                std::vector<std::string> lines = balancedLines(font, w, n);
                double widest = 0;
                for (const auto& l : lines) widest = std::max(widest, font.extents(l).width + 2 * pad);
                if (widest <= job.box.w) {
                    needed = n;
                    break;
                }
            }
            if (needed == 0) {
                widthOk = false;
                break;
            }
            // The total is capped by maxLines and by the word count: needed 2, extra 1, maxLines 4
            // and five words give 3 lines.
            int n = std::min<int>({needed + extra, st.maxLines, static_cast<int>(w.size())});
            paragraphs.push_back(balancedLines(font, w, n));
        }
        // A width failure does not depend on extra, so further rounds could not succeed at this
        // size.
        if (!widthOk) return {};

        // Baselines, measured from the cap line of the first line.
        TextLayout out;
        out.face = face;
        out.size = size;
        out.outline = pad;
        // y = 0 is the top of the first line's capitals. With a cap height of 15 and an advance of
        // 24, two lines sit at 15 and 39, and the block is 39 high.
        double y = cap;
        for (std::size_t p = 0; p < paragraphs.size(); ++p) {
            if (p > 0) y += st.paragraphGap * size;
            for (std::size_t l = 0; l < paragraphs[p].size(); ++l) {
                if (p > 0 || l > 0) y += advance;
                out.lines.push_back({paragraphs[p][l], 0, y});
            }
        }
        // The block is centred on its capitals (top of the capitals to the last baseline), so that
        // accents and descenders do not pull words off the line their neighbours sit on.
        double blockHeight = y;
        // Top-aligned text leaves room above the capitals for accents (about 0.3 em in DejaVu).
        double top = st.vAlign == VAlign::Centre ? job.box.centreY() - blockHeight / 2 : job.box.y + pad + 0.3 * size;
        for (TextLine& line : out.lines) {
            cairo_text_extents_t e = font.extents(line.text);
            // Centres the ink, not the advance width: for a centre of 100, a bearing of 2 and a
            // width of 40, x is 78 and the ink runs from 80 to 120.
            line.x = st.hAlign == HAlign::Centre ? job.box.centreX() - (e.x_bearing + e.width / 2)
                                                 : job.box.x + pad - e.x_bearing;
            line.y += top;
            for (Rect g : font.glyphInk(line.text, line.x, line.y)) {
                // The boxes grow by the outline, so the tests below cover all that is painted.
                g = g.inflated(pad);
                out.glyphInk.push_back(g);
                out.ink = out.ink.united(g);
            }
        }
        // Testing single glyph boxes, not one block, lets text run close around an avoided area as
        // long as no letter touches it.
        bool clear = job.box.contains(out.ink);
        for (const Rect& g : out.glyphInk)
            for (const Rect& a : job.avoid) clear = clear && !g.intersects(a);
        if (clear) {
            out.fits = true;
            return out;
        }
    }
    return {};
}

namespace {

// Walks down in half-pixel steps and stops at the first fit, which is the largest of the sizes
// tried. Each step runs the whole layout again.
TextLayout largest(const TextJob& job, Face face, double smallest) {
    for (double s = job.style.maxSize; s >= smallest; s -= 0.5) {
        TextLayout t = layoutAt(job, face, s);
        if (t.fits) return t;
    }
    return {};
}

// Rounds up: 5 lines over 2 paragraphs count as 3. The job must have at least one paragraph.
int linesPerParagraph(const TextLayout& t, const TextJob& job) {
    return static_cast<int>((t.lines.size() + job.paragraphs.size() - 1) / job.paragraphs.size());
}

}  // namespace

// Chooses the face first, then the line count. The returned layout always fits, since a job that
// cannot be placed ends the program.
TextLayout fitText(const TextJob& job) {
    TextLayout regular = largest(job, Face::Regular, job.style.minSize);
    TextLayout best = regular;
    // The condensed face is only used when it buys clearly bigger letters.
    if (job.style.allowCondensed && (!regular.fits || regular.size < job.style.maxSize)) {
        TextLayout condensed = largest(job, Face::Condensed, job.style.minSize);
        // Against a regular size of 20 the condensed face has to exceed 22.4. The search is
        // skipped when the regular face already reaches maxSize, as nothing larger could be found.
        if (condensed.fits && (!regular.fits || condensed.size > regular.size * 1.12)) best = condensed;
    }
    if (!best.fits) {
        std::string all;
        for (const auto& p : job.paragraphs) all += p + " / ";
        fail("text does not fit: " + all);
    }
    // Fewer lines read better: give up to a tenth of the size for them.
    for (int cap = 1; cap < linesPerParagraph(best, job); ++cap) {
        TextJob fewer = job;
        fewer.style.maxLines = cap;
        // Keeps the chosen face and accepts sizes down to 90% of the best, so 20 may drop to 18.
        // Line limits are tried from 1 upward, so the first success has the lowest limit.
        TextLayout t = largest(fewer, best.face, best.size * 0.9);
        if (t.fits) return t;
    }
    return best;
}

// Aims for one common size across neighbouring texts, starting from the smallest size that any job
// reached alone. A job that does not fit there goes down further on its own, so equal sizes are
// not guaranteed.
std::vector<TextLayout> fitTogether(const std::vector<TextJob>& jobs) {
    std::vector<TextLayout> alone;
    double size = std::numeric_limits<double>::max();
    for (const TextJob& j : jobs) {
        alone.push_back(fitText(j));
        size = std::min(size, alone.back().size);
    }
    std::vector<TextLayout> out;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        TextLayout t;
        for (double s = size; s >= jobs[i].style.minSize && !t.fits; s -= 0.5) {
            // The regular face goes first at each size, even for a job that fitText had set in the
            // condensed face.
            t = layoutAt(jobs[i], Face::Regular, s);
            if (!t.fits && jobs[i].style.allowCondensed) t = layoutAt(jobs[i], Face::Condensed, s);
        }
        // If no shared size works, the job keeps the layout it got alone.
        out.push_back(t.fits ? t : alone[i]);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Painting

void roundedRect(cairo_t* cr, const Rect& r, double radius) {
    // Limiting the radius to half the shorter side keeps the arcs from overlapping. A large radius
    // therefore gives round ends, or a circle on a square, which the badge highlight relies on.
    radius = std::min({radius, r.w / 2, r.h / 2});
    const double pi = 3.14159265358979323846;
    // Starts a separate subpath, so no line runs in from an earlier point. An unfinished path is
    // kept, and the next fill or stroke would include it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - radius, r.y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, pi / 2);
    cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, pi / 2, pi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// span sets only where the gradient runs; the area painted is the current path. Beyond the span
// cairo continues the end colours.
void fillVertical(cairo_t* cr, const Rect& span, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, span.y, 0, span.bottom());
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The stroke is centred on the path, so half its width falls outside. Shapes that reach the canvas
// edge are inset by outlineWidth / 2 for this reason. Colour, width and join stay set afterwards.
void strokeOutline(cairo_t* cr) {
    cairo_set_source_rgba(cr, ink::outline.r, ink::outline.g, ink::outline.b, 1);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Light falls from the top left: a soft white rim along the upper-left inner edge that fades
// out toward the other corners.
void topLeftHighlight(cairo_t* cr, const Rect& r, double radius, double strength) {
    cairo_save(cr);
    // The light fades over three quarters of the longer side: for 100 by 40 it reaches 75 px from
    // the corner. Save and restore do not protect the current path, so callers finish theirs
    // first.
    double reach = std::max(r.w, r.h) * 0.75;
    cairo_pattern_t* p = cairo_pattern_create_radial(r.x, r.y, 0, r.x, r.y, reach);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, strength * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    roundedRect(cr, r, radius);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void paintText(Canvas& canvas, const TextLayout& text, const Fill& fill, bool gloss) {
    cairo_t* cr = canvas.cr();
    const double outline = text.outline;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_font_face(cr, fontFace(text.face));
    cairo_set_font_size(cr, text.size);
    for (const TextLine& line : text.lines) {
        cairo_move_to(cr, line.x, line.y);
        cairo_text_path(cr, line.text.c_str());
    }
    if (outline > 0) {
        cairo_set_source_rgba(cr, ink::outline.r, ink::outline.g, ink::outline.b, 1);
        // The width is doubled because the fill painted next covers the inner half, leaving one
        // outline width around each letter.
        cairo_set_line_width(cr, 2 * outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // Takes the outline back off the ink box so that the gradient spans the bare letters.
    Rect span = text.ink.inflated(-outline);
    // fillVertical consumes the path, and the gloss needs the same letters again as a clip.
    cairo_path_t* path = cairo_copy_path(cr);
    fillVertical(cr, span, fill.top, fill.bottom);
    if (gloss) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_clip(cr);
        cairo_rectangle(cr, span.x, span.y, span.w, span.h * 0.48);
        fillVertical(cr, {span.x, span.y, span.w, span.h * 0.48}, rgb(0xFFFFFF, 0.55), rgb(0xFFFFFF, 0.12));
    }
    cairo_path_destroy(path);
    cairo_restore(cr);
    // Boxes are appended, so a canvas collects the ink of every text painted on it. They include
    // the outline.
    canvas.wordInk.insert(canvas.wordInk.end(), text.glyphInk.begin(), text.glyphInk.end());
}

namespace {

// A pressed button has sunk: its lip is thinner and its face sits 4 px lower.
Rect buttonFace(const Rect& outer, bool pressed) {
    // Lip and sink add up to 7 in both states, so the face keeps its height and only moves: an
    // outer height of 97 gives a face of 90 either way.
    const double lip = pressed ? 3 : 7;
    const double sink = pressed ? 4 : 0;
    return {outer.x, outer.y + sink, outer.w, outer.h - lip - sink};
}

}  // namespace

// Works from the size alone, so text can be fitted before anything is painted. It repeats the
// inset that paintButton uses, and the two must stay in step.
Rect buttonTextBox(int width, int height, bool pressed, double sidePad) {
    Rect face = buttonFace(Rect{0, 0, double(width), double(height)}.inflated(-outlineWidth / 2), pressed);
    return {face.x + sidePad, face.y + 4, face.w - 2 * sidePad, face.h - 8};
}

// Lines, glyph boxes and total ink move together; if one were missed, the recorded ink would no
// longer match the letters.
TextLayout shifted(TextLayout text, double dx, double dy) {
    for (TextLine& l : text.lines) {
        l.x += dx;
        l.y += dy;
    }
    for (Rect& g : text.glyphInk) g = g.moved(dx, dy);
    text.ink = text.ink.moved(dx, dy);
    return text;
}

Rect paintButton(Canvas& canvas, ButtonColours colours, bool pressed, double radius, double sidePad) {
    cairo_t* cr = canvas.cr();
    const Rect outer = canvas.bounds().inflated(-outlineWidth / 2);
    const Rect face = buttonFace(outer, pressed);

    roundedRect(cr, outer, radius);
    // The dark base fills the whole outline, and the part the face leaves uncovered at the bottom
    // becomes the lip.
    Colour base = shade(colours.bottom, 0.7);
    cairo_set_source_rgb(cr, base.r, base.g, base.b);
    cairo_fill(cr);
    if (pressed) {  // the top of the hollow the face has sunk into
        cairo_save(cr);
        roundedRect(cr, outer, radius);
        cairo_clip(cr);
        Colour rim = shade(colours.bottom, 0.55);
        // The strip is 8 px high, but the face drawn next starts 4 px down, so mostly its upper
        // half stays visible.
        cairo_rectangle(cr, outer.x, outer.y, outer.w, 8);
        cairo_set_source_rgb(cr, rim.r, rim.g, rim.b);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    roundedRect(cr, face, radius);
    fillVertical(cr, face, colours.top, colours.bottom);

    // Gloss over the upper part of the face.
    Rect gloss{face.x + 7, face.y + 5, face.w - 14, face.h * 0.42};
    roundedRect(cr, gloss, radius - 5);
    fillVertical(cr, gloss, rgb(0xFFFFFF, pressed ? 0.22 : 0.38), rgb(0xFFFFFF, 0.0));
    topLeftHighlight(cr, face.inflated(-3.5), radius - 3, pressed ? 0.45 : 0.8);

    // The outline comes last and covers the edges of the base, face and gloss.
    roundedRect(cr, outer, radius);
    strokeOutline(cr);
    return buttonTextBox(canvas.width(), canvas.height(), pressed, sidePad);
}

void paintSlot(cairo_t* cr, const Rect& r, double radius) {
    roundedRect(cr, r, radius);
    fillVertical(cr, r, ink::slotTop, ink::slotBottom);
    // Recessed: the upper edge lies in its own shadow, the lower edge catches the light.
    cairo_save(cr);
    roundedRect(cr, r, radius);
    cairo_clip(cr);
    // The shape is shifted down 4 px and stroked 5 px wide, so the shadow lies 1.5 to 6.5 px below
    // the top edge. Its bottom line falls outside the clip and does not show.
    roundedRect(cr, r.moved(0, 4), radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundedRect(cr, r.inflated(-2.5).moved(0, -1), radius - 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, r.y, 0, r.bottom());
    // The light rim stays transparent down to 60% of the height, so only the lower part of this
    // stroke appears.
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.22);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    roundedRect(cr, r, radius);
    strokeOutline(cr);
}

void paintPill(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect outer = canvas.bounds().inflated(-outlineWidth / 2);
    // Corners are at most 14 px; a label less than 28 px high inside its inset gets fully round
    // ends.
    const double radius = std::min(14.0, outer.h / 2);
    // The whole label is slightly see-through (about 230 of 255), the way hover labels float.
    cairo_push_group(cr);
    roundedRect(cr, outer, radius);
    fillVertical(cr, outer, shade(ink::pill, 1.12), shade(ink::pill, 0.85));
    topLeftHighlight(cr, outer.inflated(-3), radius - 2, 0.2);
    roundedRect(cr, outer, radius);
    strokeOutline(cr);
    // Fading the finished group as one image keeps the fill from showing through the outline, as
    // it would if each part were translucent by itself.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 230.0 / 255.0);
}

}  // namespace art_words
