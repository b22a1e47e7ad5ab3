// puzzle.h -- a level as the level tools see it: the padded cell grid, box sets and the text rows.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace lg {

constexpr int kCols = 19, kRows = 10;            // the play area
constexpr int kW = kCols + 2, kH = kRows + 2;    // with the ring around it
constexpr int kN = kW * kH;                      // 252 cells, each fits a byte
constexpr int kDir[4] = {+1, -1, -kW, +kW};      // right, left, up, down
constexpr char kDirKey[4] = {'r', 'l', 'u', 'd'};

inline int cellAt(int column, int row) { return row * kW + column; }  // column 1..19, row 1..10
inline int columnOf(int cell) { return cell % kW; }
inline int rowOf(int cell) { return cell / kW; }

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

using Rows = std::array<std::string, kRows>;  // 10 rows of 19 grid characters

// The static part of a level (walls, goals, the room) and its starting position.
struct Puzzle {
    std::array<uint8_t, kN> wall{};  // walls, the ring, and every cell the character can never reach
    std::array<uint8_t, kN> goal{};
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

// Shortest walk (as r/l/u/d keys) from one cell to another around the boxes; empty if none,
// and `ok` tells a zero-length walk from a missing one.
std::string walkPath(const Puzzle& p, const Cells& boxes, int from, int to, bool& ok);

}  // namespace lg
