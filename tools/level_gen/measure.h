// measure.h -- how hard a level is, and the stored levelValue that shows that difficulty in each set.
#pragma once

#include <cstdint>
#include <string>

#include "levelformat/difficulty.h"  // difficultyOf, the game's curve of each set
#include "puzzle.h"
#include "solver.h"

namespace level_gen {

// The generator works in the solver's terms: boards, puzzles and solutions.
using namespace level_solver;

struct Measure {
    int pushes = 0;
    int boxChanges = 0;
    int boxes = 0;
    double trapRate = 0;  // share of the pushes open along the solution that leave a lost position
    double score = 0;     // the combined measure; higher is harder
};

// Solves the level (fewest pushes, then fewest box changes) and looks for traps along the way.
Measure measureLevel(const Rows& rows, const std::string& solution);
double combinedScore(const Measure& m);
// The trap rate along a solution from a position: at up to 16 positions spread along it, the
// share of the pushes the character could make there that leave a position proved lost.
double trapRateAlong(const Analysis& a, Cells boxes, int player, const std::vector<Push>& pushes);

// The smallest value in the set's range whose difficulty reaches `difficulty`.
int32_t valueFor(int set, double difficulty);
constexpr int32_t classicLow = 40000, classicHigh = 133400;
constexpr int32_t quarvexLow = 27043, quarvexHigh = 144084;

}  // namespace level_gen
