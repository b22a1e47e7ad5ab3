// sheets.cpp -- paints the contact sheet and the dialog mock-ups used to review the word pictures.
#include "sheets.h"

#include "layout.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art_words {

namespace {

// Paints finished word pictures onto larger review images and writes those as PNG files.
// writeContactSheet lays the whole set out in rows, while writeMockups makes one image per
// language and calls composePanel for each dialog, then again for other slot values at half size.
// composePanel takes real pictures from the set and fills the remaining places with tinted boxes
// and imitated digits. The set is only read, and each id composePanel asks for must be in it,
// because the lookup throws on a missing key. The drawing helpers wrap their work in cairo_save
// and cairo_restore, so fonts, colours and transforms do not carry over.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, Colour c) {
    cairo_save(cr);
    cairo_set_font_face(cr, fontFace(Face::Condensed));
    cairo_set_font_size(cr, size);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// Centres the inked box of the text, not its advance: taking off the bearing and half the size
// puts the middle of the ink on the middle of r. The font and size must be set before measuring.
void centredLabel(cairo_t* cr, const std::string& text, const Rect& r, double size, Colour c) {
    cairo_save(cr);
    cairo_set_font_face(cr, fontFace(Face::Condensed));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_move_to(cr, r.centreX() - e.x_bearing - e.width / 2, r.centreY() - e.y_bearing - e.height / 2);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void checker(cairo_t* cr, const Rect& r) {
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    // The clip cuts the 8-pixel squares off at the edge of r. A width of 20 needs three columns,
    // and the third, from 16 to 24, is cut at 20.
    cairo_clip(cr);
    for (int y = 0; y * 8 < r.h; ++y)
        for (int x = 0; x * 8 < r.w; ++x) {
            double v = ((x + y) % 2) ? 0.56 : 0.62;
            cairo_set_source_rgb(cr, v, v * 0.97, v * 1.04);
            cairo_rectangle(cr, r.x + x * 8, r.y + y * 8, 8, 8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void blit(cairo_t* cr, const Canvas& c, double x, double y, double scale = 1, double alpha = 1) {
    cairo_save(cr);
    // Translating before scaling keeps x and y in target pixels, so only the picture shrinks, not
    // its position.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, c.surface(), 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A stand-in for a picture drawn by someone else: a tinted box with a short name.
void standIn(cairo_t* cr, const Rect& r, Colour c, const std::string& name) {
    cairo_save(cr);
    // With whole coordinates, half a pixel inwards puts the one-pixel outline on pixel middles, so
    // it stays sharp and inside r.
    cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.45);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, c.r * 0.6, c.g * 0.6, c.b * 0.6, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Half the height limits the text only in boxes lower than 28; higher ones get size 14.
    centredLabel(cr, name, r, std::min(14.0, r.h * 0.5), rgb(0xFFFFFF));
}

// The glowing green digits the game draws, one picture per digit at the game's own offsets and
// widths, imitated closely enough to judge contrast and spacing.
void standInDigits(cairo_t* cr, double ox, double oy, const std::string& digits, const std::vector<double>& xs,
                   double y, bool big) {
    static const double bigW[10] = {57, 39, 50, 50, 54, 49, 52, 48, 57, 52};
    static const double smallW[10] = {36, 24, 31, 31, 34, 31, 33, 30, 36, 33};
    const double h = big ? 110 : 70;
    // Each digit has its own x, so xs needs at least as many entries as digits has characters.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Used as an index into the width tables, so digits may hold only the characters 0 to 9.
        int d = digits[i] - '0';
        Rect r = onPanel({xs[i], y, big ? bigW[d] : smallW[d], h}).moved(ox, oy);
        cairo_save(cr);
        cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
        cairo_set_source_rgba(cr, 0.25, 0.7, 0.3, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        std::string one(1, digits[i]);
        cairo_set_font_face(cr, fontFace(Face::Regular));
        cairo_set_font_size(cr, 100);
        cairo_text_extents_t e;
        cairo_text_extents(cr, one.c_str(), &e);
        // The glyph measured at size 100 is scaled by the tighter ratio, leaving 4 pixels at each
        // side and 7 above and below. A glyph of 60 by 70 in a box of 57 by 110 gives 49/60
        // against 96/70, so the size becomes about 81.7.
        double size = 100 * std::min((r.w - 8) / e.width, (r.h - 14) / e.height);
        cairo_set_font_size(cr, size);
        // The first extents were for size 100; centring needs those of the final size.
        cairo_text_extents(cr, one.c_str(), &e);
        cairo_move_to(cr, r.centreX() - e.x_bearing - e.width / 2, r.centreY() - e.y_bearing - e.height / 2);
        cairo_text_path(cr, one.c_str());
        cairo_set_source_rgba(cr, 0.45, 1, 0.5, 0.35);
        cairo_set_line_width(cr, 6);
        // The wide, faint stroke is the glow. It keeps the path so that the solid digit can be
        // filled on top of it.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.6, 1, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// standIn uses only the red, green and blue of these and sets its own opacity.
const Colour closeTint = rgb(0xE0302A), arrowTint = rgb(0x2E7FD8), flagTint = rgb(0x808080),
             otherTint = rgb(0xC8A000);

// Draws one dialog with its upper left corner at (ox, oy), panel first and the rest over it.
// setShown matters only for Settings, where any value but 0 shows a digit, and for LevelSelect,
// where it picks one of three sets.
void composePanel(cairo_t* cr, const PictureSet& pics, Lang lang, Dialog d, double ox, double oy, int setShown) {
    auto pic = [&](int id) -> const Canvas& { return *pics.at(id); };
    auto at = [&](double x, double y) { return std::pair<double, double>{ox + x, oy + y}; };
    auto put = [&](int id, double x, double y, double alpha = 1) {
        // Callers pass the game's y, which counts from panelTop above the panel's own top edge.
        auto [px, py] = at(x, y - panelTop);
        blit(cr, pic(id), px, py, 1, alpha);
    };
    auto stand = [&](Rect game, Colour c, const std::string& n) { standIn(cr, onPanel(game).moved(ox, oy), c, n); };

    // Passing panelTop as y cancels the subtraction in put, so the panel lands exactly at oy.
    put(panelId(lang, d), 0, panelTop);
    stand({380, 15, 50, 51}, closeTint, "170");
    switch (d) {
        case Dialog::Unsolvable:
        case Dialog::QuitConfirm:
            if (d == Dialog::QuitConfirm) put(creditId, 70, 577, 199 / 255.0);
            put(yesId(lang, false), 25, 410);
            put(noId(lang, false), 222, 410);
            break;
        case Dialog::LevelComplete:
            put(continueId(lang, false), 52, 477);
            // The places are 25 apart, from 143 to 243, so boxes may overlap: the 2 runs from 168
            // to 199 while the 3 starts at 193.
            standInDigits(cr, ox, oy, "12345", {155 - 12, 155 + 13, 155 + 38, 155 + 63, 155 + 88}, 351, false);
            stand({149, 390, 116, 84}, otherTint, "298 (editor)");
            break;
        case Dialog::Settings: {
            put(continueId(lang, false), 52, 477);
            for (double y : {156.0, 285.0, 414.0}) {
                stand({50, y, 50, 44}, arrowTint, "<");
                stand({322, y, 50, 44}, arrowTint, ">");
            }
            standInDigits(cr, ox, oy, "3", {183}, 123, true);
            Placement r = randomLabelAt(lang);
            if (setShown == 0) {
                put(randomId(lang), r.x, r.y);
            } else {
                standInDigits(cr, ox, oy, "4", {183}, 250, true);
            }
            stand({180, 406, 48, 48}, otherTint, "1013");
            break;
        }
        case Dialog::LevelSelect: {
            stand({249, 39, 48, 48}, closeTint, "302 X");
            // Six flags 62 apart, from x = 35 for j = 1 to x = 345 for j = 6, in the order of
            // allLanguages.
            for (int j = 1; j <= 6; ++j) stand({62.0 * j - 27, 593, 40, 40}, flagTint, words(allLanguages[j - 1]).code);
            stand({65, 403, 50, 44}, arrowTint, "<");
            stand({301, 403, 50, 44}, arrowTint, ">");
            stand({65, 288, 50, 44}, arrowTint, "<");
            stand({301, 288, 50, 44}, arrowTint, ">");
            put(startId(lang, false), 52, 477);
            // The picture and its place are chosen by two separate chains on setShown, which must
            // stay in step.
            int id = setShown == 0 ? classicId(lang) : setShown == 1 ? quarvexId(lang) : editorId(lang);
            Placement p = setShown == 0 ? classicLabelAt(lang) : setShown == 1 ? quarvexLabelAt(lang) : editorLabelAt(lang);
            put(id, p.x, p.y);
            if (setShown == 2) {
                stand({149, 390, 116, 84}, otherTint, "298");
            } else {
                standInDigits(cr, ox, oy, "100", {157, 178, 210}, 370, true);
                stand({260, 408, 32, 32}, otherTint, "299");
            }
            break;
        }
    }
}

}  // namespace

void writeMockups(const PictureSet& pictures, const std::string& docsDir) {
    const double gap = 30, top = 50;
    // The 5 must match the number of dialogs in allDialogs. For panels 450 wide this gives 30 + 5
    // * 480 = 2430.
    const int width = int(gap + 5 * (panelWidth + gap));
    const int height = int(top + panelHeight + 50 + panelHeight / 2 + 40);
    for (Lang lang : allLanguages) {
        Canvas sheet(width, height);
        cairo_t* cr = sheet.cr();
        cairo_set_source_rgb(cr, 0.24, 0.17, 0.12);  // the game's dimmed board behind the dialogs
        cairo_paint(cr);
        label(cr, std::string("Dialog mock-up, language ") + words(lang).code +
                      "  (stand-ins: red close/X, blue arrows, grey flags, green digits, yellow others)",
              gap, 32, 20, rgb(0xFFF6E4));
        int i = 0;
        for (Dialog d : allDialogs) {
            double ox = gap + i * (panelWidth + gap);
            composePanel(cr, pictures, lang, d, ox, top, 0);
            label(cr, std::to_string(panelId(lang, d)) + "  " + dialogName(d), ox, top + panelHeight + 22, 16,
                  rgb(0xFFF6E4));
            ++i;
        }
        // Second row, half size: the other values of the settings and the level-select slots.
        double y2 = top + panelHeight + 50;
        const double half = 0.5;
        struct Variant {
            Dialog d;
            int shown;
            const char* what;
        };
        const Variant variants[] = {{Dialog::Settings, 1, "settings: colour digit"},
                                    {Dialog::LevelSelect, 1, "select: product set"},
                                    {Dialog::LevelSelect, 2, "select: editor set"}};
        i = 0;
        for (const Variant& v : variants) {
            double ox = gap + i * (panelWidth * half + gap);
            // The variant is composed at full size on its own canvas and shrunk afterwards, so
            // composePanel needs no scale and its text shrinks along with the pictures.
            Canvas small(panelWidth, panelHeight);
            composePanel(small.cr(), pictures, lang, v.d, 0, 0, v.shown);
            blit(cr, small, ox, y2, half);
            label(cr, v.what, ox, y2 + panelHeight * half + 18, 14, rgb(0xFFF6E4));
            ++i;
        }
        sheet.writePng(docsDir + "/art-words-mock-" + words(lang).code + ".png");
    }
}

// Works in two passes: the first walks the ids in ascending order and only records places, the
// second paints. The sheet's height is known only once the last row is laid out.
void writeContactSheet(const PictureSet& pictures, const std::string& path) {
    const double width = 2100, gap = 14, labelH = 20;
    struct Cell {
        int id;
        double x, y, scale;
    };
    std::vector<Cell> cells;
    double x = gap, y = gap + 30, rowH = 0;
    int lastGroup = -1;
    for (const auto& [id, canvas] : pictures) {
        const PictureEntry* entry = findPicture(id);
        // An id without a catalogue entry is still shown and counts as group 0, the same as
        // Kind::Answer.
        int group = entry ? int(entry->kind) : 0;
        double scale = canvas->height() > 300 ? 0.5 : 1.0;
        double w = canvas->width() * scale, h = canvas->height() * scale;
        // A row ends at the right margin or where panels begin or end; other changes of kind share
        // a row. Pictures 450 wide at half size step by 225 + 14 = 239, so eight fit. The starting
        // value -1 keeps the first picture from breaking a row by its kind.
        bool newRow = x + w > width - gap || (group != lastGroup && lastGroup >= 0 && (group == int(Kind::Panel) ||
                                                                                        lastGroup == int(Kind::Panel)));
        if (newRow) {
            x = gap;
            y += rowH + labelH + gap;
            rowH = 0;
        }
        lastGroup = group;
        cells.push_back({id, x, y, scale});
        // A narrow picture still takes 60, which leaves room for its caption.
        x += std::max(w, 60.0) + gap;
        rowH = std::max(rowH, h);
    }
    // No later picture closes the last row, so its height and caption are added here.
    Canvas sheet(int(width), int(y + rowH + labelH + gap));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.2, 0.17, 0.26);
    cairo_paint(cr);
    label(cr, "Word pictures (panels at half size); the grey checks show transparency", gap, 28, 20,
          rgb(0xFFF6E4));
    for (const Cell& c : cells) {
        const Canvas& p = *pictures.at(c.id);
        Rect r{c.x, c.y, p.width() * c.scale, p.height() * c.scale};
        checker(cr, r);
        blit(cr, p, c.x, c.y, c.scale);
        // The caption gives the picture's real size, even where it is shown at half size.
        std::string text = std::to_string(c.id) + " " + std::to_string(p.width()) + "x" + std::to_string(p.height());
        label(cr, text, c.x, r.bottom() + 15, 13, rgb(0xFFF6E4));
    }
    sheet.writePng(path);
}

}  // namespace art_words
