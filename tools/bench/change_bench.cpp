// change_bench.cpp -- the change finder's time per frame, as medians, over the lists that cost it
// most: calls far apart that all differ (with and without the table of runs), the board with the
// keeper moved, the editor's pulsing grid.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/sdl/change_finder.h"
#include "platform/sdl/texture_store.h"

namespace bench {
namespace {

using sdlplatform::DrawCall;
using sdlplatform::Image;

Image pictures[4];

struct Case {
    const char* name;
    std::vector<DrawCall> before, now;
};

// Small calls laid out in rows, each moved by (moveX, moveY) in the frame after.
Case apart(const char* name, int count, int perRow, int dx, int dy, int moveX, int moveY) {
    Case c{name, {}, {}};
    for (int i = 0; i < count; ++i) {
        const int x = (i % perRow) * dx, y = (i / perRow) * dy;
        c.before.push_back({&pictures[0], x, y, 6, 6, 255});
        c.now.push_back({&pictures[0], x + moveX, y + moveY, 6, 6, 255});
    }
    return c;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    out.push_back(apart("3000 calls apart, all moved (lists too long for the table)", 3000, 60, 17, 13, 1, 0));
    out.push_back(apart("400 calls apart, all moved (the table)", 400, 40, 25, 60, 0, 10));
    out.push_back(apart("120 calls apart, all moved (pairs merged down to 32)", 120, 12, 80, 60, 2, 0));
    {
        Case c{"the keeper moved among the board's 190 tiles", {}, {}};
        for (int i = 0; i < 190; ++i) c.before.push_back({&pictures[1], 40 + (i % 19) * 40, 60 + (i / 19) * 40, 40, 40, 255});
        c.now = c.before;
        c.before.insert(c.before.begin() + 51, {&pictures[2], 520, 140, 40, 40, 255});
        c.now.insert(c.now.begin() + 52, {&pictures[2], 560, 140, 40, 40, 255});
        out.push_back(c);
    }
    {
        Case c{"the editor's grid, 31 crossing lines changed", {}, {}};
        for (int i = 0; i < 20; ++i) {
            c.before.push_back({&pictures[3], 40 + i * 40, 60, 2, 400, 100});
            c.now.push_back({&pictures[3], 40 + i * 40, 60, 2, 400, 120});
        }
        for (int i = 0; i < 11; ++i) {
            c.before.push_back({&pictures[3], 40, 60 + i * 40, 762, 2, 100});
            c.now.push_back({&pictures[3], 40, 60 + i * 40, 762, 2, 120});
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace
}  // namespace bench

int main() {
    std::printf("change finder (median of 15):\n");
    sdlplatform::ChangeFinder finder;
    for (const bench::Case& c : bench::cases()) {
        std::vector<double> ms;
        size_t areas = 0;
        for (int r = 0; r < 15; ++r) {
            const auto t0 = std::chrono::steady_clock::now();
            areas = finder.changedAreas(c.before, c.now).size();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  %-60s %8.3f ms, %zu areas\n", c.name, ms[ms.size() / 2], areas);
    }
}
