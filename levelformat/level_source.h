// level_source.h -- the readable level sources (levels/*.txt): read into level records, and written.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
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
// Writes one level as parseLevelSources reads it, after a blank line: its notes as "; " comment
// lines above it, then its number, value and solution, then its rows of grid characters.
void writeLevelSource(std::ostream& out, std::span<const std::string> notes, int number, int32_t value,
                      const std::string& solution, std::span<const std::string> rows);
