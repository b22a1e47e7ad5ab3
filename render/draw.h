// draw.h -- the two drawing helpers of the scene and the dialogs: a sprite, and a number in digits.
#pragma once

#include <cstddef>
#include <cstdint>

// Draws a sprite with its opacity kept within 0..255.
void drawPicture(int id, int x, int y, int opacity = 255);
// Draws value in count digits, most significant first: digit i at (left + x[i], y), with the
// sprite digitBase + digit (LargeDigitBase or SmallDigitBase).
void drawNumber(int32_t value, const int* x, int count, int left, int y, int digitBase);

// The row of a table of digit rows that serves value: the first whose `below` it is under (the
// rows rise). None past the last row.
template <class Row, size_t N>
const Row* digitRowFor(const Row (&rows)[N], int32_t value) {
    for (const Row& row : rows)
        if (value < row.below) return &row;
    return nullptr;
}
