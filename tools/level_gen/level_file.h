// level_file.h -- the level sources (levels/classic.txt, levels/quarvex.txt) as files, in the level format's own records.
#pragma once

#include <string>
#include <vector>

#include "levelformat/level_source.h"
#include "puzzle.h"

namespace level_gen {

// The generator works in the solver's terms: boards, puzzles and solutions.
using namespace level_solver;

// Reads a level source with the packer's own parser; fills error on failure.
std::vector<LevelSource> readLevelFile(const std::string& path, std::string& error);
bool writeLevelFile(const std::string& path, const std::string& heading, const std::vector<LevelSource>& levels);

// The cells of rows the generator made, which hold grid characters only.
BoardCells cellsOf(const Rows& rows);

}  // namespace level_gen
