// level_source.h -- reads the readable level sources (levels/*.txt) into level records.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct LevelSource {
    int number = 0;            // 1..100 within its set
    int32_t value = 0;         // the stored levelValue
    std::string solution;      // key presses r/l/u/d; upper case marks a push
    int8_t cells[10][19] = {}; // [row - 1][column - 1], CellCode values
};

// Grid characters: '-' empty, '#' wall, '$' box, '.' goal, '*' box on goal, '@' player,
// '+' player on goal. Returns the levels in file order; on a malformed file fills error.
std::vector<LevelSource> parseLevelSources(std::istream& in, std::string& error);
// The grid character of a cell code, and back (-1 for an unknown character).
char cellCharacter(int8_t code);
int cellCodeOf(char c);
