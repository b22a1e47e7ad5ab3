// art_world_test.cpp -- checks that the committed world pictures are the generator's, fit the game's layout and look right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue.h"
#include "hud_layout.h"
#include "picture.h"
#include "sprites.h"
#include "text.h"

using namespace art_world;

namespace {

// Pads the id to at least four digits, so 101 gives /assets/sprites/0101.png under the repository
// root.
std::string spritePath(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "/assets/sprites/%04d.png", id);
    return std::string(QUARVEX_REPO_ROOT) + name;
}

// The game's list of these pictures, written out here on its own so a slip in the catalogue shows.
struct Expected {
    // Both ends of the range are included; a lone picture has first equal to last.
    int first, last, width, height;
    bool interlaced;
};
// The gaps matter: ids such as 138, 148 and 158 belong to no range, so they are neither read nor
// counted.
const Expected expected[] = {
    {101, 101, 29, 29, false},     {102, 126, 1120, 83, false},  {127, 127, 53, 49, false},
    {128, 137, 1120, 716, false},  {139, 140, 50, 50, false},    {141, 141, 20, 20, false},
    {142, 142, 50, 50, false},     {143, 147, 70, 62, true },    {149, 149, 70, 62, true },
    {153, 153, 70, 62, true },     {155, 155, 70, 62, true },    {157, 157, 70, 62, true },
    {159, 169, 70, 62, true },     {170, 170, 50, 51, false},    {217, 217, 198, 30, false},
    {218, 218, 1031, 114, false},  {219, 219, 46, 49, false},    {226, 226, 60, 64, false},
    {298, 298, 116, 84, false},    {299, 299, 32, 32, false},    {302, 302, 48, 48, false},
    {303, 304, 10, 6, false},      {305, 305, 10, 2, false},     {307, 322, 60, 53, true},
    {335, 335, 2, 2, false},       {391, 391, 1, 40, false},     {1001, 1016, 48, 48, true},
    {3000, 3000, 57, 110, true},   {3001, 3001, 39, 110, true},  {3002, 3003, 50, 110, true},
    {3004, 3004, 54, 110, true},   {3005, 3005, 49, 110, true},  {3006, 3006, 52, 110, true},
    {3007, 3007, 48, 110, true},   {3008, 3008, 57, 110, true},  {3009, 3009, 52, 110, true},
    {5001, 5016, 48, 48, true},    {6001, 6036, 90, 219, true},  {7001, 7006, 40, 40, true},
};

// EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning void.
// An unreadable file is recorded as a failure and the caller still gets a picture.
Picture load(int id) {
    const PngFile f = readPng(spritePath(id));
    EXPECT_TRUE(f.ok) << id;
    return pictureFromPixels(f.width, f.height, f.pixels);
}

// Difference of two pixels as they show on screen: colour weighted by coverage, plus the coverage.
int diff(Rgba a, Rgba b) {
    // Integer arithmetic: a channel of 200 at alpha 128 shows as 100. At alpha 0 every colour
    // shows as 0, so two fully clear pixels count as equal whatever colour they hold.
    auto shown = [](int c, int alpha) { return c * alpha / 255; };
    // The sum runs from 0 for equal looks to 1020 for clear against opaque white.
    return std::abs(shown(a.r, a.a) - shown(b.r, b.a)) + std::abs(shown(a.g, a.a) - shown(b.g, b.a)) +
           std::abs(shown(a.b, a.a) - shown(b.b, b.a)) + std::abs(a.a - b.a);
}

}  // namespace

TEST(CommittedPictures, HaveTheGameSizesAndPngForm) {
    std::size_t count = 0;
    for (const Expected& e : expected)
        for (int id = e.first; id <= e.last; ++id) {
            const PngFile f = readPng(spritePath(id));
            // ASSERT ends the whole test at the first unreadable file, so the size checks never
            // run on an unread picture.
            ASSERT_TRUE(f.ok) << id;
            EXPECT_EQ(f.width, e.width) << id;
            EXPECT_EQ(f.height, e.height) << id;
            EXPECT_EQ(f.colourType, 6) << id;  // RGBA
            EXPECT_EQ(f.bitDepth, 8) << id;
            EXPECT_EQ(f.interlaced, e.interlaced) << id;
            ++count;
        }
    // A picture added to the catalogue but not to the table above, or the other way round, makes
    // these two counts differ.
    EXPECT_EQ(worldSprites().size(), count);
    const PngFile icon = readPng(std::string(QUARVEX_REPO_ROOT) + "/assets/icon.png");
    ASSERT_TRUE(icon.ok);
    EXPECT_EQ(icon.width, 800);
    EXPECT_EQ(icon.height, 735);
    EXPECT_EQ(icon.colourType, 6);
}

TEST(CommittedPictures, AreExactlyWhatTheGeneratorPaints) {
    for (const SpriteEntry& entry : worldSprites()) {
        const PngFile f = readPng(spritePath(entry.id));
        ASSERT_TRUE(f.ok) << entry.id;
        // Compares decoded pixels, so a file compressed differently still passes. EXPECT_TRUE
        // keeps the failure to the id and the command to run.
        EXPECT_TRUE(paintSprite(entry.id).pixels() == f.pixels) << "sprite " << entry.id << " is stale: run quarvex-art-world";
    }
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened comes back as
// an empty string, so callers must rule out empty text themselves.
std::string readWholeFile(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// Every menu size is painted from the art itself, so each must match a fresh painting, fill its
// square edge to edge across the middle and leave the corners clear.
TEST(DesktopIcons, AreThePaintedArtAtEverySizeAndAsSvg) {
    const std::string dir = std::string(QUARVEX_REPO_ROOT) + "/assets/icons/";
    for (int side : desktopIconSides) {
        const PngFile f = readPng(dir + desktopIconName(side));
        ASSERT_TRUE(f.ok) << side;
        EXPECT_EQ(f.width, side);
        EXPECT_EQ(f.height, side);
        EXPECT_EQ(f.colourType, 6) << side;
        const Picture painted = paintDesktopIcon(side);
        EXPECT_TRUE(painted.pixels() == f.pixels) << "the " << side << " px icon is stale: run quarvex-art-world";
        EXPECT_EQ(painted.at(0, 0).a, 0) << side;
        EXPECT_EQ(painted.at(side / 2, side / 2).a, 255) << side;
        // Integer division picks the point: a side of 48 would sample x 4, y 24, just inside the
        // left edge at mid-height.
        EXPECT_EQ(painted.at(side / 10, side / 2).a, 255) << side;
    }
    // The new SVG goes to the temporary folder, so the committed one is only read. TempDir ends
    // with a separator, hence the plain joining of the name.
    const std::string fresh = ::testing::TempDir() + "quarvex-icon.svg";
    ASSERT_TRUE(writeDesktopIconSvg(fresh));
    const std::string svg = readWholeFile(fresh);
    // Without this, two empty reads would compare equal on the next line and pass.
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_EQ(svg, readWholeFile(dir + "quarvex.svg")) << "assets/icons/quarvex.svg is stale: run quarvex-art-world";
    std::remove(fresh.c_str());
}

TEST(WindowFrame, GlassShowsTheClearColourAndTheBodyIsSolid) {
    for (int id = 128; id <= 137; ++id) {
        const Picture frame = load(id);
        // Turns screen coordinates into the frame picture's own by subtracting where the picture's
        // corner lies on the screen.
        auto alphaAtScreen = [&](int sx, int sy) { return frame.at(sx - frameOriginX, sy - frameOriginY).a; };
        // The middle of every floor cell is tinted glass.
        for (int c = 1; c <= 19; ++c)
            for (int r = 1; r <= 10; ++r) {
                // Cells are 50 pixels wide and high, column c starting at x 50c - 6 and row r at y
                // 50r + 49. Cell 1,1 is thus sampled at 69,124 and cell 19,10 at 969,574.
                const int a = alphaAtScreen(50 * c - 6 + 25, 50 * r + 49 + 25);
                EXPECT_GE(a, 60) << id << " cell " << c << "," << r;
                EXPECT_LE(a, 140) << id << " cell " << c << "," << r;
            }
        // x 519 is the middle of column 10 and y 349 the line where row 6 begins. The limit is
        // tighter than the 140 allowed in the cells.
        EXPECT_LE(alphaAtScreen(519, 349), 120) << id;  // the very middle is clearest
        // Toolbar band, side margins, gauge channel and bottom bar are solid.
        for (const auto& [sx, sy] : {std::pair{10, 50}, {500, 50}, {20, 300}, {1010, 300}, {1030, 300}, {100, 620}, {700, 670}})
            EXPECT_EQ(alphaAtScreen(sx, sy), 255) << id << " at " << sx << "," << sy;
    }
}

TEST(HudWordBars, CoverTheCzechWordsAndMatchTheFrameAroundTheirOwn) {
    for (int variant = 1; variant <= 5; ++variant) {
        const Picture czech = paintFrame(variant, FrameKind::CzechHud);
        const Picture empty = paintFrame(variant, FrameKind::EmptyHud);
        for (int language = 2; language <= 6; ++language) {
            // Five variants for each language in turn: language 2, variant 1 is 102, language 3,
            // variant 2 is 108, and language 6, variant 5 is 126.
            const int id = 102 + 5 * (language - 2) + (variant - 1);
            const Picture bar = load(id);
            const auto letters = hudLettering(bar.cr(), language);
            // Takes screen coordinates. A word with ink from x 100 and width 60 claims x 99 to
            // 164.
            auto inOwnWords = [&](double sx, double sy) {
                for (const Lettering& l : letters)  // the ink box, and the shadow below and right of it
                    if (sx >= l.ink.x - 1 && sx <= l.ink.x + l.ink.w + 4 && sy >= l.ink.y - 1 && sy <= l.ink.y + l.ink.h + 5)
                        return true;
                return false;
            };
            int uncovered = 0, mismatched = 0;
            for (int y = 0; y < barHeight; ++y)
                for (int x = 0; x < barWidth; ++x) {
                    // Bar pixel to screen, then screen to frame picture, so that the same spot is
                    // compared in all three pictures.
                    const int sx = x + barOriginX, sy = y + barOriginY;
                    const int fx = sx - frameOriginX, fy = sy - frameOriginY;
                    const Rgba b = bar.at(x, y);
                    // The two frames differ only where the Czech words were painted; there the bar
                    // has to be fully opaque to hide them.
                    if (czech.at(fx, fy) != empty.at(fx, fy) && b.a != 255) ++uncovered;
                    // Clear bar pixels let the frame itself show and cannot mismatch. Any other
                    // pixel outside the bar's own words must equal the frame without words, or the
                    // bar's outline would be seen.
                    if (b.a != 0 && !inOwnWords(sx, sy) && !(b == empty.at(fx, fy))) ++mismatched;
                }
            EXPECT_EQ(uncovered, 0) << "bar " << id << " lets Czech letters through";
            EXPECT_EQ(mismatched, 0) << "bar " << id << " differs from the frame around its words";
        }
    }
}

TEST(HudWords, FitBetweenTheirNeighboursInEveryLanguage) {
    // Serves only to supply a drawing context for the lettering; its pixels are never looked at.
    Picture scratch(8, 8);
    for (int language = 1; language <= 6; ++language) {
        const auto words = hudWords(language);
        const auto letters = hudLettering(scratch.cr(), language);
        // Words, lettering, slots and patches share one index, so their orders must agree.
        for (std::size_t i = 0; i < 3; ++i) {
            const Lettering& l = letters[i];
            EXPECT_TRUE(hasAllGlyphs(l.font, words[i])) << words[i];
            EXPECT_GE(l.ink.x, wordSlots[i].left) << words[i];
            // The 0.01 absorbs floating-point rounding when a word fills its slot exactly.
            EXPECT_LE(l.ink.x + l.ink.w, wordSlots[i].right + 0.01) << words[i];
            EXPECT_GE(l.ink.x, barPatches[i].left) << words[i];
            // The extra 4 pixels leave room for the shadow, the same reach to the right that the
            // bar test allows.
            EXPECT_LE(l.ink.x + l.ink.w + 4, barPatches[i].right) << words[i];
            // A word may be set smaller to fit its slot, but not below three quarters of the
            // normal size.
            EXPECT_GE(l.size, hudWordSize * 0.75) << words[i];
            EXPECT_NEAR(l.ink.y + l.ink.h / 2, hudWordCentreY, 4) << words[i];
        }
    }
}

TEST(Tiles, WallRepeatsWithoutAVisibleSeam) {
    const Picture wall = load(139);
    // Crossing from one wall tile into the next must change no more than crossing inside a tile.
    auto columnStep = [&](int x0, int x1) {
        int sum = 0;
        for (int y = 0; y < 50; ++y) sum += diff(wall.at(x0, y), wall.at(x1, y));
        return sum;
    };
    auto rowStep = [&](int y0, int y1) {
        int sum = 0;
        for (int x = 0; x < 50; ++x) sum += diff(wall.at(x, y0), wall.at(x, y1));
        return sum;
    };
    int insideColumns = 0, insideRows = 0;
    // Stops at the pair 48 and 49, keeping the largest step found within the tile as the limit for
    // the seam.
    for (int k = 0; k + 1 < 50; ++k) {
        insideColumns = std::max(insideColumns, columnStep(k, k + 1));
        insideRows = std::max(insideRows, rowStep(k, k + 1));
    }
    // In a row of tiles, column 49 touches column 0 of the next one, so this pair is the seam.
    EXPECT_LE(columnStep(49, 0), insideColumns);
    EXPECT_LE(rowStep(49, 0), insideRows);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(wall.at(x, y).a, 255) << x << "," << y;
}

TEST(Smoke, StandsOnTheCellRisesAndFadesOut) {
    struct Stats {
        // 219 is the picture height, one past the last row: a frame with nothing visible keeps it
        // and fails the rising check below.
        int top = 219, maxAlpha = 0;
        double centreX = 0, centreY = 0;
    };
    auto stats = [](int frame) {
        const Picture p = load(6000 + frame);
        Stats s;
        double mass = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const int a = p.at(x, y).a;
                // Alpha of 8 or less is too faint to count as the top edge, though it still weighs
                // in the centre.
                if (a > 8) s.top = std::min(s.top, y);
                s.maxAlpha = std::max(s.maxAlpha, a);
                mass += a;
                s.centreX += a * x;
                s.centreY += a * y;
            }
        // The centre is weighted by alpha: 100 at x 30 and 200 at x 36 give 34. A fully clear
        // frame skips the division and keeps 0.
        if (mass > 0) s.centreX /= mass, s.centreY /= mass;
        return s;
    };
    const Stats first = stats(1);
    // The character's cell is x 10..59, y 159..208 of the picture; the first puff hides it.
    EXPECT_GE(first.maxAlpha, 240);
    // The cell's middle is 34.5 across and 183.5 down, rounded here to 35 and 184.
    EXPECT_NEAR(first.centreX, 35, 6);
    EXPECT_NEAR(first.centreY, 184, 12);
    EXPECT_LE(first.top, 159);
    int previousTop = first.top;
    for (int frame = 2; frame <= 20; ++frame) {
        const int top = stats(frame).top;
        // y grows downward, so rising means the top may stay or get smaller from frame to frame,
        // never larger.
        EXPECT_LE(top, previousTop) << "frame " << frame;
        previousTop = top;
    }
    EXPECT_LE(previousTop, 60);
    EXPECT_LE(stats(36).maxAlpha, 20);
}

TEST(Characters, StandCentredInTheirCellAndMirrorWhenFacingLeft) {
    for (int base : {1001, 5001}) {
        // Each set of 16 holds four facings of four frames, the standing one first: 1001, 1005,
        // 1009 and 1013.
        for (int facing = 0; facing < 4; ++facing) {
            const Picture standing = load(base + 4 * facing);
            // Starting values lie outside the picture, so one without solid pixels leaves bottom
            // at -1 and fails.
            int left = 48, right = -1, bottom = -1;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x)
                    if (standing.at(x, y).a > 128) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        bottom = std::max(bottom, y);
                    }
            // Dividing by 2.0 keeps the half pixel: edges at 8 and 39 give 23.5.
            EXPECT_NEAR((left + right) / 2.0, 24, 2.5) << base + 4 * facing;
            EXPECT_GE(bottom, 44) << base + 4 * facing;  // feet near the bottom of the cell
            EXPECT_GE(left, 1) << base + 4 * facing;
            EXPECT_LE(right, 46) << base + 4 * facing;
        }
        for (int frame = 0; frame < 4; ++frame) {
            const Picture right = load(base + frame), left = load(base + 4 + frame);
            int worst = 0;  // a few edge pixels come out a little differently when mirrored
            // Column x is matched with 47 - x. The largest single difference is kept, not the sum,
            // so one badly wrong pixel is enough to fail.
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x) worst = std::max(worst, diff(right.at(x, y), left.at(47 - x, y)));
            EXPECT_LE(worst, 48) << "frames " << base + frame << " and " << base + 4 + frame;
        }
    }
}
