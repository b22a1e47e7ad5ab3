// notation.cpp -- the plain-text level notation: lines into levels, a level onto the board, a board into rows.
#include "levelformat/notation.h"

#include <algorithm>
#include <cstdio>

namespace {

// Floor is written as its grid character; read, a blank, '_' or a tab is floor too.
constexpr char writtenFloor = gridCharacter(Empty);

bool isFloor(char c) { return c == ' ' || c == writtenFloor || c == '_' || c == '\t'; }
// cellCodeOfCharacter knows a single spelling of floor, so the others have to be accepted through
// isFloor.
bool isCell(char c) { return isFloor(c) || cellCodeOfCharacter(c) >= 0; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Floor of every spelling, and any character that is no cell, is Empty.
int8_t codeOf(char c) { return static_cast<int8_t>(std::max(cellCodeOfCharacter(c), 0)); }

// The result is a view into the caller's text, and an empty one when the text is all blanks.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Keys are compared without regard to case, and '-' and '_' count as the same.
bool sameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               x = x == '_' ? '-' : lowerCase(x);
               y = y == '_' ? '-' : lowerCase(y);
               return x == y;
           });
}

// How a character of a faulty line is named in a message: itself when it is printable ASCII.
std::string shownCharacter(std::string_view line, size_t at) {
    // Where char is signed, a byte from 0x80 up is negative and would print with extra F digits;
    // the unsigned copy gives two.
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte == '\t') return "a tab";
    if (byte > ' ' && byte < 0x7F) return std::string("'") + line[at] + "'";
    char text[24];
    std::snprintf(text, sizeof text, "the byte 0x%02X", byte);
    return text;
}

// The rows of a level, the part of them that is not floor.
void measure(NotationLevel& level) {
    // -1 stands for no cell found yet. Rows come in order, so the first hit is the top and the
    // latest the bottom, while columns must be compared: "  ##" above " #" gives left 1, right 3,
    // width 3 and height 2.
    int top = -1, bottom = -1, left = -1, right = -1;
    for (size_t r = 0; r < level.rows.size(); ++r)
        for (size_t c = 0; c < level.rows[r].size(); ++c) {
            if (isFloor(level.rows[r][c])) continue;
            const int row = static_cast<int>(r), column = static_cast<int>(c);
            if (top < 0) top = row;
            bottom = row;
            if (left < 0 || column < left) left = column;
            if (column > right) right = column;
        }
    // A level of nothing but floor gets width and height 0, which placeOnBoard refuses and
    // trimmedRows turns into no rows.
    level.top = top < 0 ? 0 : top;
    level.left = left < 0 ? 0 : left;
    level.height = top < 0 ? 0 : bottom - top + 1;
    level.width = top < 0 ? 0 : right - left + 1;
}

// UTF-16 text with its byte-order mark as UTF-8; the notation itself is ASCII, titles may not be.
bool decodeUtf16(std::string_view bytes, bool bigEndian, std::string& out) {
    // Each unit takes two bytes, so an odd length means the text is cut short. The loop starts at
    // 2 to pass the byte-order mark.
    if (bytes.size() % 2 != 0) return false;
    for (size_t i = 2; i < bytes.size(); i += 2) {
        const auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
        uint32_t unit = static_cast<uint32_t>(hi << 8 | lo);
        // Two surrogate halves make one character above 0xFFFF: D83D and DE00 give 0x10000 +
        // 0xF400 + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const auto hi2 = static_cast<unsigned char>(bytes[i + 2 + (bigEndian ? 0 : 1)]);
            const auto lo2 = static_cast<unsigned char>(bytes[i + 2 + (bigEndian ? 1 : 0)]);
            const uint32_t low = static_cast<uint32_t>(hi2 << 8 | lo2);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                // Passes the second half, which would otherwise be read again as a unit of its
                // own.
                i += 2;
            }
        }
        if (unit < 0x80) {
            out.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            // The lead byte carries the top bits and each byte after it six more: 0xE9 becomes C3
            // A9.
            out.push_back(static_cast<char>(0xC0 | unit >> 6));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else if (unit < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | unit >> 12));
            out.push_back(static_cast<char>(0x80 | (unit >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | unit >> 18));
            out.push_back(static_cast<char>(0x80 | (unit >> 12 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    return true;
}

bool startsWithUtf16Mark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

// An empty result means the line is text. Bytes from 0x80 up pass, so titles in UTF-8 are
// accepted.
std::string binaryFault(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if ((byte < ' ' && byte != '\t') || byte == 0x7F)
            return "column " + std::to_string(i + 1) + " holds " + shownCharacter(line, i) + ": binary data, not text";
    }
    return {};
}

// Returns false so that a caller can report and leave in one statement. The stored error also
// makes addLine refuse every later line.
bool NotationReader::fail(std::string what) {
    result_.errorLine = line_;
    result_.error = std::move(what);
    return false;
}

// Text right below a level goes to that level at once. Other text waits in pending_ until the next
// level opens, or until a blank line before the first level moves it to the heading.
void NotationReader::addText(std::string text, bool isTitle) {
    Text t{std::move(text), isTitle};
    if (afterLevel_)
        giveText(result_.levels.back(), t);
    else
        pending_.push_back(std::move(t));
}

void NotationReader::giveText(NotationLevel& level, const Text& text) {
    // An empty text claims nothing, so a later one can still become the title.
    if (text.text.empty()) return;
    // A Title: line wins over a comment taken as the title before it.
    if (level.title.empty() || (text.isTitle && !level.titleFromKey)) {
        // Among texts of the same kind the first wins: "; Maze", "Title: Garden", "Title: Last"
        // end as Garden, and a comment after that changes nothing.
        level.title = text.text;
        level.titleFromKey = text.isTitle;
    }
}

// Sorts a line by tests whose order matters: limits and binary data first, then an open comment
// block, a blank line, a ';' comment, a key with a colon, and last a row or free text.
bool NotationReader::addLine(std::string_view line) {
    if (!result_.error.empty()) return false;
    ++line_;
    if (line_ > notationMaxLines)
        return fail("more than " + std::to_string(notationMaxLines) + " lines; a collection file holds at most that");
    // Callers that feed lines themselves may still have the UTF-8 mark on the first one;
    // readNotation has already removed it.
    if (line_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.size() > notationMaxLineLength)
        return fail("the line is longer than " + std::to_string(notationMaxLineLength) + " characters");
    if (std::string fault = binaryFault(line); !fault.empty()) return fail(std::move(fault));

    // Inside a block even blank lines and rows are skipped, so they neither end a level nor start
    // one.
    if (inCommentBlock_) {
        const std::string_view t = trimmed(line);
        if (sameWord(t, "Comment-End:")) inCommentBlock_ = false;
        return true;
    }
    const std::string_view text = trimmed(line);
    if (text.empty()) {
        endLevel();
        // Before the first level, a blank line turns the waiting texts into the heading of the
        // collection. Once a level exists they stay in pending_ for the next one.
        if (result_.levels.empty()) {
            for (Text& t : pending_) result_.heading.push_back(std::move(t.text));
            pending_.clear();
        }
        return true;
    }
    if (text.front() == ';') {
        // The level must be closed before addText runs: closing it sets afterLevel_, which sends
        // this text to the level just above.
        endLevel(false);
        addText(std::string(trimmed(text.substr(1))), false);
        return true;
    }
    // No cell character is a letter, so a row cannot be mistaken for a key. A line of words
    // without a colon falls through to addRows.
    if (isLetter(text.front())) {
        size_t k = 1;
        while (k < text.size() && (isLetter(text[k]) || isDigit(text[k]) || text[k] == ' ' || text[k] == '-' || text[k] == '_'))
            ++k;
        if (k < text.size() && text[k] == ':') {
            endLevel(false);
            const std::string_view key = trimmed(text.substr(0, k)), value = trimmed(text.substr(k + 1));
            // "Comment:" with nothing after it opens a block; with a value it is a one-line text,
            // as is the value of every other key.
            if (sameWord(key, "Comment") && value.empty())
                inCommentBlock_ = true;
            else
                addText(std::string(value), sameWord(key, "Title"));
            return true;
        }
    }
    // The untrimmed line is passed on, because blanks in front of a row are floor and set its
    // columns.
    return addRows(line);
}

// A line of cells, counts written out and '|' starting a new row, into rows; false with the fault
// when it is no row of a level.
bool NotationReader::readRows(std::string_view line, std::vector<std::string>& rows, std::string& fault) {
    // "3#2-#|#-.#" becomes the rows "###  #" and "# .#": a count repeats the cell after it, and
    // each spelling of floor is stored as a blank.
    std::string row;
    int count = 0;
    bool counted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        auto where = [i] { return "column " + std::to_string(i + 1) + ": "; };
        if (isDigit(c)) {
            count = count * 10 + (c - '0');
            counted = true;
            // Tested after each digit, so count never takes in another digit once it is above the
            // limit.
            if (count > notationMaxRun) {
                fault = where() + "the run count is larger than " + std::to_string(notationMaxRun);
                return false;
            }
            continue;
        }
        // Must come before the test for '|', so that "0|" is reported as a zero count and not as a
        // count without a character.
        if (counted && count == 0 && (c == '|' || isCell(c))) {
            fault = where() + "the run count 0 repeats nothing";
            return false;
        }
        if (c == '|') {
            if (counted) {
                fault = where() + "the run count " + std::to_string(count) + " has no character after it";
                return false;
            }
            rows.push_back(std::move(row));
            // A moved-from string has no specified content, so it is cleared before the next row
            // is built. Two '|' in a row give an empty row, which counts as floor.
            row.clear();
            continue;
        }
        if (!isCell(c)) {
            fault = where() + shownCharacter(line, i) + " is not a level character";
            return false;
        }
        const int n = counted ? count : 1;
        // Tested before the append, so a row never grows past the limit.
        if (row.size() + static_cast<size_t>(n) > notationMaxLineLength) {
            fault = where() + "the row is longer than " + std::to_string(notationMaxLineLength) + " cells";
            return false;
        }
        row.append(static_cast<size_t>(n), isFloor(c) ? ' ' : c);
        count = 0;
        counted = false;
    }
    // A count needs a cell after it, so a line such as "12" is no row; outside a level addRows
    // keeps it as text.
    if (counted) {
        fault = "the run count " + std::to_string(count) + " at the end of the line has no character after it";
        return false;
    }
    rows.push_back(std::move(row));
    return true;
}

namespace {

// True when the line would be a row of a level but for a run count of 0 or over the largest: it
// holds nothing but level characters, counts and '|', and such a count stands right before a
// character that is no blank, or before '|'. No text looks so: a number alone, or one before a
// blank or a word, stays text.
bool rowButForItsCount(std::string_view line) {
    bool badCount = false;
    for (size_t i = 0; i < line.size();) {
        if (!isDigit(line[i])) {
            if (line[i] != '|' && !isCell(line[i])) return false;
            ++i;
            continue;
        }
        long long count = 0;
        for (; i < line.size() && isDigit(line[i]); ++i) count = std::min<long long>(count * 10 + (line[i] - '0'), 1000000);
        const bool counted = i < line.size() && (line[i] == '|' || (isCell(line[i]) && !isBlank(line[i])));
        if (counted && (count == 0 || count > notationMaxRun)) badCount = true;
    }
    return badCount;
}

}  // namespace

// A line that is no row of a level is free text (a title, an author, a paragraph) unless it
// stands right below a row: inside a level it is a fault. So is a row whose run count is out of
// range, wherever it stands.
bool NotationReader::addRows(std::string_view line) {
    std::vector<std::string> rows;
    std::string fault;
    if (!readRows(line, rows, fault)) {
        if (inLevel_ || rowButForItsCount(line)) return fail(std::move(fault));
        addText(std::string(trimmed(line)), false);
        return true;
    }
    if (!inLevel_) {
        NotationLevel level;
        level.firstLine = line_;
        for (const Text& t : pending_) giveText(level, t);
        pending_.clear();
        result_.levels.push_back(std::move(level));
        inLevel_ = true;
        afterLevel_ = false;
    }
    NotationLevel& level = result_.levels.back();
    for (std::string& row : rows) level.rows.push_back(std::move(row));
    return true;
}

// The box is measured once, when the level closes, since any further row could widen it. With no
// level open, only a blank line has an effect: it cuts later text off from the level above.
void NotationReader::endLevel(bool blankLine) {
    if (inLevel_) {
        measure(result_.levels.back());
        inLevel_ = false;
        afterLevel_ = !blankLine;  // text right below a level belongs to it
    } else if (blankLine) {
        afterLevel_ = false;
    }
}

NotationCollection NotationReader::finish() {
    // The last level may end with the text and no blank line; without this call it would stay
    // unmeasured.
    endLevel();
    return std::move(result_);
}

// The lines are views into text, which must outlive them. "a\r\nb\n" gives "a" and "b": CR LF
// counts as one end, and the last line end adds no empty line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        // Without a further line end the search gives npos, which min turns into the end of the
        // text; start then passes the size and the loop stops.
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// Fails only for UTF-16 with an odd number of bytes. Text without a UTF-16 mark is taken as it is,
// less a UTF-8 mark.
std::optional<std::string> utf8TextOf(std::string_view bytes) {
    std::string text;
    if (startsWithUtf16Mark(bytes)) {
        if (!decodeUtf16(bytes, bytes[0] == '\xFE', text)) return std::nullopt;
        return text;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return std::string(bytes);
}

NotationCollection readNotation(std::string_view bytes) {
    const std::optional<std::string> text = utf8TextOf(bytes);
    if (!text) {
        NotationCollection c;
        c.errorLine = 1;
        c.error = "UTF-16 text that ends in half a character";
        return c;
    }
    // A binary file is named so even when its first lines look like text of another kind.
    const std::vector<std::string_view> lines = splitLines(*text);
    // Looks no further than the line limit, since addLine refuses the line after it anyway.
    for (size_t k = 0; k < lines.size() && k < static_cast<size_t>(notationMaxLines); ++k)
        if (std::string fault = binaryFault(lines[k]); !fault.empty()) {
            NotationCollection c;
            c.errorLine = static_cast<int>(k) + 1;
            c.error = std::move(fault);
            return c;
        }
    NotationReader reader;
    for (std::string_view line : lines)
        if (!reader.addLine(line)) break;
    // After a fault the result still holds the levels read before it, so callers have to look at
    // error, as notationDesign does.
    return reader.finish();
}

std::optional<BoardCells> placeOnBoard(const NotationLevel& level) {
    if (level.width == 0 || level.width > levelColumns || level.height > levelRows) return std::nullopt;
    const int dx = (levelColumns - level.width) / 2, dy = (levelRows - level.height) / 2;
    BoardCells cells{};
    for (int r = 0; r < level.height; ++r) {
        const std::string& row = level.rows[static_cast<size_t>(level.top + r)];
        for (int c = 0; c < level.width; ++c) {
            const size_t at = static_cast<size_t>(level.left + c);
            cells[static_cast<size_t>(dy + r)][static_cast<size_t>(dx + c)] = codeOf(at < row.size() ? row[at] : ' ');
        }
    }
    return cells;
}

std::optional<BoardCells> notationDesign(std::string_view text) {
    return notationDesign(readNotation(text));
}

std::optional<BoardCells> notationDesign(const NotationCollection& collection) {
    if (!collection.error.empty()) return std::nullopt;
    // The first level that fits the board decides. If it has no wall, or not exactly one
    // character, the result is empty and later levels are not tried.
    for (const NotationLevel& level : collection.levels) {
        const std::optional<BoardCells> cells = placeOnBoard(level);
        if (!cells) continue;
        int walls = 0, characters = 0;
        for (const auto& row : *cells)
            for (int8_t code : row) {
                walls += code == Wall;
                characters += code == Player || code == PlayerOnGoal;
            }
        if (walls == 0 || characters != 1) return std::nullopt;
        return cells;
    }
    return std::nullopt;
}

// Borrows a NotationLevel only to have measure find the box, then cuts each row to it: "  ##  "
// above "  #" becomes "##" and "#".
std::vector<std::string> trimmedRows(const std::vector<std::string>& rows) {
    NotationLevel level;
    level.rows = rows;
    measure(level);
    std::vector<std::string> out;
    for (int r = level.top; r < level.top + level.height; ++r) {
        const std::string& row = rows[static_cast<size_t>(r)];
        std::string written;
        for (int c = level.left; c < level.left + level.width; ++c) {
            const size_t at = static_cast<size_t>(c);
            written.push_back(at < row.size() && !isFloor(row[at]) ? row[at] : writtenFloor);
        }
        // For a row of floor alone the search gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased.
        written.erase(written.find_last_not_of(writtenFloor) + 1);
        // A row of nothing but floor keeps one: an empty line would end the level there.
        if (written.empty()) written.push_back(writtenFloor);
        out.push_back(std::move(written));
    }
    return out;
}

// Refuses the whole board at the first code outside the grid characters, so no '?' reaches the
// text. A board of floor alone gives an empty list.
std::optional<std::vector<std::string>> notationRows(const BoardCells& cells) {
    std::vector<std::string> rows;
    for (const auto& cellRow : cells) {
        std::string row;
        for (int8_t code : cellRow) {
            if (code < Empty || code > PlayerOnGoal) return std::nullopt;
            row.push_back(gridCharacter(code));
        }
        rows.push_back(std::move(row));
    }
    return trimmedRows(rows);
}
