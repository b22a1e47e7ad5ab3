// level_source.cpp -- the readable level sources: the parser and the writer.
#include "levelformat/level_source.h"

#include <sstream>

namespace {

// One grid row into the board; false when it is not 19 grid characters.
bool readGridRow(std::string_view line, std::array<int8_t, levelColumns>& row, std::string& fault) {
    // The length is tested first, so the loop below can index the line and the row without further
    // checks.
    if (line.size() != levelColumns) {
        fault = "a grid row must be " + std::to_string(levelColumns) + " characters";
        return false;
    }
    for (int column = 0; column < levelColumns; ++column) {
        const int code = cellCodeOfCharacter(line[column]);
        if (code < 0) {
            fault = std::string("unknown grid character '") + line[column] + "'";
            return false;
        }
        row[column] = static_cast<int8_t>(code);
    }
    return true;
}

}  // namespace

// Reads line by line, with gridRow as the state: -1 while notes and key lines are expected, 0 to 9
// while rows are. Key lines and rows go into the level added last, so a "level" line must come
// before them.
std::vector<LevelSource> parseLevelSources(std::istream& in, std::string& error) {
    std::vector<LevelSource> levels;
    std::vector<std::string> notes;  // the "; " lines since the last line of another kind
    std::string line;
    int lineNumber = 0;
    int gridRow = -1;  // next grid row to read, -1 outside a grid
    // Gives up the levels read so far and returns an empty list. On success error is left
    // untouched, so the caller should pass it in empty.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::vector<LevelSource>{};
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // Lines ending in CR LF keep their CR after getline; a row would then count 20 characters.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A grid has no key of its own: 19 characters beginning with a grid character start it. A
        // first row of another length is not recognised and ends as an unexpected line, while
        // later rows get readGridRow's own message.
        if (gridRow < 0 && !levels.empty() && line.size() == levelColumns && cellCodeOfCharacter(line[0]) >= 0)
            gridRow = 0;  // the first row of a grid
        if (line.starts_with("; ") && gridRow < 0) {
            notes.push_back(line.substr(2));
            continue;
        }
        // Any line that is not a note takes the gathered notes away, even a blank one, and only a
        // "level" line keeps them. The clear is needed because a moved-from vector has no promised
        // content.
        std::vector<std::string> notesAbove = std::move(notes);
        notes.clear();
        if (gridRow >= 0) {
            std::string fault;
            if (!readGridRow(line, levels.back().cells[gridRow], fault)) return fail(fault);
            if (++gridRow == levelRows) gridRow = -1;
            continue;
        }
        if (line.empty() || line[0] == ';') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "level") {
            LevelSource level;
            if (!(words >> level.number)) return fail("level needs a number");
            level.notes = std::move(notesAbove);
            levels.push_back(std::move(level));
        } else if (levels.empty()) {
            return fail("expected 'level N'");
        } else if (key == "value") {
            if (!(words >> levels.back().value)) return fail("value needs a number");
        } else if (key == "solution") {
            // A solution without letters is accepted, unlike a missing number.
            words >> levels.back().solution;
        } else {
            return fail("unexpected line '" + line + "'");
        }
    }
    // The file ended inside a grid, which the loop itself cannot notice.
    if (gridRow >= 0) return fail("a grid has fewer than " + std::to_string(levelRows) + " rows");
    return levels;
}

// The blank line goes before the notes, since one between them and "level" would make the parser
// drop them.
void writeLevelSource(std::ostream& out, const LevelSource& level) {
    out << "\n";
    for (const std::string& note : level.notes) out << "; " << note << "\n";
    out << "level " << level.number << "\nvalue " << level.value << "\nsolution " << level.solution << "\n";
    for (const std::string& row : gridRowsOf(level.cells)) out << row << "\n";
}

// A code outside 0..6 becomes '?', which cellsOfGridRows then refuses.
GridRows gridRowsOf(const BoardCells& cells) {
    GridRows rows;
    for (int row = 0; row < levelRows; ++row)
        for (int8_t code : cells[row]) rows[row].push_back(gridCharacter(code));
    return rows;
}

// The fault text is dropped; the caller learns only that some row was wrong.
std::optional<BoardCells> cellsOfGridRows(const GridRows& rows) {
    BoardCells cells{};
    std::string fault;
    for (int row = 0; row < levelRows; ++row)
        if (!readGridRow(rows[row], cells[row], fault)) return std::nullopt;
    return cells;
}
