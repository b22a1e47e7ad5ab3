// level_sheet.cpp -- draws every level of both sets as small labelled tiles into two contact sheets.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "level_file.h"
#include "measure.h"

using namespace level_gen;

namespace {

constexpr int cellPixels = 10, padding = 10, labelHeight = 16, tilesPerRow = 10;
// A tile includes its gap on the right and bottom only; main shifts the tiles by one padding and
// adds one to the sheet size, so all four margins match.
constexpr int tileWidth = playColumns * cellPixels + padding, tileHeight = playRows * cellPixels + labelHeight + padding;

// Paints one tile with its top left corner at (x0, y0), in pixels. Wall and goal flags come from
// the parsed puzzle, while boxes and the player come from the raw cell codes. Layers go down in
// the order ground, goal, box, player, since later fills cover earlier ones.
void drawLevel(cairo_t* cr, const LevelSource& t, int set, double x0, double y0) {
    Puzzle p;
    p.read(gridRowsOf(t.cells));
    for (int r = 1; r <= playRows; ++r)
        for (int c = 1; c <= playColumns; ++c) {
            const int code = t.cells[r - 1][c - 1];
            // cellAt takes the 1-based column and row, while t.cells is indexed from 0.
            const int cell = cellAt(c, r);
            const double x = x0 + (c - 1) * cellPixels, y = y0 + (r - 1) * cellPixels;
            if (code == Wall)
                cairo_set_source_rgb(cr, 0.33, 0.30, 0.36);
            else if (!p.wall[cell])
                cairo_set_source_rgb(cr, 0.93, 0.89, 0.80);
            else
                cairo_set_source_rgb(cr, 0.80, 0.82, 0.85);
            cairo_rectangle(cr, x, y, cellPixels, cellPixels);
            cairo_fill(cr);
            // The dot reaches 2.2 pixels from the centre and the 7 pixel box square covers it
            // fully, so a box on a goal needs its own colour below.
            if (p.goal[cell]) {
                cairo_set_source_rgb(cr, 0.85, 0.15, 0.15);
                cairo_arc(cr, x + cellPixels / 2.0, y + cellPixels / 2.0, cellPixels * 0.22, 0, 6.2832);
                cairo_fill(cr);
            }
            if (holdsBox(code)) {
                if (code == BoxOnGoal)
                    cairo_set_source_rgb(cr, 0.20, 0.62, 0.25);
                else
                    cairo_set_source_rgb(cr, 0.80, 0.52, 0.18);
                cairo_rectangle(cr, x + 1.5, y + 1.5, cellPixels - 3, cellPixels - 3);
                cairo_fill(cr);
            }
            if (holdsPlayer(code)) {
                cairo_set_source_rgb(cr, 0.15, 0.35, 0.85);
                cairo_arc(cr, x + cellPixels / 2.0, y + cellPixels / 2.0, cellPixels * 0.36, 0, 6.2832);
                cairo_fill(cr);
            }
        }
    char label[64];
    std::snprintf(label, sizeof label, "%s %d   d %.0f", set == 1 ? "Classic" : "Quarvex", t.number,
                  difficultyOf(set, t.value));
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    // The text position is the baseline: 12 pixels below the grid leaves 4 of the label height for
    // descenders.
    cairo_move_to(cr, x0, y0 + playRows * cellPixels + 12);
    cairo_show_text(cr, label);
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = ".";
    if (argc == 3 && !std::strcmp(argv[1], "--root")) root = argv[2];
    // The set number also selects the curve in difficultyOf, so it must stay in step with the file
    // name. An unreadable second set stops the run after the first sheet has been handled.
    for (int set = 1; set <= 2; ++set) {
        const std::string name = set == 1 ? "classic" : "quarvex";
        std::string error;
        const auto levels = readLevelFile(root + "/levels/" + name + ".txt", error);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // Rounds up so a partly filled last row gets space: 23 levels give (23 + 9) / 10 = 3 rows.
        const int rows = (static_cast<int>(levels.size()) + tilesPerRow - 1) / tilesPerRow;
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, tilesPerRow * tileWidth + padding, rows * tileHeight + padding);
        cairo_t* cr = cairo_create(surface);
        // A new RGB24 surface starts out black, so the background has to be painted before any
        // tile.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 11);
        // Fills the sheet row by row: index 23 lands in column 3 of row 2, both counted from 0.
        for (size_t i = 0; i < levels.size(); ++i)
            drawLevel(cr, levels[i], set, padding + static_cast<double>(i % tilesPerRow) * tileWidth,
                      padding + static_cast<double>(i / tilesPerRow) * tileHeight);
        const std::string out = root + "/docs/levels-" + name + ".png";
        cairo_surface_write_to_png(surface, out.c_str());
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        std::printf("%s\n", out.c_str());
    }
    return 0;
}
