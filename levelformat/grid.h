// grid.h -- the board of a level and its cells, the characters that write them (level sources and the notation) and the letters of a solution.
#pragma once

#include <array>
#include <cstdint>

// The board a level is drawn on: 19 columns by 10 rows. The game keeps a ring of floor around it.
constexpr int levelColumns = 19, levelRows = 10;
// The cells of a level: the lines of a Quarvex level file, the bytes of a stored level.
constexpr int levelCellCount = levelColumns * levelRows;
using BoardCells = std::array<std::array<int8_t, levelColumns>, levelRows>;  // [row - 1][column - 1]

// What a cell of a board holds. A goal under the character or a box is part of the code. The
// codes are the bytes of the level store and the numbers of a Quarvex level file.
enum CellCode : int8_t {
    Empty = 0,         // floor, and everything outside the walls
    Wall = 1,
    Box = 2,           // a box on plain floor
    Goal = 3,          // an uncovered goal square
    BoxOnGoal = 4,
    Player = 5,        // the character on plain floor
    PlayerOnGoal = 6,  // the character on a goal
};
constexpr int cellCodeCount = 7;

// The grid character of each code, in code order: '-' floor, '#' wall, '$' box, '.' goal,
// '*' box on a goal, '@' the character, '+' the character on a goal.
constexpr char gridCharacters[cellCodeCount + 1] = "-#$.*@+";

// The grid character of a code; '?' for a code that is none of them.
constexpr char gridCharacter(int code) { return code >= 0 && code < cellCodeCount ? gridCharacters[code] : '?'; }

// The code a grid character writes; -1 for any other character.
constexpr int cellCodeOfCharacter(char c) {
    for (int code = 0; code < cellCodeCount; ++code)
        if (gridCharacters[code] == c) return code;
    return -1;
}

constexpr bool holdsBox(int code) { return code == Box || code == BoxOnGoal; }
constexpr bool holdsGoal(int code) { return code == Goal || code == BoxOnGoal || code == PlayerOnGoal; }
constexpr bool holdsPlayer(int code) { return code == Player || code == PlayerOnGoal; }

// A solution is a line of letters, one per step: r, l, u, d walk right, left, up and down, and
// their capitals push a box that way. Directions are numbered in this order.
constexpr char stepLetters[4] = {'r', 'l', 'u', 'd'};
constexpr char pushLetter(int direction) { return static_cast<char>(stepLetters[direction] - 'a' + 'A'); }
// The direction (0..3) a letter steps in, of either case; -1 for any other character.
constexpr int directionOfLetter(char c) {
    for (int direction = 0; direction < 4; ++direction)
        if (c == stepLetters[direction] || c == pushLetter(direction)) return direction;
    return -1;
}
