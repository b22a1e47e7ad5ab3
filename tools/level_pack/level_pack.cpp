// level_pack.cpp -- packs the readable classic and Quarvex level sources into the 200-record store.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "levelformat/level_source.h"

namespace level_pack {
namespace {

// On success levels holds exactly 100 entries, the count the store's layout relies on; each
// failure prints its reason and returns false.
bool readSet(const char* path, std::vector<LevelSource>& levels) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "quarvex-level-pack: cannot read " << path << "\n";
        return false;
    }
    std::string error;
    levels = parseLevelSources(in, error);
    if (!error.empty()) {
        std::cerr << path << ": " << error << "\n";
        return false;
    }
    if (levels.empty()) {
        std::cerr << path << ": no levels\n";
        return false;
    }
    // A record carries no level number, so its place in the store is what identifies it. Entry i
    // must therefore be level i + 1, which also rules out gaps and duplicates.
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].number != static_cast<int>(i) + 1) {
            std::cerr << path << ": level " << levels[i].number << " out of order\n";
            return false;
        }
    }
    if (levels.size() > 100) {
        std::cerr << path << ": more than 100 levels\n";
        return false;
    }
    if (levels.size() < 100) {
        // Keeps the store's layout while the set is still being written; the level tests
        // insist on 100 real levels per set.
        std::cerr << "quarvex-level-pack: warning: " << path << " has only " << levels.size()
                  << " levels; the rest repeat level 1\n";
        while (levels.size() < 100) levels.push_back(levels.front());
    }
    return true;
}

// One record is 10 * 19 = 190 cell bytes, row by row, and 4 value bytes: 194 in all.
void writeRecord(std::ostream& out, const LevelSource& level) {
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 19; ++column) out.put(static_cast<char>(level.cells[row][column]));
    const uint32_t v = static_cast<uint32_t>(level.value);
    // Lowest byte first, whatever the machine's own order: 40000 is 0x9C40 and goes out as 40 9C
    // 00 00.
    for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace
}  // namespace level_pack

using namespace level_pack;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: quarvex-level-pack CLASSIC.txt QUARVEX.txt STORE.bin\n";
        return 2;
    }
    std::vector<LevelSource> classic, quarvex;
    // Both sources are read before the store is opened, so a bad source leaves an existing store
    // untouched.
    if (!readSet(argv[1], classic) || !readSet(argv[2], quarvex)) return 1;
    std::ofstream out(argv[3], std::ios::binary);
    // The classic set fills records 0 to 99, so Quarvex level n is record 99 + n.
    for (const auto& level : classic) writeRecord(out, level);
    for (const auto& level : quarvex) writeRecord(out, level);
    // Closing flushes the buffered bytes, so the check below also catches a write that fails this
    // late, as well as a failed open.
    out.close();
    if (!out) {
        std::cerr << "quarvex-level-pack: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
