// smoke.cpp -- the 36 pictures of the dark blue puff that rises from the character's cell after a move by click.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw.h"
#include "sprites.h"

namespace art_world {

namespace {

// A small fixed-seed generator, so every run draws the same smoke.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    double next() {  // 0..1
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint64_t state_;
};

struct Puff {
    double born, dies;   // 0..1 of the animation
    double x0, y0;       // where it starts
    double x1, y1;       // where it would be at the end of its life
    double wobble;       // phase of its sideways sway
    double r0, r1;       // radius at birth and at the end
};

// The character's cell lies at x 10..60, y 159..209 of the picture; the smoke stands on it.
constexpr double cellCentreX = 35, cellCentreY = 184;

std::vector<Puff> puffs() {
    Random rnd(0x5A0C0FFEEull);
    std::vector<Puff> out;
    // The burst that hides the character at once: puffs thrown out sideways over the cell.
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * (0.05 + 0.9 * i / 5.0) + rnd.range(-0.15, 0.15);  // lower half, left to right
        const double reach = rnd.range(20, 26);
        out.push_back({0.0, rnd.range(0.35, 0.5), cellCentreX + std::cos(a) * 8, cellCentreY + 8 - std::sin(a) * 4,
                       cellCentreX + std::cos(a) * reach, cellCentreY + 10 - std::sin(a) * 8 - rnd.range(10, 22),
                       rnd.range(0, 6.28), rnd.range(12, 14), rnd.range(15, 18)});
    }
    out.push_back({0.0, 0.5, cellCentreX, cellCentreY - 6, cellCentreX + 3, cellCentreY - 50, 0, 22, 24});
    // The column rising out of it, one puff after another, each higher than the last.
    for (int i = 0; i < 7; ++i) {
        const double born = 0.03 + i * 0.075 + rnd.range(0, 0.02);
        const double top = 26 + i * 9 + rnd.range(-6, 6);
        const double side = i % 2 == 0 ? -1 : 1;
        out.push_back({born, 1.0, cellCentreX + side * rnd.range(2, 8), cellCentreY - 10,
                       cellCentreX + side * rnd.range(5, 13), top, rnd.range(0, 6.28), rnd.range(12, 15),
                       rnd.range(20, 26)});
    }
    return out;
}

}  // namespace

Picture paintSmoke(int frame) {
    Picture p(90, 219);
    cairo_t* cr = p.cr();
    const double t = (frame - 1) / 35.0;  // 0 at the first picture, 1 at the last
    struct Drawn {
        double x, y, r;
    };
    std::vector<Drawn> drawn;
    for (const Puff& puff : puffs()) {
        if (t < puff.born || t > puff.dies) continue;
        const double life = (t - puff.born) / (puff.dies - puff.born);
        const double ease = 1 - std::pow(1 - life, 2.2);  // fast at first, slowing as it rises
        const double x = puff.x0 + (puff.x1 - puff.x0) * ease + 2.5 * std::sin(puff.wobble + life * 6);
        const double y = puff.y0 + (puff.y1 - puff.y0) * ease;
        // Puffs swell as they rise and shrink away at the end of their life.
        const double r = (puff.r0 + (puff.r1 - puff.r0) * std::sqrt(life)) * (1 - 0.8 * std::pow(life, 4));
        if (r < 2) continue;
        const double cx = std::clamp(x, r + 4, 90 - r - 4), cy = std::clamp(y, r + 4, 219 - r - 4);
        drawn.push_back({cx, cy, r});
    }
    // Lower puffs first, so the ones above overlap them as a cloud seen from the front.
    std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.y > b.y; });
    // Dense while it hides the character, then thinning to nearly nothing.
    const double fade = std::clamp((t - 0.12) / 0.88, 0.0, 1.0);
    const double alpha = 0.04 + 0.96 * std::pow(1 - fade, 1.6);
    cairo_push_group(cr);
    // One plum outline around all the puffs together, then their faces with a dark rim where they overlap.
    setColour(cr, ink::plum);
    for (const Drawn& d : drawn) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, d.x, d.y, d.r + outlineWidth, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    for (const Drawn& d : drawn) {
        cairo_arc(cr, d.x, d.y, d.r, 0, 2 * M_PI);
        setVertical(cr, d.y - d.r, d.y + d.r, rgb(0x6378C4), rgb(0x26326E));
        cairo_fill(cr);
        cairo_arc(cr, d.x, d.y, d.r - 0.7, 0.05 * M_PI, 0.95 * M_PI);
        setColour(cr, withAlpha(rgb(0x1A2250), 0.7));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // Light on the upper left of the cloud: a glint on each of the top puffs.
    for (std::size_t i = drawn.size() > 3 ? drawn.size() - 3 : 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        cairo_arc(cr, d.x - d.r * 0.35, d.y - d.r * 0.4, d.r * 0.5, 1.0 * M_PI, 1.5 * M_PI);
        setColour(cr, withAlpha(rgb(0xB8C6F6), 0.55));
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    return p;
}

}  // namespace art_world
