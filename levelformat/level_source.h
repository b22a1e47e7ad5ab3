// level_source.h -- the readable level sources (levels/*.txt): read into level records, and written.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levelformat/grid.h"

struct LevelSource {
    int number = 0;                  // 1..100 within its set
    int32_t value = 0;               // the stored levelValue
    std::string solution;            // the letters of levelformat/grid.h
    BoardCells cells{};              // CellCode values
    std::vector<std::string> notes;  // the "; " comment lines right above its "level" line
};

// A level is its notes, then "level N", "value V" and "solution S" lines, then its 10 rows of
// 19 grid characters (levelformat/grid.h). Returns the levels in file order; on a malformed file
// fills error.
std::vector<LevelSource> parseLevelSources(std::istream& in, std::string& error);
// Writes one level as parseLevelSources reads it, after a blank line.
void writeLevelSource(std::ostream& out, const LevelSource& level);

// The board as rows of grid characters, as a level source writes them; and back, none when a
// row is not 19 grid characters.
using GridRows = std::array<std::string, levelRows>;
GridRows gridRowsOf(const BoardCells& cells);
std::optional<BoardCells> cellsOfGridRows(const GridRows& rows);
