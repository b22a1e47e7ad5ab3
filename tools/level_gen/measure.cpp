// measure.cpp -- the difficulty measure of a level and the inverse of the game's difficulty curves.
#include "measure.h"

#include <algorithm>
#include <cmath>

#include "levelformat/difficulty.h"
#include "solver.h"

namespace level_gen {

double combinedScore(const Measure& m) {
    // Box changes say most about how much planning a level takes; the length of the solution
    // counts with diminishing weight; traps make a level hard for a player who tries things out.
    return 1.5 * m.boxChanges + 5.0 * std::log2(std::max(1, m.pushes)) + 1.5 * m.boxes + 30.0 * m.trapRate;
}

double trapRateAlong(const Analysis& a, Cells boxes, int player, const std::vector<Push>& pushes) {
    // Along the solution, try every push the character could make instead.
    const Puzzle& p = a.puzzle();
    int tried = 0, lost = 0;
    const size_t step = std::max<size_t>(1, pushes.size() / 16);
    SolveOptions probe;
    probe.maxNodes = 1500;
    for (size_t i = 0; i < pushes.size(); ++i) {
        if (i % step == 0) {
            for (const Push& alt : legalPushes(p, boxes, player)) {
                Cells after = boxes;
                after.remove(alt.box);
                after.add(alt.box + stepOffsets[alt.dir]);
                ++tried;
                if (a.obviouslyDead(after) || solveFrom(a, after, alt.box, probe).outcome == Outcome::Unsolvable)
                    ++lost;
            }
        }
        const Push& push = pushes[i];
        boxes.remove(push.box);
        boxes.add(push.box + stepOffsets[push.dir]);
        player = push.box;
    }
    return tried ? static_cast<double>(lost) / tried : 0;
}

Measure measureLevel(const Rows& rows, const std::string& solution) {
    Measure m;
    Puzzle p;
    if (!p.read(rows)) return m;
    const Analysis a(p);
    m.boxes = p.boxCount;
    SolveOptions exact;
    exact.fewerBoxChanges = true;
    exact.maxNodes = 1'500'000;
    Solution s = solveFrom(a, p.boxes, p.player, exact);
    if (s.outcome != Outcome::Solved) {
        // Too big for the exact search: count the stored solution as it is.
        SolveOptions quick;
        s = solveFrom(a, p.boxes, p.player, quick);
        if (s.outcome != Outcome::Solved) s = replayed(p, solution);
    }
    m.pushes = static_cast<int>(s.pushes.size());
    m.boxChanges = s.boxChanges;
    m.trapRate = trapRateAlong(a, p.boxes, p.player, s.pushes);
    m.score = combinedScore(m);
    return m;
}

int32_t valueFor(int set, double difficulty) {
    int32_t lo = set == 1 ? classicLow : quarvexLow, hi = set == 1 ? classicHigh : quarvexHigh;
    // The curves rise over the whole range, so a bisection finds the first value that reaches it.
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (difficultyOf(set, mid) >= difficulty)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace level_gen
