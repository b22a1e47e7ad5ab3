// change_finder.cpp -- the areas where a frame differs from the last: the calls alike at both ends
// passed over, the longest run alike in both lists in the same order found between them, and the
// rectangles of the rest merged where a rectangle around two costs little more than the two.
#include "platform/sdl/change_finder.h"

#include <algorithm>

#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

// What one more area costs against a larger one, in pixels: a pass over the frame's calls.
constexpr long areaCost = 64 * 64;
// The table of runs is worked out for at most this many pairs of calls.
constexpr size_t mostTableCells = size_t{1} << 18;

bool isEmpty(const Area& r) { return r.w <= 0 || r.h <= 0; }

long pixelsOf(const Area& r) { return static_cast<long>(r.w) * r.h; }

Area around(const Area& a, const Area& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

bool overlap(const Area& a, const Area& b) {
    if (isEmpty(a) || isEmpty(b)) return false;
    return std::max(a.x, b.x) < std::min(a.x + a.w, b.x + b.w) && std::max(a.y, b.y) < std::min(a.y + a.h, b.y + b.h);
}

// The part of the rectangle within the screen; empty where none is.
Area withinScreen(const Area& r) {
    if (isEmpty(r)) return {};
    const int x = std::max(r.x, 0), y = std::max(r.y, 0);
    const Area in{x, y, std::min(r.x + r.w, platform::screenWidth) - x, std::min(r.y + r.h, platform::screenHeight) - y};
    return isEmpty(in) ? Area{} : in;
}

// What drawing the rectangle around two areas costs beyond drawing the two.
long mergeCost(const Area& a, const Area& b) { return pixelsOf(around(a, b)) - pixelsOf(a) - pixelsOf(b); }

// Beyond mostAreas, the two whose rectangle around both adds the fewest pixels become that
// rectangle, until no more are left than that.
void fewerAreas(std::vector<Area>& areas) {
    while (areas.size() > mostAreas) {
        size_t bestI = 0, bestJ = 1;
        long bestCost = -1;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const long cost = mergeCost(areas[i], areas[j]);
                if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        const Area both = around(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<long>(bestJ));
        areas.erase(areas.begin() + static_cast<long>(bestI));
        areas.push_back(both);
    }
}

}  // namespace

// The part of the call within the screen added to the areas, merged with any it touches where the
// rectangle around both costs little more than the two (cells side by side, not the crossing lines
// of a grid, whose rectangle would be the whole grid). Past farApart areas, one around them all.
void ChangeFinder::add(const DrawCall& call) {
    Area rect = withinScreen({call.x, call.y, call.width, call.height});
    if (isEmpty(rect)) return;
    if (aroundAll) {
        areas.front() = around(areas.front(), rect);
        return;
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            const Area grown{areas[i].x - 1, areas[i].y - 1, areas[i].w + 2, areas[i].h + 2};
            if (!overlap(grown, rect) || mergeCost(areas[i], rect) > areaCost) continue;
            rect = around(areas[i], rect);
            areas.erase(areas.begin() + static_cast<long>(i));
            merged = true;
            break;
        }
    }
    areas.push_back(rect);
    if (areas.size() > farApart) {
        Area all = areas.front();
        for (const Area& a : areas) all = around(all, a);
        areas.assign(1, all);
        aroundAll = true;
    }
}

// The longest run of calls alike in both lists in the same order: alikeA and alikeB mark the calls
// in it. False where the lists are too long for the table.
bool ChangeFinder::matchCalls(std::span<const DrawCall> a, std::span<const DrawCall> b) {
    const size_t n = a.size(), m = b.size();
    if ((n + 1) * (m + 1) > mostTableCells) return false;
    // runTable[i][j]: the longest run in a's calls from i on and b's from j on.
    runTable.assign((n + 1) * (m + 1), 0);
    const auto at = [&](size_t i, size_t j) -> uint16_t& { return runTable[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            at(i, j) = a[i] == b[j] ? static_cast<uint16_t>(at(i + 1, j + 1) + 1) : std::max(at(i + 1, j), at(i, j + 1));
    alikeA.assign(n, 0);
    alikeB.assign(m, 0);
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (a[i] == b[j]) {
            alikeA[i++] = 1;
            alikeB[j++] = 1;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return true;
}

const std::vector<Area>& ChangeFinder::changedAreas(std::span<const DrawCall> before, std::span<const DrawCall> now) {
    areas.clear();
    aroundAll = false;
    const size_t shorter = std::min(before.size(), now.size());
    const size_t start = static_cast<size_t>(
        std::mismatch(before.begin(), before.begin() + static_cast<long>(shorter), now.begin()).first - before.begin());
    size_t endA = before.size(), endB = now.size();
    while (endA > start && endB > start && before[endA - 1] == now[endB - 1]) --endA, --endB;
    const std::span<const DrawCall> a = before.subspan(start, endA - start), b = now.subspan(start, endB - start);
    if (matchCalls(a, b)) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!alikeA[i]) add(a[i]);
        for (size_t i = 0; i < b.size(); ++i)
            if (!alikeB[i]) add(b[i]);
    } else {
        const bool paired = a.size() == b.size();
        for (size_t i = 0; i < a.size(); ++i)
            if (!paired || !(a[i] == b[i])) add(a[i]);
        for (size_t i = 0; i < b.size(); ++i)
            if (!paired || !(a[i] == b[i])) add(b[i]);
    }
    fewerAreas(areas);
    return areas;
}

}  // namespace sdlplatform
