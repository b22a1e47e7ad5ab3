// level_pack.cpp -- packs the readable classic and Quarvex level sources into the 200-record store (levelformat/level_store.h).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "levelformat/level_source.h"
#include "levelformat/level_store.h"

namespace level_pack {
namespace {

// Reads two level sets from text, checks each one and writes them as one binary file, classic
// records first. main hands each path to readSet, which either leaves exactly levelsPerSet levels
// in its vector or prints the reason and returns false. The output is opened only after both sets
// pass, so a bad source leaves an existing store as it was.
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
    // The number is not passed to the record writer, so a level's place must agree with it: 1, 2,
    // 4 stops at 4, where 3 was due.
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].number != static_cast<int>(i) + 1) {
            std::cerr << path << ": level " << levels[i].number << " out of order\n";
            return false;
        }
    }
    if (levels.size() > static_cast<size_t>(levelsPerSet)) {
        std::cerr << path << ": more than " << levelsPerSet << " levels\n";
        return false;
    }
    if (levels.size() < static_cast<size_t>(levelsPerSet)) {
        // Keeps the store's layout while the set is still being written; the level tests
        // insist on 100 real levels per set.
        std::cerr << "quarvex-level-pack: warning: " << path << " has only " << levels.size()
                  << " levels; the rest repeat level 1\n";
        // Copied out first because resize may move the storage; with 3 levels read, places 4 to
        // 100 become level 1.
        const LevelSource first = levels.front();
        levels.resize(static_cast<size_t>(levelsPerSet), first);
    }
    return true;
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
    if (!readSet(argv[1], classic) || !readSet(argv[2], quarvex)) return 1;
    std::ofstream out(argv[3], std::ios::binary);
    for (const auto* set : {&classic, &quarvex})
        for (const LevelSource& level : *set) writeLevelRecord(out, level.cells, level.value);
    // Closing flushes the last bytes, so the test below sees a late write error as well as a
    // failed open.
    out.close();
    if (!out) {
        std::cerr << "quarvex-level-pack: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
