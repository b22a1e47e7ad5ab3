// level_codes.cpp -- a line of a custom level file read as its cell code (see level_codes.h).
#include "levelformat/level_codes.h"

#include "levelformat/grid.h"

namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 99;
}

}  // namespace

// Unsigned arithmetic wraps without changing the lowest 8 bits.
int8_t cellCodeOfLine(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    int base = 10;
    if (i < line.size() && line[i] == '$') {
        base = 16;
        ++i;
    } else if (i < line.size() && line[i] == '%') {
        base = 2;
        ++i;
    }
    uint32_t value = 0;
    for (; i < line.size(); ++i) {
        const int digit = digitValue(line[i]);
        if (digit >= base) break;
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    if (negative) value = 0u - value;
    return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFFu));
}

bool holdsCellCode(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    int base = 10;
    if (i < line.size() && (line[i] == '$' || line[i] == '%')) base = line[i++] == '$' ? 16 : 2;
    return i < line.size() && digitValue(line[i]) < base;
}

bool startsWithCode(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    int base = 10;
    if (i < line.size() && (line[i] == '$' || line[i] == '%')) base = line[i++] == '$' ? 16 : 2;
    const size_t digits = i;
    while (i < line.size() && digitValue(line[i]) < base) ++i;
    return i > digits && (i == line.size() || line[i] == ' ' || line[i] == '\t');
}

bool holdsCodes(const std::vector<std::string_view>& lines) {
    const size_t counted = lines.size() < size_t{levelCellCount} ? lines.size() : size_t{levelCellCount};
    for (size_t k = 0; k < counted; ++k)
        if (!startsWithCode(lines[k])) return false;
    return counted > 0;
}

bool inWrittenForm(std::string_view line) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    while (i < line.size() && blank(line[i])) ++i;
    const bool negative = i < line.size() && line[i] == '-';
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    const size_t digits = i;
    int value = 0;
    while (i < line.size() && digit(line[i]) && i - digits < 4) value = value * 10 + (line[i++] - '0');
    if (i == digits || (i < line.size() && !blank(line[i]))) return false;
    return negative ? value <= 128 : value <= 127;
}
