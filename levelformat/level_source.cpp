// level_source.cpp -- the readable level sources: the parser and the writer.
#include "levelformat/level_source.h"

#include <sstream>

#include "levelformat/grid.h"

// Reads line by line with gridRow as the state: -1 between grids, else the row due next. A fault
// returns an empty list and sets error; a good file leaves error as the caller passed it.
std::vector<LevelSource> parseLevelSources(std::istream& in, std::string& error) {
    std::vector<LevelSource> levels;
    std::string line;
    int lineNumber = 0;
    int gridRow = -1;  // next grid row to read, -1 outside a grid
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::vector<LevelSource>{};
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // A file with CR LF ends would otherwise give grid rows of 20 characters.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A grid has no keyword and is known by its shape. Key lines start with a letter and
        // comments with ';', neither a grid character, so they cannot be taken for a row.
        if (gridRow < 0 && !levels.empty() && line.size() == 19 && cellCodeOfCharacter(line[0]) >= 0)
            gridRow = 0;  // the first row of a grid
        // This comes before the test for blank and comment lines, so neither may stand between the
        // rows of a grid.
        if (gridRow >= 0) {
            if (line.size() != 19) return fail("a grid row must be 19 characters");
            for (int column = 0; column < 19; ++column) {
                int code = cellCodeOfCharacter(line[column]);
                if (code < 0) return fail(std::string("unknown grid character '") + line[column] + "'");
                levels.back().cells[gridRow][column] = static_cast<int8_t>(code);
            }
            if (++gridRow == 10) gridRow = -1;
            continue;
        }
        if (line.empty() || line[0] == ';') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "level") {
            LevelSource level;
            if (!(words >> level.number)) return fail("level needs a number");
            levels.push_back(level);
        } else if (levels.empty()) {
            return fail("expected 'level N'");
        } else if (key == "value") {
            if (!(words >> levels.back().value)) return fail("value needs a number");
        } else if (key == "solution") {
            // A solution line without letters is accepted and leaves the solution empty.
            words >> levels.back().solution;
        } else {
            return fail("unexpected line '" + line + "'");
        }
    }
    if (gridRow >= 0) return fail("a grid has fewer than 10 rows");
    return levels;
}

// The rows go out unchecked; parseLevelSources reads them back only when there are 10 of 19
// characters each.
void writeLevelSource(std::ostream& out, std::span<const std::string> notes, int number, int32_t value,
                      const std::string& solution, std::span<const std::string> rows) {
    out << "\n";
    for (const std::string& note : notes) out << "; " << note << "\n";
    out << "level " << number << "\nvalue " << value << "\nsolution " << solution << "\n";
    for (const std::string& row : rows) out << row << "\n";
}
