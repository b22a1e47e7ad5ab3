// contact_sheet.cpp -- one overview picture of every sprite built into the game, each labelled
// with its id (written with the game's own digit pictures), in id order.
//
//   contact_sheet OUT.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/embedded.h"
#include "platform/common/png_decode.h"

namespace contact_sheet {
namespace {

// Across, a cell is a margin of 10, the 112 of pictureBox and 10 again; down, it is 2, 112, one
// free row, 16 of label and one last row. The offsets 10 and 2 are written out in main, so these
// sizes must change together with them.
constexpr int cellWidth = 132;
constexpr int cellHeight = 132;
constexpr int pictureBox = 112;  // largest side of a picture inside its cell
constexpr int labelHeight = 16;
constexpr int columns = 16;

struct Canvas {
    int width, height;
    std::vector<uint8_t> rgba;
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}

    // Clips the rectangle to the canvas and makes its pixels opaque, which draw relies on: it
    // blends the colours but leaves the canvas alpha as it is.
    void fill(int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
            }
    }

    // Draws a picture scaled to w x h (box filter when shrinking), blended through its alpha.
    void draw(const Picture& pic, int x0, int y0, int w, int h) {
        if (w <= 0 || h <= 0) return;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The source columns averaged into target column x. Shrinking 224 to 112, column 5
                // takes columns 10 and 11; when enlarging, the max keeps the range at one pixel
                // instead of none.
                const int sx0 = x * pic.width / w, sx1 = std::max(sx0 + 1, (x + 1) * pic.width / w);
                const int sy0 = y * pic.height / h, sy1 = std::max(sy0 + 1, (y + 1) * pic.height / h);
                double sum[4] = {0, 0, 0, 0};
                int n = 0;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx, ++n) {
                        const uint8_t* s = &pic.rgba[(static_cast<size_t>(sy) * pic.width + sx) * 4];
                        const double a = s[3] / 255.0;
                        // Colour is weighted by alpha, so the hidden colour of transparent pixels
                        // does not bleed into the edges.
                        for (int k = 0; k < 3; ++k) sum[k] += s[k] * a;
                        sum[3] += a;
                    }
                const int dx = x0 + x, dy = y0 + y;
                if (dx < 0 || dy < 0 || dx >= width || dy >= height || n == 0) continue;
                uint8_t* d = &rgba[(static_cast<size_t>(dy) * width + dx) * 4];
                const double a = sum[3] / n;
                // The averaged colour already carries its alpha, so only the background is scaled.
                // One opaque pixel of 200 and one clear pixel over 120 give 100 + 120 * 0.5 = 160.
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<uint8_t>(std::lround(sum[k] / n + d[k] * (1 - a)));
            }
        }
    }
};

// Every id that the game loads, and the program's icon last (id 0).
std::vector<int> spriteIds() {
    std::vector<int> ids;
    for (int id = 101; id <= 7006; ++id)
        if (!embeddedSprite(id).empty()) ids.push_back(id);
    return ids;
}

}  // namespace
}  // namespace contact_sheet

using namespace contact_sheet;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvex-contact-sheet OUT.png\n");
        return 2;
    }
    Picture digits[10];
    for (int d = 0; d < 10; ++d) {
        const auto png = embeddedSprite(3000 + d);
        decodePng(png.data(), png.size(), digits[d]);
    }
    std::vector<int> ids = spriteIds();
    // Id 0 cannot clash with a sprite, as the ids found start at 101; the loop below takes it as
    // the sign to fetch the icon.
    ids.push_back(0);
    // Rounds up, so that a last row only partly filled still counts: 33 pictures need 3 rows.
    const int rows = static_cast<int>((ids.size() + columns - 1) / columns);
    Canvas sheet(columns * cellWidth, rows * cellHeight);
    sheet.fill(0, 0, sheet.width, sheet.height, 96, 96, 104);
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const int x0 = static_cast<int>(i % columns) * cellWidth, y0 = static_cast<int>(i / columns) * cellHeight;
        // A light checkerboard behind each picture shows its transparent parts.
        for (int y = 0; y < pictureBox; y += 8)
            for (int x = 0; x < pictureBox; x += 8) {
                const uint8_t v = ((x + y) / 8) % 2 ? 140 : 120;
                sheet.fill(x0 + 10 + x, y0 + 2 + y, 8, 8, v, v, v);
            }
        const auto png = id == 0 ? embeddedIcon() : embeddedSprite(id);
        Picture pic;
        // A picture that cannot be decoded keeps its place in the grid, with the checkerboard but
        // no label.
        if (!decodePng(png.data(), png.size(), pic)) continue;
        // Pictures are shrunk to fit but never enlarged: 448 x 112 gets 0.25 and becomes 112 x 28.
        // The max below keeps a very thin side from rounding to 0, which draw would skip.
        const double scale = std::min(1.0, static_cast<double>(pictureBox) / std::max(pic.width, pic.height));
        const int w = std::max(1, static_cast<int>(std::lround(pic.width * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(pic.height * scale)));
        sheet.draw(pic, x0 + 10 + (pictureBox - w) / 2, y0 + 2 + (pictureBox - h) / 2, w, h);
        // The id under the picture, in the game's own digits.
        const std::string label = std::to_string(id);
        int x = x0 + 10;
        for (char c : label) {
            const Picture& digit = digits[c - '0'];
            const int dw = digit.height ? digit.width * labelHeight / digit.height : 0;
            sheet.draw(digit, x, y0 + cellHeight - labelHeight - 1, dw, labelHeight);
            // Neighbouring digits overlap by one column.
            x += dw - 1;
        }
    }
    if (!writePngFile(argv[1], sheet.width, sheet.height, sheet.rgba.data())) {
        std::fprintf(stderr, "quarvex-contact-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
