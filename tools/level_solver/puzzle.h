// puzzle.h -- a level as the level tools see it: the padded cell grid, box sets and the text rows.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "levelformat/grid.h"

namespace level_solver {

constexpr int playColumns = levelColumns, playRows = levelRows;  // the play area
constexpr int boardWidth = playColumns + 2, boardHeight = playRows + 2;  // with the ring around it
constexpr int boardCells = boardWidth * boardHeight;                    // 252 cells, each fits a byte
constexpr int stepOffsets[4] = {+1, -1, -boardWidth, +boardWidth};    // right, left, up, down: the order of stepLetters

inline int cellAt(int column, int row) { return row * boardWidth + column; }  // column 1..19, row 1..10
inline int columnOf(int cell) { return cell % boardWidth; }
inline int rowOf(int cell) { return cell / boardWidth; }

// A set of cells, one bit per cell.
struct Cells {
    uint64_t w[4] = {0, 0, 0, 0};
    bool has(int c) const { return (w[c >> 6] >> (c & 63)) & 1u; }
    void add(int c) { w[c >> 6] |= uint64_t{1} << (c & 63); }
    void remove(int c) { w[c >> 6] &= ~(uint64_t{1} << (c & 63)); }
    int count() const { return std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]) + std::popcount(w[3]); }
    bool operator==(const Cells&) const = default;
    template <class F>
    void forEach(F f) const {
        for (int i = 0; i < 4; ++i)
            for (uint64_t b = w[i]; b; b &= b - 1) f(i * 64 + std::countr_zero(b));
    }
};

using Rows = std::array<std::string, playRows>;  // 10 rows of 19 grid characters (levelformat/grid.h)

// The static part of a level (walls, goals, the room) and its starting position.
struct Puzzle {
    std::array<uint8_t, boardCells> wall{};  // walls, the ring, and every cell the character can never reach
    std::array<uint8_t, boardCells> goal{};
    std::vector<int> goals;
    Cells boxes;
    int player = 0;
    int boxCount = 0;
    int goalCount = 0;
    int spare() const { return boxCount - goalCount; }  // boxes beyond the goals

    // Reads the grid characters; returns false when the level has no single character.
    bool read(const Rows& rows);
    bool solved(const Cells& b) const {
        for (int g : goals)
            if (!b.has(g)) return false;
        return true;
    }
};

// Cells reachable by the character from `from` without crossing walls or boxes; the smallest
// reachable cell is the position's canonical character cell.
struct Reach {
    Cells cells;
    int canonical = 0;
};
Reach reachFrom(const Puzzle& p, const Cells& boxes, int from);

// The same, for search loops: keeps the occupied cells of one position in a byte array that the
// caller changes cell by cell, and marks visited cells with a stamp instead of clearing them.
class Flood {
public:
    void load(const Puzzle& p, const Cells& boxes) {
        for (int c = 0; c < boardCells; ++c) occupied_[c] = p.wall[c] | static_cast<uint8_t>(boxes.has(c));
    }
    void set(int cell, bool occupied) { occupied_[cell] = occupied; }
    // Floods from `from`; returns the smallest reached cell.
    int fill(int from) {
        if (++stamp_ == 0) {
            mark_.fill(0);
            stamp_ = 1;
        }
        int top = 0, best = from;
        stack_[top++] = from;
        mark_[from] = stamp_;
        while (top) {
            const int c = stack_[--top];
            if (c < best) best = c;
            for (int d : stepOffsets) {
                const int n = c + d;
                if (!occupied_[n] && mark_[n] != stamp_) {
                    mark_[n] = stamp_;
                    stack_[top++] = n;
                }
            }
        }
        return best;
    }
    // Whether the last fill reached the cell.
    bool reached(int cell) const { return mark_[cell] == stamp_; }

private:
    std::array<uint8_t, boardCells> occupied_{};
    std::array<uint32_t, boardCells> mark_{};
    uint32_t stamp_ = 0;
    int stack_[boardCells];
};

// Shortest walk (as r/l/u/d keys) from one cell to another around the boxes; empty if none,
// and `ok` tells a zero-length walk from a missing one.
std::string walkPath(const Puzzle& p, const Cells& boxes, int from, int to, bool& ok);

}  // namespace level_solver
