// level_codes.h -- the lines of a Quarvex level file: a line read as its cell code, as the editor's load reads it, and the form the game writes one in; quarvex-levels reads by it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "levelformat/grid.h"

// The bytes of a line that the reading keeps; the rest of a longer line is read past.
constexpr size_t levelLineKept = 256;

// A line as a cell code: blanks and tabs, an optional sign, then decimal digits, or hexadecimal
// ones after "$", or binary ones after "%", up to the first character that is none of them. Only
// the lowest 8 bits are kept; a line without digits is 0. The caller keeps levelLineKept bytes.
int8_t cellCodeOfLine(std::string_view line);

// True when the line starts with a number as cellCodeOfLine reads it (after blanks and tabs),
// followed by the end of the line or a blank: "2 $" and "1 wall" are a code and a note, while
// "12#" is a row drawn in the plain-text notation.
bool startsWithCode(std::string_view line);

// True when lines (a file's, or a pasted text's) are a Quarvex file's codes: each of the first
// 190, or each of them when there are fewer, starts with a code. Whatever else is read as a
// level in the notation, where it can be.
bool holdsCodes(const std::vector<std::string_view>& lines);

// The board that a Quarvex file's lines give, as the editor's load reads it: line k (from 0) is
// cell k, row by row, each read by cellCodeOfLine from its first levelLineKept bytes; a missing
// line reads as Empty, and lines after the 190th are not read.
BoardCells cellsOfCodeLines(const std::vector<std::string_view>& lines);

// True when the line holds a code in the form the game writes one: blanks, an optional sign and
// decimal digits of a code -128..127, then nothing or a blank and a comment.
bool inWrittenForm(std::string_view line);
