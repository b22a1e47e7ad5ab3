// level_file.cpp -- the level sources, read and written by the level format's own parser and writer, as the packer reads them.
#include "level_file.h"

#include <fstream>

#include "levelformat/grid.h"
#include "levelformat/level_source.h"

namespace level_gen {

std::vector<LevelText> readLevelFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return {};
    }
    std::vector<LevelText> out;
    for (const LevelSource& s : parseLevelSources(in, error)) {
        LevelText t;
        t.number = s.number;
        t.value = s.value;
        t.solution = s.solution;
        for (int r = 0; r < playRows; ++r)
            for (int c = 0; c < playColumns; ++c) t.rows[r].push_back(gridCharacter(s.cells[r][c]));
        out.push_back(t);
    }
    // The notes: the comment lines right above each "level" line (the packer skips them).
    in.clear();
    in.seekg(0);
    std::vector<std::string> notes;
    size_t next = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("; ", 0) == 0) {
            notes.push_back(line.substr(2));
            continue;
        }
        if (line.rfind("level ", 0) == 0 && next < out.size()) out[next++].notes = notes;
        notes.clear();
    }
    return out;
}

bool writeLevelFile(const std::string& path, const std::string& heading, const std::vector<LevelText>& levels) {
    std::ofstream out(path);
    out << heading;
    for (const LevelText& t : levels) writeLevelSource(out, t.notes, t.number, t.value, t.solution, t.rows);
    return static_cast<bool>(out);
}

}  // namespace level_gen
