// level_source.h -- reads the readable level sources (levels/*.txt) into level records.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct LevelSource {
    int number = 0;            // 1..100 within its set
    int32_t value = 0;         // the stored levelValue
    std::string solution;      // the letters of levelformat/grid.h
    int8_t cells[10][19] = {}; // [row - 1][column - 1], CellCode values
};

// A level is "level N", "value V" and "solution S" lines, then its 10 rows of 19 grid characters
// (levelformat/grid.h). Returns the levels in file order; on a malformed file fills error.
std::vector<LevelSource> parseLevelSources(std::istream& in, std::string& error);
