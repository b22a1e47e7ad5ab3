// level_codes.cpp -- a line of a custom level file read as its cell code (see level_codes.h).
#include "levelformat/level_codes.h"

#include <algorithm>

namespace {

// Turns text lines into cell codes and tests whether lines look like codes. The reading and the
// tests start from numberStart, which skips blanks, sign and base mark, so they agree on where the
// digits begin. The digits then run as long as their value stays below the base.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Above every base in use, so any other character ends a run of digits.
    return 99;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the digits of a line's number start, and their base: after blanks and tabs, an optional
// sign, then "$" for hexadecimal or "%" for binary.
struct NumberStart {
    // May equal the line's length when nothing follows the blanks, sign or base mark.
    size_t digits = 0;
    int base = 10;
    bool negative = false;
};

NumberStart numberStart(std::string_view line) {
    NumberStart start;
    // A reference, so each step of i also moves start.digits.
    size_t& i = start.digits;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) start.negative = line[i++] == '-';
    if (i < line.size() && (line[i] == '$' || line[i] == '%')) start.base = line[i++] == '$' ? 16 : 2;
    return start;
}

}  // namespace

// Unsigned arithmetic wraps without changing the lowest 8 bits.
int8_t cellCodeOfLine(std::string_view line) {
    const NumberStart start = numberStart(line);
    uint32_t value = 0;
    for (size_t i = start.digits; i < line.size() && digitValue(line[i]) < start.base; ++i)
        value = value * static_cast<uint32_t>(start.base) + static_cast<uint32_t>(digitValue(line[i]));
    // "-1" becomes 0xFFFFFFFF, whose lowest byte 0xFF is the code -1; "300" keeps 300 - 256 = 44.
    if (start.negative) value = 0u - value;
    return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFFu));
}

bool startsWithCode(std::string_view line) {
    const NumberStart start = numberStart(line);
    size_t i = start.digits;
    while (i < line.size() && digitValue(line[i]) < start.base) ++i;
    // At least one digit is required, so a lone "$" or an empty line is no code.
    return i > start.digits && (i == line.size() || isBlank(line[i]));
}

bool holdsCodes(const std::vector<std::string_view>& lines) {
    const size_t counted = lines.size() < size_t{levelCellCount} ? lines.size() : size_t{levelCellCount};
    for (size_t k = 0; k < counted; ++k)
        if (!startsWithCode(lines[k])) return false;
    // An empty list holds no codes, though no line of it failed.
    return counted > 0;
}

BoardCells cellsOfCodeLines(const std::vector<std::string_view>& lines) {
    BoardCells cells{};
    const size_t read = std::min(lines.size(), size_t{levelCellCount});
    for (size_t k = 0; k < read; ++k) cells[k / levelColumns][k % levelColumns] = cellCodeOfLine(lines[k].substr(0, levelLineKept));
    return cells;
}

bool inWrittenForm(std::string_view line) {
    const NumberStart start = numberStart(line);
    if (start.base != 10) return false;
    // At most four digits are taken, so value stays below 10000 and cannot overflow; a fifth digit
    // then fails the blank test below.
    size_t i = start.digits;
    int value = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - start.digits < 4) value = value * 10 + (line[i++] - '0');
    if (i == start.digits || (i < line.size() && !isBlank(line[i]))) return false;
    // The ranges differ by one: "-128" passes, "128" does not.
    return start.negative ? value <= 128 : value <= 127;
}
