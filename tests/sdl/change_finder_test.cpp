// change_finder_test.cpp -- where a frame differs from the last: a call that only moved in the list,
// the editor's crossing grid lines, the limits on the number of areas, and the lists too long to
// match call by call.
#include "platform/sdl/change_finder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/texture_store.h"

namespace sdlplatform {
namespace {

Image tile, keeper, line;

// The board's 19 x 10 tiles, 40 pixels a side, from (40, 60).
std::vector<DrawCall> board() {
    std::vector<DrawCall> calls;
    for (int i = 0; i < 190; ++i) calls.push_back({&tile, 40 + (i % 19) * 40, 60 + (i / 19) * 40, 40, 40, 255});
    return calls;
}

bool covers(const std::vector<Area>& areas, const DrawCall& c) {
    for (const Area& a : areas)
        if (a.x <= c.x && a.y <= c.y && c.x + c.width <= a.x + a.w && c.y + c.height <= a.y + a.h) return true;
    return false;
}

long pixelsOf(const std::vector<Area>& areas) {
    long pixels = 0;
    for (const Area& a : areas) pixels += long(a.w) * a.h;
    return pixels;
}

TEST(ChangeFinder, ACallThatMovesInTheListDiffersByItself) {
    // The keeper is drawn after the tile it stands on: one step right, it comes one tile later.
    std::vector<DrawCall> before = board(), now = board();
    before.insert(before.begin() + 51, {&keeper, 40 + 12 * 40, 60 + 2 * 40, 40, 40, 255});
    now.insert(now.begin() + 52, {&keeper, 40 + 13 * 40, 60 + 2 * 40, 40, 40, 255});
    ChangeFinder finder;
    const std::vector<Area>& areas = finder.changedAreas(before, now);
    // Its two places, side by side: one area, and not one tile more.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], (Area{40 + 12 * 40, 60 + 2 * 40, 80, 40}));
    // The same lists again, and lists alike: nothing left of the last result.
    EXPECT_EQ(finder.changedAreas(before, before).size(), 0u);
    EXPECT_EQ(finder.changedAreas(now, now).size(), 0u);
}

TEST(ChangeFinder, TheEditorsCrossingGridLinesStayApart) {
    // The pulsing grid: every line's opacity changes. The rectangle around a row and a column
    // would be the whole grid; each line stays an area of its own.
    std::vector<DrawCall> before = board(), now = board();
    for (int i = 0; i < 20; ++i) {
        before.push_back({&line, 40 + i * 40, 60, 2, 400, 100});
        now.push_back({&line, 40 + i * 40, 60, 2, 400, 120});
    }
    for (int i = 0; i < 11; ++i) {
        before.push_back({&line, 40, 60 + i * 40, 762, 2, 100});
        now.push_back({&line, 40, 60 + i * 40, 762, 2, 120});
    }
    ChangeFinder finder;
    const std::vector<Area>& areas = finder.changedAreas(before, now);
    EXPECT_EQ(areas.size(), 31u);
    EXPECT_EQ(pixelsOf(areas), 20 * 2 * 400 + 11 * 762 * 2);
    for (size_t i = 190; i < now.size(); ++i) EXPECT_TRUE(covers(areas, now[i])) << "line " << i - 190;
}

TEST(ChangeFinder, TheNumberOfAreasIsLimited) {
    struct Case {
        int calls;        // small calls far apart, each moved down by 3 pixels
        size_t expected;  // the areas found
    };
    const Case cases[] = {
        {10, 10},          // few: each its own
        {40, mostAreas},   // more than mostAreas: the cheapest pairs merged down to it
        {200, 1},          // beyond farApart while adding: one rectangle around them all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        std::vector<DrawCall> before, now;
        for (int i = 0; i < c.calls; ++i) {
            const int x = (i % 20) * 50, y = (i / 20) * 60;
            before.push_back({&tile, x, y, 6, 6, 255});
            now.push_back({&tile, x, y + 3, 6, 6, 255});
        }
        ChangeFinder finder;
        const std::vector<Area>& areas = finder.changedAreas(before, now);
        ASSERT_EQ(areas.size(), c.expected);
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_TRUE(covers(areas, before[i])) << i;
            EXPECT_TRUE(covers(areas, now[i])) << i;
        }
        if (c.expected == 1) {
            EXPECT_EQ(areas[0], (Area{0, 0, 19 * 50 + 6, ((c.calls - 1) / 20) * 60 + 9}));
        }
    }
}

TEST(ChangeFinder, AreasLieWithinTheScreen) {
    const std::vector<DrawCall> before = {{&tile, -20, 600, 40, 100, 255}, {&tile, 2000, 10, 40, 40, 255}};
    const std::vector<DrawCall> now = {{&tile, -20, 600, 40, 100, 128}, {&tile, 2000, 10, 40, 40, 128}};
    ChangeFinder finder;
    const std::vector<Area>& areas = finder.changedAreas(before, now);
    ASSERT_EQ(areas.size(), 1u);  // the call beyond the screen changes nothing on it
    EXPECT_EQ(areas[0], (Area{0, 600, 20, 77}));
}

TEST(ChangeFinder, ListsTooLongToMatchCallByCall) {
    // 600 calls between the ends alike: too many pairs for the table of runs.
    std::vector<DrawCall> before;
    for (int i = 0; i < 600; ++i) before.push_back({&tile, (i % 25) * 40, (i / 25) * 28, 40, 28, 255});
    ChangeFinder finder;
    {
        // As many calls in both: only the pairs that differ.
        std::vector<DrawCall> now = before;
        for (size_t i : {0, 300, 599}) now[i].opacity = 10;
        const std::vector<Area>& areas = finder.changedAreas(before, now);
        ASSERT_EQ(areas.size(), 3u);
        for (size_t i : {0, 300, 599}) EXPECT_TRUE(covers(areas, now[i])) << i;
        EXPECT_EQ(pixelsOf(areas), 3 * 40 * 28);
    }
    {
        // One call more, in the middle: every call between the ends alike, which here is all of
        // them from the first to the last that differ.
        std::vector<DrawCall> now = before;
        now[0].opacity = 10;
        now[599].opacity = 10;
        now.insert(now.begin() + 300, {&keeper, 500, 300, 40, 40, 255});
        const std::vector<Area>& areas = finder.changedAreas(before, now);
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0], (Area{0, 0, 1000, 24 * 28}));
    }
}

}  // namespace
}  // namespace sdlplatform
