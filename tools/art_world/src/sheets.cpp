// sheets.cpp -- lays all world pictures out on a labelled contact sheet and composes mock-ups of the game screen.
#include "sheets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "draw.h"
#include "hud_layout.h"
#include "levelformat/grid.h"
#include "text.h"

namespace art_world {

namespace {

// How large a picture appears on the contact sheet.
double sheetScale(int id, const Picture& p) {
    // Tested first, so these ids are halved whatever their size. At half size a 1120 px frame
    // takes 560 px, and three fit side by side in the 1900 px sheet.
    if ((id >= 102 && id <= 137) || id == 218) return 0.5;
    if (p.width() < 24 && p.height() < 24) return 3;
    // Catches what the test above lets through: long but very thin pictures, such as one 1 px wide
    // and 40 px high.
    if (p.width() < 3 || p.height() < 3) return 3;
    return 1;
}

// y is the baseline of the text, not its top, so callers add 13 or 16 px to the edge they label
// under.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, Colour colour) {
    cairo_set_font_face(cr, fontFace(Font::Bold));
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    setColour(cr, colour);
    cairo_show_text(cr, text.c_str());
}

// Draws a sprite as the game does: at its display size, through its alpha, with an overall opacity.
class Screen {
public:
    Screen(const SpriteSet& sprites, cairo_t* cr) : sprites_(sprites), cr_(cr) {}
    // Rounds the position to whole pixels. A negative w keeps the natural size; h counts only with
    // a positive w, so the two are passed together. An id that is not in the set, an opacity of 0
    // or less, or a width of 0 draws nothing.
    void draw(int id, double x, double y, double opacity = 255, double w = -1, double h = -1) {
        const auto it = sprites_.find(id);
        if (it == sprites_.end() || opacity <= 0 || w == 0) return;
        const Picture& p = it->second;
        cairo_save(cr_);
        cairo_translate(cr_, static_cast<double>(std::lround(x)), static_cast<double>(std::lround(y)));
        if (w > 0) cairo_scale(cr_, w / p.width(), h / p.height());
        cairo_set_source_surface(cr_, p.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
        // Padding repeats the edge pixels, so a stretched picture does not fade at its borders
        // under the bilinear filter. It would also run on without end, hence the clip to the
        // picture's own rectangle, which the restore takes away again.
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr_, 0, 0, p.width(), p.height());
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, std::min(255.0, opacity) / 255.0);
        cairo_restore(cr_);
    }

private:
    // Held by reference, so the sprite set must outlive the Screen.
    const SpriteSet& sprites_;
    cairo_t* cr_;
};

constexpr int smallDigitWidths[10] = {36, 24, 31, 31, 34, 31, 33, 30, 36, 33};

// Draws digit i with its left edge at xs[i], stretched to that digit's width and a height of 70.
// The shorter of the number and xs ends the loop. The value must not be negative, because each
// character is used as an index into the widths.
void smallDigits(Screen& s, int value, const std::vector<int>& xs, int y) {
    const std::string text = std::to_string(value);
    for (std::size_t i = 0; i < text.size() && i < xs.size(); ++i) {
        const int d = text[i] - '0';
        s.draw(3000 + d, xs[i], y, 255, smallDigitWidths[d], 70);
    }
}

// A small level of our own for the mock-up, in the grid characters (levelformat/grid.h), ' ' for floor.
const char* const mockLevel[10] = {
    "    #######        ", "    #     ###      ", "  ###.$$    #      ", "  #  .#  *  ####   ", "  #   #  $.    #   ",
    "  #   ####  #  #   ", "  ##     *  #  #   ", "   #  ####     #   ", "   #######  ####   ", "                   ",
};

}  // namespace

// Works in two passes, because the height of the sheet is known only once everything is laid out:
// the first records the place of each title and picture, the second creates the sheet and paints
// them.
Picture contactSheet(const SpriteSet& sprites) {
    struct Section {
        const char* title;
        int from, to;
    };
    // The ranges overlap, so a range alone does not decide where a picture goes: 1001..5016 also
    // spans the digits at 3000. inSection narrows them down.
    const Section sections[] = {
        {"Window frames 128..137 (half size)", 128, 137},
        {"HUD word bars 102..126 (half size)", 102, 126},
        {"Cursor, dimming square, board tiles", 101, 142},
        {"Characters 1001..1016 and 5001..5016", 1001, 5016},
        {"Round buttons, close button, editor palette", 143, 322},
        {"Difficulty bar, marks, gauge parts, lines (under 24 px at 3x)", 217, 391},
        {"Digits 3000..3009", 3000, 3009},
        {"Smoke 6001..6036", 6001, 6036},
        {"Flags 7001..7006", 7001, 7006},
    };
    // The exceptions are keyed on a section's first id, so changing a from value in the table
    // means changing it here too. An id that no section accepts is left off the sheet; 200, for
    // example, lies in 143..322 but is refused there.
    auto inSection = [](const Section& sec, int id) {
        if (id < sec.from || id > sec.to) return false;
        if (sec.from == 101) return id == 101 || id == 127 || id >= 139;
        if (sec.from == 1001) return id <= 1016 || id >= 5001;
        if (sec.from == 143) return id <= 170 || id >= 307;
        if (sec.from == 217) return id < 307 || id > 322;
        return true;
    };
    const double width = 1900, gap = 14, labelH = 16, titleH = 26;
    struct Placed {
        int id;
        double x, y, scale;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<std::string, double>> titles;
    double y = gap;
    std::vector<int> done;
    for (const Section& sec : sections) {
        titles.push_back({sec.title, y + 16});
        y += titleH;
        double x = gap, rowH = 0;
        for (const auto& [id, p] : sprites) {
            if (!inSection(sec, id) || std::find(done.begin(), done.end(), id) != done.end()) continue;
            done.push_back(id);
            const double sc = sheetScale(id, p);
            // The minimum of 34 px leaves room for the four-figure label under a narrow picture.
            const double w = std::max(p.width() * sc, 34.0), h = p.height() * sc;
            // The x > gap test keeps a picture wider than the sheet from starting a new row when
            // the current one is still empty.
            if (x + w + gap > width && x > gap) {
                x = gap;
                y += rowH + labelH + gap;
                rowH = 0;
            }
            placed.push_back({id, x, y, sc});
            rowH = std::max(rowH, h);
            x += w + gap;
        }
        y += rowH + labelH + gap + 6;
    }
    Picture sheet(static_cast<int>(width), static_cast<int>(y));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    for (const auto& [text, ty] : titles) label(cr, text, gap, ty, 15, rgb(0x1E1830));
    for (const Placed& it : placed) {
        const Picture& p = sprites.at(it.id);
        cairo_save(cr);
        cairo_translate(cr, it.x, it.y);
        cairo_scale(cr, it.scale, it.scale);
        cairo_set_source_surface(cr, p.surface(), 0, 0);
        // Enlarged pictures keep hard pixel edges so that single pixels can be judged; the others
        // are smoothed.
        cairo_pattern_set_filter(cairo_get_source(cr), it.scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        char text[16];
        std::snprintf(text, sizeof text, "%04d", it.id);
        label(cr, text, it.x, it.y + p.height() * it.scale + 13, 11, rgb(0x1E1830));
    }
    return sheet;
}

// Paints back to front: clear colour, frame, HUD, board, characters, buttons, gauge, cursor.
// variant runs from 1 to 5 and picks the frame colour as well as the sample score and level;
// clearTheme is clamped to 1..5. levelSet 3 shows the editor, which has no HUD values and no gauge
// filling.
Picture mockupScreen(const SpriteSet& sprites, int variant, int language, int clearTheme, int levelSet) {
    static constexpr unsigned clearColours[5] = {0x1A8C63, 0x5A9682, 0x644A46, 0x5A64B4, 0x825A85};
    Picture pic(1037, 677);
    cairo_t* cr = pic.cr();
    setColour(cr, rgb(clearColours[std::clamp(clearTheme, 1, 5) - 1]));
    cairo_paint(cr);
    Screen s(sprites, cr);
    const bool editor = levelSet == 3;
    s.draw(editor ? 132 + variant : 127 + variant, frameOriginX, frameOriginY);
    if (!editor) {
        // Five bars per language, starting with English at 102: language 6 with variant 5 gives
        // 102 + 20 + 4 = 126. Language 1 needs no bar, as the frame itself carries the Czech
        // words.
        if (language >= 2) s.draw(102 + 5 * (language - 2) + (variant - 1), barOriginX, barOriginY);
        for (int x : {849, 898, 947}) s.draw(391, x, 615);
        s.draw(217, 800, 621);
        // The whole picture is squeezed into the width, not cut off, so its full colour range
        // shows at any length, from 120 px for variant 1 to 184 px for variant 5.
        s.draw(218, 803, 623, 190, 8 * (13 + variant * 2), 24);
        s.draw(219, 766, 610);
        // The samples have five, three, six and one digits, to try different digit positions.
        const int score = variant == 1 ? 12345 : variant == 2 ? 150 : variant == 3 ? 999999 : 8;
        if (score < 10) smallDigits(s, score, {156}, 598);
        else if (score < 100) smallDigits(s, score, {156, 181}, 599);
        else if (score < 200) smallDigits(s, score, {156, 179, 203}, 599);
        else smallDigits(s, score, {156, 181, 206, 231, 256, 281}, 599);
        const int level = variant == 1 ? 57 : variant == 2 ? 100 : 7;
        if (level < 10) smallDigits(s, level, {460}, 599);
        else if (level < 100) smallDigits(s, level, {460, 485}, 599);
        else smallDigits(s, level, {464, 482, 506}, 599);
        // The mark moves right as the level number gets longer, to stay clear of its last digit.
        if (levelSet == 1) s.draw(299, level < 10 ? 500 : level < 100 ? 523 : 542, 619, 250);
        else s.draw(302, 451 + (level < 10 ? 44 : level < 100 ? 70 : 86), 620, 220, 30, 30);
    }
    // Board tiles, then the characters.
    for (int c = 1; c <= 19; ++c)
        for (int r = 1; r <= 10; ++r) {
            const int code = cellCodeOfCharacter(mockLevel[r - 1][c - 1]);
            // Columns and rows count from 1, so cell (1, 1) lands at (44, 99), the top-left corner
            // of the glass.
            const int x = 50 * c - 6, y = 50 * r + 49;
            if (code == Wall) s.draw(139, x, y);
            if (code == Box) s.draw(140, x, y, 210);
            if (code == Goal) s.draw(141, 50 * c + 9, 50 * r + 63, 210);
            if (code == BoxOnGoal) s.draw(142, x, y, 210);
        }
    const int who = variant % 2 == 1 ? 1000 : 5000;
    // Positions follow the tile formula for a column and row; an added or subtracted offset puts a
    // walker part of the way between two cells.
    s.draw(who + 1, 50 * 4 - 6, 50 * 4 + 49);        // standing, facing right
    s.draw(who + 14, 50 * 10 - 6, 50 * 2 + 49 + 20); // walking down, mid-step
    s.draw(who + 7, 50 * 14 - 6 + 30, 50 * 7 + 49);  // walking left
    s.draw(who + 11, 50 * 17 - 6, 50 * 6 + 49 - 25); // walking up
    // Round buttons along the top.
    const int buttons[8][2] = {{54, 143}, {184, 145}, {314, 147}, {394, 153}, {524, 159}, {654, 161}, {784, 164}, {914, 168}};
    for (const auto& b : buttons) s.draw(b[0] == 654 && variant == 2 ? 162 : b[1], b[0], 20);
    if (variant == 2) s.draw(155, 394, 20);
    if (editor) {
        const int xs[8] = {68, 148, 228, 308, 388, 468, 568, 648};
        // Ids advance by two from 307; only the third button (k = 2) takes the next id, 312
        // instead of 311.
        for (int k = 0; k < 8; ++k) s.draw(307 + 2 * k + (k == 2 ? 1 : 0), xs[k], 610);
        // One line more than there are cells each way: 11 rows from y = 98 to 598 and 20 columns
        // from x = 43 to 993, each 1 px before the cell it borders.
        for (int k = 1; k <= 11; ++k) s.draw(335, 43, 50 * k + 48, 60, 951, 1);
        for (int k = 1; k <= 20; ++k) s.draw(335, 50 * k - 7, 98, 60, 1, 500);
        s.draw(226, 50 * 12 + 4, 50 * 9 + 56, 200, 30, 32);
    }
    // Time-bonus gauge.
    s.draw(303, 1006, 100);
    s.draw(304, 1006, 591);
    // The faint strip fills the whole channel, 106 to 591; the marks below divide it into
    // quarters.
    s.draw(305, 1006, 106, 100, 10, 485);
    for (int y : {348, 227, 469}) s.draw(391, 1006, y, 240, 9, 1);
    if (!editor) {
        // The filling grows upward from 591 at 0.00485 px per unit, so 100000 would fill all 485
        // px.
        const int t = static_cast<int>(std::lround(591 - 0.00485 * (variant == 1 ? 70000 : 30000)));
        s.draw(305, 1006, t, 255, 10, 591 - t);
    }
    if (levelSet == 2) s.draw(6010, 50 * 12 - 16, 50 * 8 - 110);
    s.draw(101, 640, 470);
    return pic;
}

Picture mockupSheet(const SpriteSet& sprites) {
    // English on purple in the Quarvex set, Russian on teal, the editor on blue; then every bar.
    struct Shot {
        int variant, language, theme, set;
    };
    const Shot shots[] = {{2, 2, 1, 2}, {3, 5, 4, 1}, {4, 1, 5, 3}, {5, 6, 2, 1}};
    const double scale = 0.5;
    const int shotW = static_cast<int>(1037 * scale), shotH = static_cast<int>(677 * scale);
    const int barRows = 6 * 5, barH = 78;
    // The 30 bars in two columns make 15 rows of 43 px, placed below the two rows of screens.
    Picture sheet(2 * shotW + 30, 2 * shotH + 30 + 40 + barRows * (barH / 2 + 4) / 2 + 20);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    for (int i = 0; i < 4; ++i) {
        Picture shot = mockupScreen(sprites, shots[i].variant, shots[i].language, shots[i].theme, shots[i].set);
        cairo_save(cr);
        cairo_translate(cr, 10 + (i % 2) * (shotW + 10), 10 + (i / 2) * (shotH + 10));
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, shot.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The bottom bar of every language and colour, at half size in two columns, with sample values.
    const double top = 2 * shotH + 40;
    for (int lang = 1; lang <= 6; ++lang)
        for (int v = 1; v <= 5; ++v) {
            // A whole screen is painted for each bar, though only its bottom strip is used.
            Picture shot = mockupScreen(sprites, v, lang, 3, 1);
            // Runs from 0 to 29, left column first. With five colours per language, each second
            // language starts in the right column.
            const int index = (lang - 1) * 5 + (v - 1);
            const double x = 10 + (index % 2) * (shotW + 10), y = top + (index / 2) * (barH / 2 + 4);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            // The offset is in unscaled pixels: it brings screen row 600 to the top of the
            // rectangle, which cuts out the strip.
            cairo_set_source_surface(cr, shot.surface(), 0, -600);
            cairo_rectangle(cr, 0, 0, 1037, barH);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    return sheet;
}

}  // namespace art_world
