// solver.h -- the push-based level solver: optimal in pushes, and optionally, among those, in box changes.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle.h"

namespace level_solver {

constexpr int noWay = 1000;  // lower bound of a position no sequence of pushes can solve
constexpr int maxSearchBoxes = 16;  // the matching's table size; more boxes are not searched

// Tables of one level that every search over it shares.
class Analysis {
public:
    explicit Analysis(const Puzzle& p);
    const Puzzle& puzzle() const { return p_; }
    // Pushes that bring a box from `cell` onto goal number `g`, other boxes lifted away.
    int distance(int g, int cell) const { return dist_[g][cell]; }
    // A box on this cell can still reach some goal.
    bool live(int cell) const { return live_[cell]; }
    // Minimum-cost matching of goals to boxes; noWay or more when some goal can get no box.
    int lowerBound(const Cells& boxes) const;
    // The box just pushed onto `moved` can never move again and blocks a solution.
    bool frozenDeadlock(const Cells& boxes, int moved) const;
    // Quick tests only (dead squares, frozen boxes, the matching): no search.
    bool obviouslyDead(const Cells& boxes) const;

private:
    bool frozen(const Cells& boxes, int cell, Cells walls, bool& offGoal) const;
    const Puzzle& p_;
    std::vector<std::array<uint16_t, boardCells>> dist_;
    std::array<uint8_t, boardCells> live_{};
};

struct Push {
    uint8_t box;  // the box's cell before the push
    uint8_t dir;  // index into stepOffsets
};

struct SolveOptions {
    size_t maxNodes = 3'000'000;
    // Among push-optimal solutions find one with the fewest box changes (slower: the last pushed
    // box becomes part of the position). Without it box changes only break ties.
    bool fewerBoxChanges = false;
    // When set, the search keeps the number of positions it has stored here as it goes, for a
    // progress display running in another thread.
    std::atomic<size_t>* progress = nullptr;
};

enum class Outcome { Solved, Unsolvable, GaveUp };

struct Solution {
    Outcome outcome = Outcome::GaveUp;
    std::vector<Push> pushes;
    std::string moves;   // walk keys lower case, push keys upper case
    int boxChanges = 0;  // how often the pushed box differs from the one pushed before
    size_t nodes = 0;    // positions stored by the search
};

// A level with more than maxSearchBoxes boxes is not searched: GaveUp with no positions.
Solution solve(const Puzzle& p, const SolveOptions& options = {});
// The same from another position of the same level.
Solution solveFrom(const Analysis& a, const Cells& boxes, int player, const SolveOptions& options);

// The pushes the character can make from a position.
std::vector<Push> legalPushes(const Puzzle& p, const Cells& boxes, int player);

// Plays key presses by the movement rules; returns false on a refused key. `boxes` and `player`
// are updated as far as the keys went.
bool play(const Puzzle& p, const std::string& keys, Cells& boxes, int& player);

int countBoxChanges(const std::vector<Push>& pushes);
// The pushes made by a list of key presses played from the level's start.
std::vector<Push> pushesOf(const Puzzle& p, const std::string& keys);
// The other way: key presses that make these pushes from a position, with the walks between them;
// empty when the character cannot walk to a push.
std::string keysOf(const Puzzle& p, Cells boxes, int player, const std::vector<Push>& pushes);
// The same solution found by a search, or replayed from key presses.
Solution replayed(const Puzzle& p, const std::string& keys);

}  // namespace level_solver
