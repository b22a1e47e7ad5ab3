// level_file.h -- reading and writing the level sources (levels/classic.txt, levels/quarvex.txt).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle.h"

namespace level_gen {

// The generator works in the solver's terms: boards, puzzles and solutions.
using namespace level_solver;

struct LevelText {
    int number = 0;
    int32_t value = 0;
    std::string solution;
    Rows rows;
    std::vector<std::string> notes;  // comment lines written above the level
};

// Reads a level source with the packer's own parser; fills error on failure.
std::vector<LevelText> readLevelFile(const std::string& path, std::string& error);
bool writeLevelFile(const std::string& path, const std::string& heading, const std::vector<LevelText>& levels);

}  // namespace level_gen
