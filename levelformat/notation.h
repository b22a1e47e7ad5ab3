// notation.h -- levels in the plain-text notation players share: reading collections, placing a level on the board, writing one out.
//
// A level is a grid of characters, one line per row: the grid characters of levelformat/grid.h,
// and ' ', '_' or a tab for floor as well as '-'. A
// count before a character repeats it ("3#" is "###") and '|' breaks a row inside a line. Levels
// are separated by blank lines; lines starting with ';' are comments and "Key: value" lines
// (Title:, Author: ...) describe the level next to them. Any other line that is no row of a level
// is free text, as collections carry it (a title, an author, a paragraph), unless it stands right
// below a row of a level: there it is a stray character inside the level, a fault. Quarvex's own
// files hold one number per line, which this reader never takes for a level: a number alone is a
// count without a character, so those lines are text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levelformat/grid.h"

// What a file may hold, so that no file can make the reader take more than a collection needs.
constexpr size_t notationMaxBytes = 192 * 1024;
constexpr int notationMaxLines = 5000;
constexpr size_t notationMaxLineLength = 1000;  // characters of one line, run counts written out
constexpr int notationMaxRun = 100;             // the largest run count

struct NotationLevel {
    std::vector<std::string> rows;  // cell characters with floor as ' ', counts and '|' written out
    std::string title;              // its Title: line, else its first comment; may be empty
    bool titleFromKey = false;      // the title came from a Title: line
    int firstLine = 0;              // line of the file where its rows start (1 = the first line)
    int top = 0, left = 0, width = 0, height = 0;  // the part of the rows that is not floor
};

struct NotationCollection {
    std::vector<NotationLevel> levels;
    std::vector<std::string> heading;  // text lines before the first level, apart from it
    int errorLine = 0;                 // the line of the first fault (0: none)
    std::string error;                 // what is wrong there; empty when the file reads
};

// Takes a file line by line (without line ends), so that a reader can stop at the first fault.
// Text right below a level, or right above it, belongs to it; text apart from the levels before
// the first one is the collection's heading, and elsewhere belongs to the level that follows.
class NotationReader {
public:
    bool addLine(std::string_view line);  // false from the first fault on
    NotationCollection finish();

private:
    struct Text {
        std::string text;
        bool isTitle;
    };
    bool fail(std::string what);
    bool addRows(std::string_view line);
    static bool readRows(std::string_view line, std::vector<std::string>& rows, std::string& fault);
    void addText(std::string text, bool isTitle);
    static void giveText(NotationLevel& level, const Text& text);
    void endLevel(bool blankLine = true);

    NotationCollection result_;
    std::vector<Text> pending_;    // text waiting for the next level
    int line_ = 0;                 // lines taken so far
    bool inLevel_ = false;         // the last line was a row of the last level
    bool afterLevel_ = false;      // no blank line since the last level ended
    bool inCommentBlock_ = false;  // between "Comment:" and "Comment-End:"
};

// The fault of a line that holds a byte no text holds (a control character other than a tab);
// empty when there is none.
std::string binaryFault(std::string_view line);

// A file's bytes as UTF-8 text: a UTF-8 byte-order mark dropped, UTF-16 with its byte-order
// mark decoded; none for UTF-16 that ends in half a character.
std::optional<std::string> utf8TextOf(std::string_view bytes);

// The lines of a text, split at LF, CR LF or CR; a last line without a line end counts too.
std::vector<std::string_view> splitLines(std::string_view text);

// Reads a whole file. Line ends may be LF, CR LF or CR; a UTF-8 byte-order mark is skipped and
// UTF-16 text with its byte-order mark is read as well. Stops at the first fault.
NotationCollection readNotation(std::string_view text);

// The level's cell codes centred on the 19 x 10 board (the spare column or row goes to the right
// and the bottom), as the editor loads it; none when it does not fit or holds nothing but floor.
std::optional<BoardCells> placeOnBoard(const NotationLevel& level);

// The file as an editor design: the first level that fits, if the file reads without a fault
// and that level has a wall and exactly one character. Otherwise none: the file is not in the
// notation, and the Quarvex reader reads it as it always has.
std::optional<BoardCells> notationDesign(std::string_view text);
std::optional<BoardCells> notationDesign(const NotationCollection& collection);

// Rows of cell characters as they are written: trimmed to the cells that are not floor, '-' for
// floor, and no floor at the end of a row (a row of floor alone is one '-').
std::vector<std::string> trimmedRows(const std::vector<std::string>& rows);
// The codes 0..6 written so; none when a cell holds another code.
std::optional<std::vector<std::string>> notationRows(const BoardCells& cells);
