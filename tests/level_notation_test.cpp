// level_notation_test.cpp -- the plain-text level notation: our collection read level by level, faults named by line, line ends and encodings, and the editor opening it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "sim/sim_script.h"
#include "tests/game_fixture.h"
#include "tests/temp_files.h"
#include "ui/level_notation.h"

namespace {

namespace fs = std::filesystem;

const std::string collectionPath = std::string(QUARVEX_SOURCE_DIR) + "/tests/notation/collection.txt";

// A board drawn in the tests' letters (see game_fixture.h), rows 1..10 of 19 cells.
BoardCells drawn(const std::vector<std::string>& rows) {
    BoardCells cells{};
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) cells[r][c] = cellOfLetter(rows[r][c]);
    return cells;
}

TEST(LevelNotation, ReadsOurCollectionLevelByLevel) {
    const NotationCollection c = readNotation(readAll(collectionPath));
    ASSERT_EQ(c.error, "");
    EXPECT_EQ(c.heading, (std::vector<std::string>{"A small collection of our own, for the tests of the level tool and of "
                                                   "the editor's load.",
                                                   "Quarvex test collection", "the Quarvex developers"}));
    struct Expected {
        const char* title;
        int firstLine, width, height;
    };
    const Expected expected[] = {{"One push", 6, 5, 3},      {"Spare floor", 10, 11, 5},
                                 {"Counts", 22, 9, 4},       {"Too wide for the board", 25, 23, 3},
                                 {"Two boxes", 30, 6, 5}};
    ASSERT_EQ(c.levels.size(), std::size(expected));
    for (size_t i = 0; i < c.levels.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(c.levels[i].title, expected[i].title);
        EXPECT_EQ(c.levels[i].firstLine, expected[i].firstLine);
        EXPECT_EQ(c.levels[i].width, expected[i].width);
        EXPECT_EQ(c.levels[i].height, expected[i].height);
        EXPECT_EQ(placeOnBoard(c.levels[i]).has_value(), expected[i].width <= 19);
    }
    // Floor outside the walls is dropped and the level centred, the spare column on the right.
    EXPECT_EQ(*placeOnBoard(c.levels[1]), drawn({"",
                                                  "",
                                                  "       ####",
                                                  "    ####  #####",
                                                  "    #   b   o #",
                                                  "    # p ##    #",
                                                  "    ####  #####"}));
    // Run counts and '|' rows.
    EXPECT_EQ(*placeOnBoard(c.levels[2]), drawn({"", "", "", "     #########", "     # o b p #", "     #   B   #",
                                                  "     #########"}));
    // The editor opens the first level that fits.
    EXPECT_EQ(notationDesign(readAll(collectionPath)), placeOnBoard(c.levels[0]));
}

// Every fault stops the reading with its line; nothing after it is taken.
TEST(LevelNotation, FaultsNameTheirLine) {
    std::string tenThousand;
    for (int k = 0; k < 10000; ++k) tenThousand += "#\n";
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string error;
    };
    const Case cases[] = {
        {"unknown character", "#####\n#@$.#\n#x###\n", 3, "column 2: 'x' is not a level character"},
        {"free text right below a row", "; ok\n#####\nLevel one\n", 3, "column 1: 'L' is not a level character"},
        {"count at the end", "#####\n#@$.#\n4#3\n", 3, "the run count 3 at the end of the line has no character after it"},
        {"count before a row break", "#\n5#|#@$.#|3|5#\n", 2, "column 11: the run count 3 has no character after it"},
        {"count of nothing", "#\n0#\n", 2, "column 2: the run count 0 repeats nothing"},
        {"count too large", "#\n101#\n", 2, "column 3: the run count is larger than 100"},
        {"count too large on the first row", "101#\n#@$.#\n#####\n", 1, "column 3: the run count is larger than 100"},
        {"count of nothing on the first row", "; level\n0#|#@$.#\n#####\n", 2, "column 2: the run count 0 repeats nothing"},
        {"count too large after a blank line", "#####\n#@$.#\n#####\n\n200$\n#####\n", 5, "column 3: the run count is larger than 100"},
        {"binary data", std::string("#####\n#@$.\0#\n", 13), 2, "column 5 holds the byte 0x00: binary data, not text"},
        {"a 10,000-line file", tenThousand, 5001, "more than 5000 lines; a collection file holds at most that"},
        {"a long line", std::string(1001, '#'), 1, "the line is longer than 1000 characters"},
        {"a long row", "#\n100#100#100#100#100#100#100#100#100#100#1#", 2, "column 42: the row is longer than 1000 cells"},
        {"UTF-16 cut in half", "\xFF\xFE#\0#", 1, "UTF-16 text that ends in half a character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NotationCollection read = readNotation(c.text);
        EXPECT_EQ(read.errorLine, c.line);
        EXPECT_EQ(read.error, c.error);
        EXPECT_FALSE(notationDesign(c.text).has_value());
    }
}

// Collections as people share them: free text before and between the levels, apart from their
// rows, is read as comments, titles and the heading; a tab is floor.
TEST(LevelNotation, FreeTextApartFromTheRowsIsText) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> heading;
        std::vector<std::string> titles;  // one for each level read
    };
    const std::string level = "#####\n#@$.#\n#####\n";
    const Case cases[] = {
        {"a heading paragraph", "Ann's warehouse levels\nShared for fun, 2026.\n\n" + level, {"Ann's warehouse levels", "Shared for fun, 2026."}, {""}},
        {"a title right above", "A first one\n" + level + "\nA second one (harder!)\n" + level, {}, {"A first one", "A second one (harder!)"}},
        {"a paragraph between", level + "\nThe next level needs\ntwo pushes less.\n\n" + level, {}, {"", "The next level needs"}},
        {"Title: wins over text", "some words\nTitle: Named\n" + level, {}, {"Named"}},
        {"a Quarvex file's numbers", "0\n0\n1\n5\n", {}, {}},  // text, and no level
        {"numbers before blanks and words", "2026 \n1000 boxes\n300 -- a note\n\n" + level, {"2026", "1000 boxes", "300 -- a note"}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NotationCollection read = readNotation(c.text);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.heading, c.heading);
        std::vector<std::string> titles;
        for (const NotationLevel& l : read.levels) titles.push_back(l.title);
        EXPECT_EQ(titles, c.titles);
    }
    // A tab is one cell of floor, wherever it is in a row.
    const NotationCollection tabs = readNotation("\t#####\n\t#@\t.#\n\t#$###\n\t###\n");
    ASSERT_EQ(tabs.levels.size(), 1u);
    EXPECT_EQ(tabs.levels[0].rows, (std::vector<std::string>{" #####", " #@ .#", " #$###", " ###"}));
    EXPECT_EQ(tabs.levels[0].width, 5);
}

TEST(LevelNotation, LineEndsAndEncodingsReadTheSame) {
    const std::vector<std::string> rows = {";  Title here", "#####", "#@$.#", "#####"};
    auto joined = [&](const std::string& end) {
        std::string text;
        for (const auto& r : rows) text += r + end;
        return text;
    };
    auto utf16 = [](const std::string& ascii, bool big) {
        std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
        for (char c : ascii) out += big ? std::string{'\0', c} : std::string{c, '\0'};
        return out;
    };
    const std::string texts[] = {joined("\n"), joined("\r\n"), joined("\r"), "\xEF\xBB\xBF" + joined("\n"),
                                 utf16(joined("\r\n"), false), utf16(joined("\n"), true),
                                 joined("\n").substr(0, joined("\n").size() - 1)};
    const BoardCells expected = drawn({"", "", "", "       #####", "       #pbo#", "       #####"});
    for (const std::string& text : texts) {
        const NotationCollection c = readNotation(text);
        ASSERT_EQ(c.error, "");
        ASSERT_EQ(c.levels.size(), 1u);
        EXPECT_EQ(c.levels[0].title, "Title here");
        EXPECT_EQ(notationDesign(text), expected);
    }
}

// A file is taken for a level in the notation only as a whole: its characters, a wall and one
// character. Quarvex files of every form the game reads are never taken for one.
TEST(LevelNotation, OnlyAWholeLevelIsTakenForTheNotation) {
    std::string quarvex, commented, signs;
    for (int k = 0; k < 190; ++k) {
        quarvex += (k % 7 == 1 ? "1" : "0") + std::string("\r\n");
        commented += "1 # wall\r\n";
        signs += k % 2 ? "+5\r\n" : "-$1\r\n";
    }
    const struct {
        const char* what;
        std::string text;
        bool taken;
    } cases[] = {
        {"one level", "#####\n#@$.#\n#####\n", true},
        {"a Quarvex file", quarvex, false},
        {"a Quarvex file with comments", commented, false},
        {"signs and hexadecimal", signs, false},
        {"no wall", "@$.\n", false},
        {"no character", "#####\n#-$.#\n#####\n", false},
        {"two characters", "#####\n#@$+#\n#####\n", false},
        {"nothing but comments", "; a\n; b\n", false},
        {"an empty file", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(notationDesign(c.text).has_value(), c.taken) << c.what;
}

// A design written out and read back is the same design, also with an open edge.
TEST(LevelNotation, WrittenRowsReadBackAsTheSameDesign) {
    const BoardCells design = drawn({"", "     ####", "     #  ###", "   ###Bb  #", "   # p o  #", "   #####  #",
                                     "       ####"});
    const std::optional<std::vector<std::string>> rows = notationRows(design);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, (std::vector<std::string>{"--####", "--#--###", "###*$--#", "#-@-.--#", "#####--#", "----####"}));
    std::string text;
    for (const auto& r : *rows) text += r + "\n";
    const NotationCollection c = readNotation(text);
    ASSERT_EQ(c.levels.size(), 1u);
    const BoardCells placed = *placeOnBoard(c.levels[0]);
    // Centred again: 8 x 6 goes to columns 6..13 and rows 3..8, one row and two columns off the drawing.
    for (int r = 0; r < 10; ++r)
        for (int col = 0; col < 19; ++col) {
            const int fromRow = r - 1, fromColumn = col - 2;
            const int8_t was = fromRow >= 0 && fromColumn >= 0 ? design[fromRow][fromColumn] : int8_t{Empty};
            EXPECT_EQ(placed[r][col], was) << "row " << r + 1 << " column " << col + 1;
        }
    BoardCells foreign = design;
    foreign[0][0] = 9;
    EXPECT_FALSE(notationRows(foreign).has_value());
}

// The editor's load button through the simulator, in the editor set.
struct Editor {
    std::ostringstream out, err;
    SimSession session{out, err};
    GameState& g = session.state();
    Editor() { run("seed 3\nstart\nset levelSet 3\nload\nset dialogState[5] 0\n"); }
    void run(const std::string& script) { ASSERT_TRUE(session.runText(script)) << err.str(); }
    void load(const std::string& path) { run("answer open " + path + "\nmouse 913 635\nbutton down\nframe\nbutton up\n"); }
    BoardCells design() const {
        BoardCells cells{};
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 19; ++column) cells[row - 1][column - 1] = g.editorBoard.at(column, row);
        return cells;
    }
};

TEST(LevelNotationInTheEditor, TheLoadButtonOpensALevelAndACollection) {
    TempDir dir;
    writeAll(dir / "one.txt", "   #####\r\n   #@$.#\r\n   #####\r\n");
    // A collection whose first level is too big opens the next one.
    writeAll(dir / "many.TXT", "; big\n20#\n#@$----------------.#\n20#\n\n" + readAll(collectionPath));
    // The same with carriage returns alone for line ends, and blank lines between the levels.
    writeAll(dir / "cr.txt", "20#\r#@$----------------.#\r20#\r\r\r; One push\r#####\r#@$.#\r#####\r\r");
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("; UTF-16\r\n#####\r\n#@$.#\r\n#####\r\n")) utf16 += std::string{c, '\0'};
    writeAll(dir / "utf16.txt", utf16);
    const BoardCells onePush = drawn({"", "", "", "       #####", "       #pbo#", "       #####"});
    const struct {
        std::string file;
        BoardCells design;
        int column, row;
    } cases[] = {
        {"one.txt", onePush, 9, 5},
        {"many.TXT", onePush, 9, 5},
        {"cr.txt", onePush, 9, 5},
        {"utf16.txt", onePush, 9, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Editor e;
        e.g.editorBoard.at(1, 1) = Box;  // the design before the load is replaced as a whole
        e.load(dir / c.file);
        EXPECT_EQ(e.design(), c.design);
        EXPECT_EQ(e.g.playerColumn, c.column);
        EXPECT_EQ(e.g.playerRow, c.row);
        EXPECT_EQ(e.g.playBoard.at(c.column, c.row), Player);
        EXPECT_EQ(e.g.restartPending, 1);
        e.run("frame 40\n");
        EXPECT_NE(e.g.dialogState[LevelSelect], Closed);  // and the level select slides in as after any load
    }
}

TEST(LevelNotationInTheEditor, TheExtensionRuleStaysAndSavingWritesTheQuarvexFormat) {
    TempDir dir;
    const std::string level = "#####\n#@$.#\n#####\n";
    writeAll(dir / "level.dat", level);
    writeAll(dir / "level.Txt", level);
    writeAll(dir / "level.txt", level);
    for (const char* name : {"level.dat", "level.Txt"}) {
        Editor e;
        const BoardCells before = e.design();
        e.load(dir / name);
        EXPECT_EQ(e.design(), before) << name;
    }
    Editor e;
    e.load(dir / "level.txt");
    e.run("frame 40\nset dialogState[5] 0\nframe\nanswer save " + dir / "saved" + "\nmouse 795 635\nbutton down\nframe\nbutton up\n");
    std::string expected;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 19; ++column) expected += std::to_string(e.g.editorBoard.at(column, row)) + "\r\n";
    EXPECT_EQ(readAll(dir / "saved.txt"), expected);
    EXPECT_EQ(e.g.editorBoard.at(10, 5), Box);
}

}  // namespace
