// level_codes.h -- the lines of a Quarvex level file: a line read as its cell code, as the editor's load reads it, and the form the game writes one in; quarvex-levels reads by it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The bytes of a line that the reading keeps; the rest of a longer line is read past.
constexpr size_t levelLineKept = 256;

// A line as a cell code: blanks and tabs, an optional sign, then decimal digits, or hexadecimal
// ones after "$", or binary ones after "%", up to the first character that is none of them. Only
// the lowest 8 bits are kept; a line without digits is 0. The caller keeps levelLineKept bytes.
int8_t cellCodeOfLine(std::string_view line);

// True when the line holds a number as cellCodeOfLine reads it: after blanks and tabs and an
// optional sign, at least one digit (of the base "$" or "%" names). A pasted text counts as a
// file's codes only when each line does.
bool holdsCellCode(std::string_view line);

// True when the line holds a code in the form the game writes one: blanks, an optional sign and
// decimal digits of a code -128..127, then nothing or a blank and a comment.
bool inWrittenForm(std::string_view line);
