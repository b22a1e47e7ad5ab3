// soak_test.cpp -- the soak's random draws come in one order in every build, so a seed replays.
#include <gtest/gtest.h>

#include <random>

#include "tools/soak/soak_dice.h"

namespace {

// The soak's points, drawn from the same engine by hand: x first, then y. Built with gcc, a
// point drawn as setPointer(roll(), roll()) takes the two draws the other way round.
TEST(SoakDice, PointsDrawXBeforeY) {
    const struct {
        int left, top, width, height;
    } rectangles[] = {{-3, -3, 7, 7}, {36, 94, 957, 506}, {0, 0, 1037, 677}};
    for (uint64_t seed : {1u, 7u, 11u, 2024u}) {
        soak::SoakDice dice(seed);
        std::mt19937_64 engine(seed);
        for (int round = 0; round < 20; ++round)
            for (const auto& r : rectangles) {
                const soak::SoakPoint p = dice.pointIn(r.left, r.top, r.width, r.height);
                const int x = r.left + static_cast<int>(engine() % static_cast<uint64_t>(r.width));
                const int y = r.top + static_cast<int>(engine() % static_cast<uint64_t>(r.height));
                ASSERT_EQ(p.x, x) << "seed " << seed << " round " << round;
                ASSERT_EQ(p.y, y) << "seed " << seed << " round " << round;
            }
    }
}

}  // namespace
