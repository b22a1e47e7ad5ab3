// paint.h -- the drawing kit of the word pictures: fonts, fitted text, buttons, pills, slots and cards.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art_words {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour rgb(unsigned hex, double alpha = 1.0) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

Colour shade(Colour c, double factor);  // factor < 1 darkens, > 1 lightens toward white

// The shared colours of the game's flat look.
namespace ink {
inline constexpr Colour outline = rgb(0x2B2140);       // the one outline colour, always 3 px wide
inline constexpr Colour orangeTop = rgb(0xFFD25A);     // normal buttons
inline constexpr Colour orangeBottom = rgb(0xF39A1E);
inline constexpr Colour greenTop = rgb(0x7EDB6E);      // yes buttons
inline constexpr Colour greenBottom = rgb(0x2F9E4A);
inline constexpr Colour purpleTop = rgb(0xB78AF0);     // pressed buttons
inline constexpr Colour purpleBottom = rgb(0x6C3FB8);
inline constexpr Colour creamTop = rgb(0xFFF6E4);      // dialog card
inline constexpr Colour creamBottom = rgb(0xF6E2BE);
inline constexpr Colour ribbonTop = rgb(0x5C4A8E);     // title ribbon
inline constexpr Colour ribbonBottom = rgb(0x4B3A78);
inline constexpr Colour bodyText = rgb(0x2B2140);
inline constexpr Colour headingText = rgb(0x4B3A78);
inline constexpr Colour pill = rgb(0x3B2D5E);          // hover labels
inline constexpr Colour slotTop = rgb(0x241B3A);       // recessed value slots
inline constexpr Colour slotBottom = rgb(0x3D3063);
inline constexpr Colour logoTop = rgb(0xFF7A5E);       // red letters of the level-select title
inline constexpr Colour logoBottom = rgb(0xD93A30);
inline constexpr Colour white = rgb(0xFFFFFF);
}  // namespace ink

constexpr double outlineWidth = 3.0;       // every shape and every word of 16 px and more
constexpr double thinOutlineWidth = 2.0;   // words set smaller than 16 px

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double centreX() const { return x + w / 2; }
    double centreY() const { return y + h / 2; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool contains(const Rect& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    Rect inflated(double d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
    Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Rect intersection(const Rect& o) const;
    Rect united(const Rect& o) const;
};

enum class Face { Regular, Condensed };  // DejaVu Sans Bold and DejaVu Sans Condensed Bold

// Fails loudly when the font files are missing or any character has no glyph in them.
cairo_font_face_t* fontFace(Face face);
bool hasAllGlyphs(Face face, const std::string& text);

// A picture under construction, with the ink of every word painted into it.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, double(width_), double(height_)}; }
    bool writePng(const std::string& path) const;

    std::vector<Rect> wordInk;  // one rect per painted glyph, outline included

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

enum class HAlign { Centre, Left };
enum class VAlign { Centre, Top };

struct TextStyle {
    double maxSize = 30;
    double minSize = 10;
    int maxLines = 1;             // per paragraph
    double outline = 0;           // plum outline drawn around the letters; 0 for plain text
    // Letters smaller than this get the thinner outline of small pictures, which keeps their
    // counters open.
    double thinOutlineBelow = 16;
    double lineSpacing = 1.18;    // baseline to baseline, in em
    double paragraphGap = 0.5;    // extra space between paragraphs, in em
    bool allowCondensed = true;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
};

struct TextLine {
    std::string text;
    double x = 0, y = 0;  // baseline origin
};

struct TextLayout {
    bool fits = false;
    Face face = Face::Regular;
    double size = 0;
    double outline = 0;         // plum outline around the letters, as the style asked
    std::vector<TextLine> lines;
    Rect ink;                   // everything the text covers, outline included
    std::vector<Rect> glyphInk; // per glyph, outline included
};

// One text to place: its paragraphs, the box its ink must stay inside and the rects it must avoid.
struct TextJob {
    std::vector<std::string> paragraphs;
    Rect box;
    TextStyle style;
    std::vector<Rect> avoid;
};

TextLayout layoutAt(const TextJob& job, Face face, double size);
TextLayout fitText(const TextJob& job);
// Lays several texts out at the largest size all of them can take, so words seen together match.
std::vector<TextLayout> fitTogether(const std::vector<TextJob>& jobs);

struct Fill {
    Colour top, bottom;  // vertical gradient over the ink of the text
};

// Paints the text (outline first, then the fill, then a soft gloss on the upper half of the
// letters when asked) and records its glyph ink on the canvas.
void paintText(Canvas& canvas, const TextLayout& text, const Fill& fill, bool gloss = false);

// Shapes.
void roundedRect(cairo_t* cr, const Rect& r, double radius);
void fillVertical(cairo_t* cr, const Rect& span, Colour top, Colour bottom);  // fills the current path
void strokeOutline(cairo_t* cr);                                           // 3 px plum, keeps no path
void topLeftHighlight(cairo_t* cr, const Rect& r, double radius, double strength);

struct ButtonColours {
    Colour top, bottom;
};
inline constexpr ButtonColours orangeButton{ink::orangeTop, ink::orangeBottom};
inline constexpr ButtonColours greenButton{ink::greenTop, ink::greenBottom};
inline constexpr ButtonColours purpleButton{ink::purpleTop, ink::purpleBottom};

// The area of a button's face where its word belongs.
Rect buttonTextBox(int width, int height, bool pressed, double sidePad = 6);
// A raised button filling the canvas; returns the face area where its word belongs.
Rect paintButton(Canvas& canvas, ButtonColours colours, bool pressed, double radius, double sidePad = 6);
// A recessed slot in which the game shows a value (digits, a set name).
void paintSlot(cairo_t* cr, const Rect& r, double radius);
// The plum pill of the hover labels, filling the canvas.
void paintPill(Canvas& canvas);

// The same text moved by (dx, dy).
TextLayout shifted(TextLayout text, double dx, double dy);

}  // namespace art_words
