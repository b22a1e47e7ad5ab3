// level_input.h -- level files of either form for quarvex-levels: Quarvex's own 190 cell codes, or the plain-text notation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levelformat/notation.h"

namespace levels {

// One level of a file. A Quarvex file holds one; a notation file one or more.
struct InputLevel {
    std::string title;                 // the notation's title; empty for a Quarvex file
    int line = 0;                      // where it starts in its file
    std::optional<BoardCells> cells;   // on the board; none when a notation level does not fit
    std::vector<std::string> rows;     // the notation rows as read (a notation level only)
    int width = 0, height = 0;         // the size of a notation level as read
};

struct InputFile {
    std::string path;
    bool quarvex = false;  // Quarvex's own format, one code per line
    std::vector<InputLevel> levels;
    // A Quarvex file's 190 codes as the game reads them (they may lie outside 0..6), as the board
    // holds them.
    std::vector<long long> codes;
    // "PATH:LINE: warning: ..." for what is read, as the game reads it, though the game would
    // not have written it so.
    std::vector<std::string> warnings;
};

// The line of a Quarvex file that holds a cell (column 1..19, row 1..10).
inline int quarvexLineOf(int column, int row) { return (row - 1) * levelColumns + column; }

// Reads a file; on a fault fills error with "PATH: ..." or "PATH:LINE: ..." and gives none. A
// Quarvex file is read as the game reads it, whatever its lines hold.
// Nothing a file holds makes this crash or take more than notationMaxBytes from it.
std::optional<InputFile> readInputFile(const std::string& path, std::string& error);
// The same for the bytes of a file read already (standard input), named name in messages.
std::optional<InputFile> readInputBytes(const std::string& name, const std::string& bytes, std::string& error);

// How messages name standard input, given as the file "-".
constexpr char standardInputName[] = "(standard input)";

// The name of a level in messages: its title, or NAME-NNN after its file and place.
std::string fileStem(const std::string& path);

}  // namespace levels
