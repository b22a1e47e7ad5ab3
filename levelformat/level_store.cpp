// level_store.cpp -- a record of the built-in level store read and written (see level_store.h).
#include "levelformat/level_store.h"

#include "levelformat/little_endian.h"

// Finds a built-in level's record by set and number and decodes it into a copy, and writes records
// in the same byte order.
std::optional<StoredLevel> storedLevel(std::span<const uint8_t> store, int set, int number) {
    if (set < 1 || set > storedSets || number < 1 || number > levelsPerSet) return std::nullopt;
    const size_t record = static_cast<size_t>((set - 1) * levelsPerSet + (number - 1));
    // The division counts whole records only, so a cut-off last one is refused.
    if (record >= store.size() / levelRecordSize) return std::nullopt;
    const uint8_t* bytes = store.data() + record * levelRecordSize;
    StoredLevel level;
    for (auto& row : level.cells)
        for (int8_t& cell : row) cell = static_cast<int8_t>(*bytes++);
    // The loop has moved bytes past the 190 cells, onto the value.
    level.value = static_cast<int32_t>(wordAt(bytes));
    return level;
}

void writeLevelRecord(std::ostream& out, const BoardCells& cells, int32_t value) {
    for (const auto& row : cells)
        for (int8_t cell : row) out.put(static_cast<char>(cell));
    putWord(out, static_cast<uint32_t>(value));
}
