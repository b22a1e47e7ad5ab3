// level_store.h -- the built-in level store that quarvex-level-pack writes and the game and quarvex-levels read: 200 records of a fixed size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>

#include "levelformat/grid.h"

// A record is the level's 190 cell codes row by row, a byte each, then its value (the
// levelValue the difficulty comes from), a 32-bit word, low byte first.
constexpr size_t levelValueSize = 4;
constexpr size_t levelRecordSize = levelCellCount + levelValueSize;
// The classic set's levels 1..100, then the Quarvex set's: set s, level n is record
// (s - 1) * 100 + n - 1.
constexpr int levelsPerSet = 100;
constexpr int storedSets = 2;
constexpr size_t levelStoreSize = storedSets * levelsPerSet * levelRecordSize;

struct StoredLevel {
    BoardCells cells{};
    int32_t value = 0;
};

// Level number of set 1 (classic) or 2 (Quarvex) from a store; none when the numbers name no
// record, or the store ends before it. The numbers are tested before any address is formed, so
// nothing can wrap.
std::optional<StoredLevel> storedLevel(std::span<const uint8_t> store, int set, int number);

// Writes one record as storedLevel reads it.
void writeLevelRecord(std::ostream& out, const BoardCells& cells, int32_t value);
