// level_file.cpp -- the level sources, read and written by the level format's own parser and writer, as the packer reads them.
#include "level_file.h"

#include <fstream>
#include <stdexcept>

namespace level_gen {

std::vector<LevelSource> readLevelFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return {};
    }
    return parseLevelSources(in, error);
}

bool writeLevelFile(const std::string& path, const std::string& heading, const std::vector<LevelSource>& levels) {
    std::ofstream out(path);
    out << heading;
    for (const LevelSource& level : levels) writeLevelSource(out, level);
    return static_cast<bool>(out);
}

BoardCells cellsOf(const Rows& rows) {
    const std::optional<BoardCells> cells = cellsOfGridRows(rows);
    if (!cells) throw std::logic_error("the generator made a row that is not 19 grid characters");
    return *cells;
}

}  // namespace level_gen
