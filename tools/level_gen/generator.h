// generator.h -- makes new levels: a room shape, goals, and a start found by pulling boxes off the goals.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "puzzle.h"

namespace level_gen {

// The generator works in the solver's terms: boards, puzzles and solutions.
using namespace level_solver;

enum class Style { Rooms, Blocks, TwoRooms, Tunnels, Tiles, Count };
const char* styleName(Style s);

struct GenParams {
    int set = 1;  // 1 classic: compact rooms; 2 Quarvex: larger, more open rooms
    int boxes = 4;
    Style style = Style::Rooms;
    int width = 10;  // the room's outer size before tidying, walls included
    int height = 7;
    bool clusterGoals = false;
    bool mirrored = false;       // the room is its own mirror image, left to right
    double depthShare = 1.0;     // 1 takes the deepest start found; less gives easier levels
    size_t pullNodes = 300'000;  // positions the backward search may store (twice, when it runs out)
    size_t solveNodes = 1'500'000;
    int climbSteps = 0;  // changes of the room tried to make the level deeper
    bool fewestChanges = false;  // the backward search keeps the way back with fewest box changes
    double changeWeight = 1.5;  // what a box change on the way back is worth in the climb, in pushes
    // What a trap rate of 1 (every push at hand would lose the level) is worth in the climb, in
    // pushes; 0 leaves traps out of it.
    double trapWeight = 0;
    // More than 0: the room is walled up, a cell at a time, to about this many floor cells and
    // then until the backward search sees all of its positions (at most `fillSteps` searches).
    // Many boxes need a tight room for their deepest start to be found.
    int floorTarget = 0;
    int fillSteps = 0;
    // More than `boxes`: the climb may also add a goal (and so a box), up to this many.
    int mostBoxes = 0;
    uint64_t seed = 1;
};

struct Candidate {
    Rows rows;
    std::string solution;
    int pushes = 0;
    int boxChanges = 0;
    int boxes = 0;
    size_t solverNodes = 0;
    bool serial = false;        // solvable by finishing one box after the other
    int width = 0, height = 0;  // the room's size, walls included
    int blobs = 0;              // wall cells with walls all around: thick, dull walls
    int squares = 0;            // 2 x 2 blocks of floor: a room rather than a corridor
    Style style = Style::Rooms;
    uint64_t seed = 0;
};

// One attempt; nothing when the attempt gave nothing worth keeping.
std::optional<Candidate> generateLevel(const GenParams& params);
// Climbs on from a finished level's room (its floor and goals; the boxes are placed anew), in a
// frame of params.width x params.height.
std::optional<Candidate> climbFrom(const Rows& level, const GenParams& params);

// Finishing steps shared with hand-given boards: floor the solution never uses becomes wall,
// walls are kept only next to floor, and the room is centred.
Rows tidyRows(const Rows& rows, const std::string& solution);
// True when some 4 x 3 or 3 x 4 block of the room holds no wall.
bool hasOpenArea(const Rows& rows);
// True when the level can be solved by bringing the boxes home one after the other, each in
// one go; `limit` bounds the work (false when reached).
bool solvableOneByOne(const Puzzle& p, size_t limit = 20000);
// The room's size (walls included) and its count of wall cells with walls all around.
void roomStats(const Rows& rows, int& width, int& height, int& blobs, int& squares);
// True when the game's dead-position warning would come up somewhere along the solution.
bool gameWouldWarn(const Rows& rows, const std::string& solution);
// A key that is the same for a room and its rotations and mirror images (walls and floor only).
std::string shapeKey(const Rows& rows);
// The share of the room's floor the two rooms have in common at their best overlay, 0..1.
double shapeLikeness(const Rows& a, const Rows& b);

}  // namespace level_gen
