// level_files_test.cpp -- custom level files: the exact bytes, save and load through real files,
// the extension and overwrite rules, the lenient numbers, failures, bounded reading, repeated loads.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "sim/sim_script.h"
#include "tests/fuzz/level_file_driver.h"
#include "tests/sim_fixture.h"
#include "tests/temp_files.h"
#include "ui/level_files.h"

namespace {

namespace fs = std::filesystem;

// The file of a design given as its 190 cells' texts, one CR LF line each.
std::string fileOfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return bytes;
}

// The start-up design: only the character, at column 4 of row 5, that is line 80.
std::string startDesignFile() {
    std::vector<std::string> lines(190, "0");
    lines[79] = "5";
    return fileOfLines(lines);
}

// A started game in the editor set with no dialog up.
struct Game : Sim {
    GameState& g = session.state();  // these tests name the state g
    Game() {
        run("seed 4\nstart\nset levelSet 3\nload\nset dialogState[5] 0\n");
        sim::beginFrame();
    }
    void save(const std::string& answer) {
        sim::queueAnswer(sim::AnswerKind::Save, answer);
        saveCustomLevel(g);
    }
    void load(const std::string& answer) {
        sim::queueAnswer(sim::AnswerKind::Open, answer);
        loadCustomLevel(g);
    }
    // Titles of the dialogs and messages shown since the last beginFrame.
    std::vector<std::string> shown() const {
        std::vector<std::string> titles;
        for (const auto& line : sim::frameTrace())
            if (line.rfind("dialog ", 0) == 0 || line.rfind("message ", 0) == 0) titles.push_back(line);
        return titles;
    }
    void setDesign(int column, int row, int code) {
        g.editorBoard.at(column, row) = static_cast<int8_t>(code);
    }
};

bool sameDesign(const Board& a, const Board& b) {
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 19; ++column)
            if (a.at(column, row) != b.at(column, row)) return false;
    return true;
}

TEST(LevelFileFormat, StartDesignIs190LinesWithTheCharacterOnLine80) {
    TempDir dir;
    Game game;
    game.save(dir / "level");
    const std::string bytes = readAll(dir / "level.txt");
    EXPECT_EQ(bytes.size(), 570u);
    EXPECT_EQ(bytes, startDesignFile());
    EXPECT_EQ(game.shown(), std::vector<std::string>{"dialog save Uložit vlastní level"});
    EXPECT_STREQ(game.g.customFilePath, (dir / "level").c_str());
    EXPECT_EQ(game.g.editorTool[9], 0);
}

TEST(LevelFileFormat, SaveAndLoadRoundTripThroughARealFile) {
    TempDir dir;
    Game game;
    // Every valid code, and foreign values that must come back unchanged, signs included.
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, -1, 127, -128, 42};
    int k = 0;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 19; ++column) game.setDesign(column, row, codes[k++ % 11]);
    const Board design = game.g.editorBoard;
    // A name with blanks and letters beyond ASCII.
    game.save(dir / "moje úroveň 1");
    const std::string bytes = readAll(dir / "moje úroveň 1.txt");
    EXPECT_EQ(bytes.substr(0, 30), "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n-1\r\n127\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 19; ++column) game.setDesign(column, row, Wall);
    game.load(dir / "moje úroveň 1.txt");
    EXPECT_TRUE(sameDesign(game.g.editorBoard, design));
    EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");
    EXPECT_EQ(game.g.customFileAccepted, 1);
    // The last row holding a character wins; within it the leftmost cell.
    ASSERT_EQ(design.at(1, 10), PlayerOnGoal);
    EXPECT_EQ(game.g.playerColumn, 1);
    EXPECT_EQ(game.g.playerRow, 10);
}

// Which file a save writes, and whether it asks first. Files that exist beforehand hold "old".
TEST(LevelFileFormat, SaveExtensionAndOverwriteRules) {
    struct Case {
        std::vector<std::string> existing;
        std::string typed;
        const char* answer;  // to the overwrite question, if one is queued
        bool asked;
        std::string written;  // the file that receives the design; empty for none
    };
    const Case cases[] = {
        {{}, "level", nullptr, false, "level.txt"},
        {{"level.txt"}, "level", "yes", true, "level.txt"},
        {{"level.txt"}, "level", "no", true, ""},
        {{}, "level.txt", nullptr, false, "level.txt.txt"},
        {{"level.txt"}, "level.txt", "yes", true, "level.txt"},
        {{"level.txt"}, "level.txt", "no", true, ""},
        // Yes replaces the file that raised the question, whatever case the file system keeps.
        {{"level.TXT"}, "level", "yes", true, "level.TXT"},
        {{"level.TXT"}, "level", "no", true, ""},
        {{"level.txt", "level.TXT"}, "level", "yes", true, "level.txt"},
        {{"level", "level.TXT"}, "level", "yes", true, "level"},
        {{"level"}, "level", "yes", true, "level"},
        {{"level.txt.txt"}, "level.txt", "yes", true, "level.txt.txt"},
        {{"other.txt"}, "level", nullptr, false, "level.txt"},
    };
    for (const Case& c : cases) {
        if (!caseSensitiveNames && c.existing.size() == 2 && c.existing[0] == "level.txt") continue;  // one file there
        SCOPED_TRACE("typed " + c.typed + (c.existing.empty() ? "" : ", existing " + c.existing[0]));
        TempDir dir;
        for (const auto& name : c.existing) writeAll(dir / name, "old\r\n");
        Game game;
        if (c.answer != nullptr) sim::queueAnswer(sim::AnswerKind::Message, c.answer);
        game.save(dir / c.typed);

        std::vector<std::string> expectedShown{"dialog save Uložit vlastní level"};
        if (c.asked) expectedShown.push_back("message Přepsat soubor?");
        EXPECT_EQ(game.shown(), expectedShown);

        std::set<std::string> expectedFiles(c.existing.begin(), c.existing.end());
        if (!c.written.empty()) expectedFiles.insert(c.written);
        EXPECT_EQ(filesIn(dir.path), expectedFiles);
        for (const auto& name : expectedFiles)
            EXPECT_EQ(readAll(dir / name), name == c.written ? startDesignFile() : "old\r\n") << name;
        EXPECT_EQ(game.g.editorTool[9], 0);
    }
}

// A save replaces the file a link names, and keeps the link; a link to nothing creates the file it
// names. The replaced file keeps its permissions, and no temporary file is left beside it.
TEST(LevelFileFormat, SavingThroughLinksReplacesTheFilesTheyName) {
    if (!symbolicLinks) GTEST_SKIP() << "no symbolic links here";
    TempDir dir;
    fs::create_directory(dir / "real");
    writeAll(dir / "real/target.txt", "old\r\n");
    fs::permissions(dir / "real/target.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/target.txt", dir / "link.txt");
    fs::create_symlink("made.txt", dir / "dangling.txt");
    Game game;
    sim::queueAnswer(sim::AnswerKind::Message, "yes");
    game.save(dir / "link.txt");
    game.save(dir / "dangling");
    EXPECT_EQ(game.shown(), (std::vector<std::string>{"dialog save Uložit vlastní level", "message Přepsat soubor?",
                                                      "dialog save Uložit vlastní level"}));
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(readAll(dir / "real/target.txt"), startDesignFile());
    EXPECT_EQ(readAll(dir / "made.txt"), startDesignFile());
    EXPECT_EQ(fs::status(dir / "real/target.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(filesIn(dir.path), (std::set<std::string>{"real", "link.txt", "dangling.txt", "made.txt"}));
    EXPECT_EQ(filesIn(dir.path / "real"), std::set<std::string>{"target.txt"});
}

TEST(LevelFileFormat, CancelledSaveWritesNothing) {
    Game game;
    game.g.editorTool[9] = 1;
    game.g.customFilePath[0] = 'x';
    game.save("");
    EXPECT_STREQ(game.g.customFilePath, "");
    EXPECT_EQ(game.g.editorTool[9], 0);
    EXPECT_EQ(game.shown(), std::vector<std::string>{"dialog save Uložit vlastní level"});
}

// Only ".txt" and ".TXT" are read; every load, read or not, restarts from the design.
TEST(LevelFileFormat, LoadReadsOnlyTxtNamesAndAlwaysRestarts) {
    struct Case {
        std::string name;  // empty: the dialog is cancelled
        bool read;
    };
    const Case cases[] = {{"LEVEL.TXT", true}, {"level.txt", true}, {"level.Txt", false},
                          {"level.dat", false}, {"", false}};
    std::vector<std::string> lines(190, "0");
    lines[0] = "1";
    lines[2 * 19 + 6] = "5";  // the character at column 7, row 3
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.empty() ? "cancelled" : c.name);
        TempDir dir;
        if (!c.name.empty()) writeAll(dir / c.name, fileOfLines(lines));
        Game game;
        game.g.playBoard.at(10, 10) = Box;  // a tested position that the load must replace
        game.g.editorTool[10] = 1;
        const Board before = game.g.editorBoard;
        game.load(c.name.empty() ? "" : dir / c.name);

        EXPECT_EQ(game.g.customFileAccepted, c.read ? 1 : 0);
        EXPECT_EQ(game.g.editorBoard.at(1, 1), c.read ? Wall : Empty);
        if (!c.read) {
            EXPECT_TRUE(sameDesign(game.g.editorBoard, before));
        }
        EXPECT_EQ(game.g.playerColumn, c.read ? 7 : 4);
        EXPECT_EQ(game.g.playerRow, c.read ? 3 : 5);
        EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");
        EXPECT_EQ(game.shown(), std::vector<std::string>{"dialog open Nahrát vlastní level"});
    }
}

// Each line of the file is one case; cells after the file's last line become Empty.
TEST(LevelFileFormat, LenientNumberConversion) {
    struct Case {
        const char* line;
        int cell;
    };
    const Case cases[] = {
        {"3", 3},        {"   3", 3},     {"\t \t3", 3},    {"+3", 3},       {"3 box in the corner", 3},
        {"$3", 3},       {"", 0},         {"-1", -1},       {"$1F", 31},     {"$ff", -1},
        {"%101", 5},     {"%1012", 5},    {"-$10", -16},    {"12abc", 12},   {"abc", 0},
        {"256", 0},      {"257", 1},      {"300", 44},      {"-129", 127},   {"99999999999", -1},
        {"- 3", 0},      {"$", 0},        {"%", 0},         {"$g", 0},       {"3.9", 3},
        {"0x10", 0},     {"+-3", 0},      {"6\t; goal", 6}, {"$-3", 0},      {"007", 7},
        {"-%11", -3},    {"4\r5", 4},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(c.line);
    TempDir dir;
    writeAll(dir / "numbers.txt", fileOfLines(lines));
    Game game;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 19; ++column) game.setDesign(column, row, Wall);
    game.load(dir / "numbers.txt");
    int k = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(game.g.editorBoard.at(k % 19 + 1, k / 19 + 1), c.cell) << "line \"" << c.line << "\"";
        ++k;
    }
    for (; k < 190; ++k) EXPECT_EQ(game.g.editorBoard.at(k % 19 + 1, k / 19 + 1), Empty) << "cell " << k;
}

TEST(LevelFileFormat, LineFeedsAloneAndLinesAfterThe190thAreIgnored) {
    std::string bytes;
    for (int k = 0; k < 190; ++k) bytes += k == 0 ? "2\n" : "0\n";
    for (int k = 0; k < 30; ++k) bytes += "1\n";
    TempDir dir;
    writeAll(dir / "long.txt", bytes);
    Game game;
    game.load(dir / "long.txt");
    EXPECT_EQ(game.g.editorBoard.at(1, 1), Box);
    EXPECT_EQ(game.g.editorBoard.at(4, 5), Empty);
    EXPECT_EQ(platform::textFileBytesRead(0), 190u * 2);
}

// A file whose first 190 lines each start with a code is a Quarvex file, for the load button and
// for a paste alike, also when its notes look like a level's rows or a drawn level follows the
// codes; the same rows that do not all start with a code are a drawing.
TEST(LevelFileFormat, CodesWithNotesOrTextAfterThemAreCodes) {
    std::vector<std::string> noted(190, "0");
    noted[186] = "1 #";  // the last four cells: a wall, the character, a box and a goal, each with its symbol
    noted[187] = "5 @";
    noted[188] = "2 $";
    noted[189] = "3 .";
    std::vector<std::string> start(190, "0");
    start[79] = "5";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<int, int>> cells;  // (line, code) of the cells that are not floor
    };
    const Case cases[] = {
        {"notes that look like symbols", fileOfLines(noted), {{187, Wall}, {188, Player}, {189, Box}, {190, Goal}}},
        {"a drawn level after the 190 codes", fileOfLines(start) + "\r\n#####\r\n#@$.#\r\n#####\r\n", {{80, Player}}},
        {"a drawing after a number", "1\r\n#####\r\n#@$.#\r\n#####\r\n",
         {{65, Wall}, {66, Wall}, {67, Wall}, {68, Wall}, {69, Wall}, {84, Wall}, {85, Player}, {86, Box}, {87, Goal},
          {88, Wall}, {103, Wall}, {104, Wall}, {105, Wall}, {106, Wall}, {107, Wall}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeAll(dir / "level.txt", c.text);
        for (const bool paste : {false, true}) {
            SCOPED_TRACE(paste ? "pasted" : "loaded");
            Game game;
            game.setDesign(1, 1, Wall);
            if (paste) {
                sim::setClipboard(c.text);
                EXPECT_TRUE(pasteDesign(game.g));
            } else {
                game.load(dir / "level.txt");
            }
            for (int k = 1; k <= 190; ++k) {
                int8_t code = Empty;
                for (const auto& [line, cell] : c.cells)
                    if (line == k) code = static_cast<int8_t>(cell);
                EXPECT_EQ(game.g.editorBoard.at((k - 1) % 19 + 1, (k - 1) / 19 + 1), code) << "line " << k;
            }
        }
    }
}

// The design of the encoding tests: line k holds k % 7, so a lost or extra line shows.
int8_t codeOfLine(int k) { return static_cast<int8_t>(k % 7); }

// A text as UTF-16 with its byte-order mark, the text being UTF-8.
std::string asUtf16(const std::string& utf8, bool little) {
    std::u32string points;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = n == 1 ? lead : lead & (0x3F >> (n - 1));
        for (size_t k = 1; k < n; ++k) point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points.push_back(point);
        i += n;
    }
    std::string bytes;
    auto unit = [&](unsigned u) {
        bytes += static_cast<char>(little ? u & 0xFF : u >> 8);
        bytes += static_cast<char>(little ? u >> 8 : u & 0xFF);
    };
    unit(0xFEFF);
    for (char32_t p : points) {
        if (p < 0x10000) {
            unit(p);
        } else {
            unit(0xD800 + ((p - 0x10000) >> 10));
            unit(0xDC00 + ((p - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// Files as common editors write them: every one reads as the same 190 cells.
TEST(LevelFileFormat, FilesFromCommonEditors) {
    auto lines = [](const std::string& end, const std::string& comment = "") {
        std::string bytes;
        for (int k = 0; k < 190; ++k) bytes += std::to_string(codeOfLine(k)) + comment + end;
        return bytes;
    };
    // Old Mac files: an empty line is a 0, so the zeros here are empty lines between CRs.
    std::string crWithEmptyLines;
    for (int k = 0; k < 190; ++k) crWithEmptyLines += (codeOfLine(k) == 0 ? "" : std::to_string(codeOfLine(k))) + "\r";
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"CR LF", lines("\r\n")},
        {"LF", lines("\n")},
        {"CR", lines("\r")},
        {"CR without the last one", lines("\r").substr(0, lines("\r").size() - 1)},
        {"CR with empty lines", crWithEmptyLines},
        {"CR CR LF, converted twice", lines("\r\r\n")},
        {"UTF-8 mark, CR LF", bom + lines("\r\n")},
        {"UTF-8 mark, LF", bom + lines("\n")},
        {"UTF-8 mark, CR", bom + lines("\r")},
        {"UTF-16 little-endian, CR LF", asUtf16(lines("\r\n"), true)},
        {"UTF-16 big-endian, CR LF", asUtf16(lines("\r\n"), false)},
        {"UTF-16 little-endian, LF", asUtf16(lines("\n"), true)},
        {"UTF-16 big-endian, CR", asUtf16(lines("\r"), false)},
        {"UTF-16 with comments beyond ASCII", asUtf16(lines("\r\n", " ; bedna v rohu, žádný 📦"), true)},
        {"UTF-8 comments beyond ASCII", bom + lines("\r\n", " ; řádek 📦")},
    };
    TempDir dir;
    Game game;
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        writeAll(dir / "editor.txt", f.bytes);
        game.setDesign(8, 8, Wall);
        game.load(dir / "editor.txt");
        for (int k = 0; k < 190; ++k)
            ASSERT_EQ(game.g.editorBoard.at(k % 19 + 1, k / 19 + 1), codeOfLine(k)) << "line " << k + 1;
        EXPECT_EQ(game.shown(), std::vector<std::string>{"dialog open Nahrát vlastní level"});
        EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");
        game.g.restartPending = 0;
        sim::beginFrame();
    }
}

// Long comments cost no cells: only the first 256 bytes of a line are kept, the rest is read past,
// and every file of 190 lines is read to its end.
TEST(LevelFileBounds, LongCommentLinesLoseNoCells) {
    for (size_t comment : {1100u, 5000u, 300000u}) {
        SCOPED_TRACE(comment);
        std::string bytes;
        for (int k = 0; k < 190; ++k) bytes += std::to_string(codeOfLine(k)) + " ;" + std::string(comment, 'x') + "\r\n";
        TempDir dir;
        writeAll(dir / "comments.txt", bytes);
        Game game;
        game.load(dir / "comments.txt");
        for (int k = 0; k < 190; ++k)
            ASSERT_EQ(game.g.editorBoard.at(k % 19 + 1, k / 19 + 1), codeOfLine(k)) << "line " << k + 1;
        EXPECT_EQ(platform::textFileBytesRead(0), bytes.size());
    }
}

// Any file whose first line ends in LF or CR LF is split into exactly the lines a plain reader
// finds: split at each LF, one CR before it (or before the end) dropped, lines cut at 256 bytes.
TEST(LevelFileFormat, FilesWithLineFeedsSplitAsBefore) {
    std::mt19937 random(77);
    TempDir dir;
    const std::string path = dir / "any.txt";
    const char alphabet[] = {'0', '5', '-', ' ', '\r', '\r', '\n', '\n', 'x', '\0', '\xEF', '\xFF'};
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const size_t size = random() % (round % 50 == 0 ? 3000 : 60);
        for (size_t i = 0; i < size; ++i) bytes += alphabet[random() % sizeof alphabet];
        if (round % 3 == 0) bytes.insert(random() % (bytes.size() + 1), std::string(300, 'y'));
        const size_t firstEnd = bytes.find_first_of("\r\n");
        if (firstEnd == std::string::npos) continue;
        const size_t afterCrs = bytes.find_first_not_of('\r', firstEnd);
        if (afterCrs != std::string::npos && bytes[afterCrs] != '\n') continue;  // a lone CR: CR ends
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0) continue;  // marks
        std::vector<std::string> expected;
        for (size_t start = 0; start < bytes.size();) {
            size_t end = bytes.find('\n', start);
            std::string line = bytes.substr(start, (end == std::string::npos ? bytes.size() : end) - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            expected.push_back(line.substr(0, 256));
            start = end == std::string::npos ? bytes.size() : end + 1;
        }
        writeAll(path, bytes);
        ASSERT_TRUE(platform::openTextFileForReading(0, path));
        for (size_t k = 0; k < expected.size() + 2; ++k)
            ASSERT_EQ(platform::readTextLine(0, 256), k < expected.size() ? expected[k] : "") << "round " << round << " line " << k;
        platform::closeTextFile(0);
    }
}

TEST(LevelFileFormat, CharacterSearchTakesTheLowestRowThenTheLeftmostCell) {
    std::vector<std::string> lines(190, "0");
    lines[1 * 19 + 4] = "5";   // (5, 2)
    lines[6 * 19 + 8] = "6";   // (9, 7)
    lines[6 * 19 + 2] = "5";   // (3, 7): the left one of the lowest row
    TempDir dir;
    writeAll(dir / "two.txt", fileOfLines(lines));
    writeAll(dir / "none.txt", fileOfLines(std::vector<std::string>(190, "1")));
    Game game;
    game.load(dir / "two.txt");
    EXPECT_EQ(game.g.playerColumn, 3);
    EXPECT_EQ(game.g.playerRow, 7);
    EXPECT_EQ(game.g.playerPixelX, 144.0f);
    EXPECT_EQ(game.g.playerPixelY, 399.0f);
    EXPECT_EQ(game.g.playBoard.at(9, 7), PlayerOnGoal);  // the other cells keep their codes
    EXPECT_EQ(game.g.playBoard.at(5, 2), Player);

    game.load(dir / "none.txt");  // no character: the position stays
    EXPECT_EQ(game.g.playerColumn, 3);
    EXPECT_EQ(game.g.playerRow, 7);
    EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");
}

// A save that cannot be made is reported and leaves the design alone.
TEST(LevelFileFailures, UnwritableTargetsAreReported) {
    struct Case {
        const char* what;
        std::string typed;
        bool makeDirectory;  // level.txt is a directory
    };
    const Case cases[] = {{"a folder that does not exist", "missing/level", false},
                          {"a directory under the name", "level", true},
                          {"a name that ends as a folder's does", "", false},
                          {"a folder's name and a slash", "level.txt/", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.makeDirectory) fs::create_directory(dir / "level.txt");
        Game game;
        game.setDesign(8, 8, Box);
        const Board design = game.g.editorBoard;
        // A slash at the end, as a dialog answers on every system (dir / "" ends in the system's own).
        game.save(c.typed.empty() ? dir.path.string() + "/" : dir / c.typed);
        EXPECT_EQ(game.shown(), (std::vector<std::string>{"dialog save Uložit vlastní level",
                                                          "message Uložení se nezdařilo"}));
        EXPECT_TRUE(sameDesign(game.g.editorBoard, design));
        EXPECT_EQ(filesIn(dir.path), c.makeDirectory ? std::set<std::string>{"level.txt"} : std::set<std::string>{});
        EXPECT_EQ(game.g.editorTool[9], 0);
    }
}

// On Windows, a name that Windows would not keep as given is refused with the notice of a file
// that cannot be saved, saying why, before any question: nothing is written, and the design stays.
TEST(LevelFileFailures, NamesWindowsWouldNotKeepAreRefused) {
    if (!windowsNames) GTEST_SKIP() << "every such name is a plain one here";
    struct Case {
        const char* typed;
        const char* why;
    };
    const Case cases[] = {
        {"CON", "Soubor CON nelze uložit: název CON si Windows vyhrazují pro zařízení."},
        {"com1.txt", "Soubor com1.txt nelze uložit: název com1.txt si Windows vyhrazují pro zařízení."},
        {"out/Nul", "Soubor Nul nelze uložit: název Nul si Windows vyhrazují pro zařízení."},
        {"out./level", "Soubor level nelze uložit: Windows by z názvu out. vypustily tečku nebo mezeru na konci."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TempDir dir;
        fs::create_directory(dir / "out");
        Game game;
        game.setDesign(8, 8, Box);
        const Board design = game.g.editorBoard;
        game.save(dir / c.typed);
        EXPECT_EQ(game.shown(), (std::vector<std::string>{"dialog save Uložit vlastní level",
                                                          "message Uložení se nezdařilo"}));
        EXPECT_EQ(sim::lastMessageText(), c.why);
        EXPECT_TRUE(sameDesign(game.g.editorBoard, design));
        EXPECT_EQ(filesIn(dir.path), std::set<std::string>{"out"});
        EXPECT_EQ(filesIn(dir / "out"), std::set<std::string>{});
    }
}

// A save over a file that another program holds open, shared with nobody, says so and keeps the
// file as it was.
TEST(LevelFileFailures, ASaveOverAFileHeldOpenSaysSoAndKeepsIt) {
    if (!windowsNames) GTEST_SKIP() << "no sharing modes here";
    TempDir dir;
    writeAll(dir / "level.txt", "old\r\n");
    HeldOpen held(dir / "level.txt");
    ASSERT_TRUE(held.held());
    Game game;
    sim::queueAnswer(sim::AnswerKind::Message, "yes");
    game.save(dir / "level");
    EXPECT_EQ(game.shown(), (std::vector<std::string>{"dialog save Uložit vlastní level", "message Přepsat soubor?",
                                                      "message Uložení se nezdařilo"}));
    EXPECT_EQ(sim::lastMessageText(), "Soubor level.txt nelze uložit: má ho otevřený jiný program.");
    held.release();
    EXPECT_EQ(readAll(dir / "level.txt"), "old\r\n");
    EXPECT_EQ(filesIn(dir.path), std::set<std::string>{"level.txt"});
}

TEST(LevelFileFailures, AnUnreadableFileKeepsTheDesign) {
    TempDir dir;
    fs::create_directory(dir / "folder.txt");
    Game game;
    game.setDesign(8, 8, Box);
    game.g.playBoard.at(2, 2) = Wall;
    const Board design = game.g.editorBoard;
    game.load(dir / "folder.txt");
    EXPECT_EQ(game.shown(), (std::vector<std::string>{"dialog open Nahrát vlastní level",
                                                      "message Nahrání se nezdařilo"}));
    EXPECT_TRUE(sameDesign(game.g.editorBoard, design));
    EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");  // and the test board starts from it again
    EXPECT_EQ(game.g.playBoard.at(2, 2), Empty);
}

// Only a file that is not there reads as no lines: a missing name or a link to nothing.
TEST(LevelFileFailures, AMissingFileReadsAsNoLines) {
    for (const char* name : {"gone.txt", "dangling.txt"}) {
        if (!symbolicLinks && std::string(name) == "dangling.txt") continue;
        SCOPED_TRACE(name);
        TempDir dir;
        if (symbolicLinks) fs::create_symlink(dir / "nowhere.txt", dir / "dangling.txt");
        Game game;
        game.setDesign(8, 8, Box);
        game.load(dir / name);
        EXPECT_EQ(game.shown(), std::vector<std::string>{"dialog open Nahrát vlastní level"});
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 19; ++column) EXPECT_EQ(game.g.editorBoard.at(column, row), Empty);
        EXPECT_EQ(game.g.playerColumn, 4);  // nothing to find: the character stays where it was
        EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");
    }
}

// A name that cannot even be looked at is not a missing file: the player is told, and the
// design stays. (A folder the player may not enter is tested as a user without root, in
// level_files_disk_test.)
TEST(LevelFileFailures, ANameThatCannotBeLookedAtKeepsTheDesign) {
    if (!symbolicLinks) GTEST_SKIP() << "no symbolic links here";
    TempDir dir;
    fs::create_symlink(dir / "b.txt", dir / "a.txt");  // a loop of links
    fs::create_symlink(dir / "a.txt", dir / "b.txt");
    writeAll(dir / "plain", "0\r\n");
    const std::string names[] = {dir / "a.txt", dir / "plain/level.txt", dir / (std::string(300, 'x') + ".txt")};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 80));
        Game game;
        game.setDesign(8, 8, Box);
        const Board design = game.g.editorBoard;
        game.load(name);
        EXPECT_EQ(game.shown(), (std::vector<std::string>{"dialog open Nahrát vlastní level",
                                                          "message Nahrání se nezdařilo"}));
        EXPECT_TRUE(sameDesign(game.g.editorBoard, design));
        EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");
    }
}

// A 100 MB file is read only as far as the cells need.
TEST(LevelFileBounds, AHugeFileIsReadOnlyAsFarAsNeeded) {
    TempDir dir;
    const std::string valid = startDesignFile();
    writeAll(dir / "tail.txt", valid);
    fs::resize_file(dir / "tail.txt", 100u << 20);  // sparse zeros after the 190 lines
    writeAll(dir / "zeros.txt", "");
    fs::resize_file(dir / "zeros.txt", 100u << 20);  // one line of 100 MB of zero bytes

    Game game;
    game.setDesign(8, 8, Box);
    game.load(dir / "tail.txt");
    EXPECT_EQ(platform::textFileBytesRead(0), 570u);
    EXPECT_EQ(game.g.editorBoard.at(4, 5), Player);
    EXPECT_EQ(game.g.editorBoard.at(8, 8), Empty);

    game.setDesign(8, 8, Box);
    game.load(dir / "zeros.txt");
    EXPECT_GT(platform::textFileBytesRead(0), 0u);
    EXPECT_LE(platform::textFileBytesRead(0), levelfile::maxBytesPerLoad);
    EXPECT_EQ(game.g.editorBoard.at(8, 8), Empty);
    EXPECT_EQ(levelfile::brokenAfterLoad(game.g), "");
}

// Seeded inputs through the same reader as the fuzz target: random bytes must leave a sane state,
// and generated lines of known value must read back as exactly that value.
TEST(LevelFileBounds, SeededRandomInputs) {
    TempDir dir;
    Game game;
    std::mt19937 random(20240611);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    for (int round = 0; round < 2000; ++round) {
        std::string bytes(static_cast<size_t>(pick(round % 10 == 0 ? 20000 : 1200)), '\0');
        const char* alphabet = round % 2 == 0 ? "0123456789$%+- \t\r\nabcDEF" : nullptr;
        for (char& b : bytes) b = alphabet != nullptr ? alphabet[pick(25)] : static_cast<char>(pick(256));
        ASSERT_TRUE(levelfile::loadBytes(game.g, dir / "random.txt",
                                         reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_EQ(levelfile::brokenAfterLoad(game.g), "") << "round " << round;
        game.g.restartPending = 0;
    }

    const char* words[] = {"", " box", "\tcomment", " ; x", "  $%+-"};
    const unsigned bases[] = {10, 16, 2};
    for (int round = 0; round < 1000; ++round) {
        std::string bytes;
        int8_t expected[190];
        for (int k = 0; k < 190; ++k) {
            const int value = pick(200001) - 100000;
            const unsigned base = bases[pick(3)];
            std::string digits;
            unsigned magnitude = static_cast<unsigned>(value < 0 ? -value : value);
            do {
                digits.insert(digits.begin(), "0123456789abcdef"[magnitude % base]);
                magnitude /= base;
            } while (magnitude != 0);
            if (pick(2) == 0)
                for (char& d : digits) d = static_cast<char>(std::toupper(static_cast<unsigned char>(d)));
            std::string line(static_cast<size_t>(pick(4)), pick(2) == 0 ? ' ' : '\t');
            line += value < 0 ? "-" : (pick(3) == 0 ? "+" : "");
            line += base == 16 ? "$" : base == 2 ? "%" : "";
            line += digits + words[pick(5)];
            bytes += line + (pick(4) == 0 ? "\n" : "\r\n");
            expected[k] = static_cast<int8_t>(static_cast<uint8_t>(static_cast<unsigned>(value) & 0xFFu));
        }
        ASSERT_TRUE(levelfile::loadBytes(game.g, dir / "lines.txt",
                                         reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        for (int k = 0; k < 190; ++k)
            ASSERT_EQ(game.g.editorBoard.at(k % 19 + 1, k / 19 + 1), expected[k]) << "round " << round << " line " << k + 1;
        ASSERT_EQ(levelfile::brokenAfterLoad(game.g), "");
        game.g.restartPending = 0;
    }
}

int openDescriptors() {
#ifdef _WIN32
    return runtimeDescriptors();  // tests/windows_build/posix_for_tests.h
#endif
    int count = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d) != nullptr) ++count;
        ::closedir(d);
    }
    return count;
}

// Each load restarts the presentation once; nothing else piles up.
TEST(LevelFileRestart, FiftyLoadsInARow) {
    TempDir dir;
    writeAll(dir / "level.txt", startDesignFile());
    Game game;
    ASSERT_TRUE(game.session.runText("frame\n"));
    const int sprites = sim::loadedSpriteCount();
    EXPECT_GT(sprites, 0);  // every picture there is, and the derived copies
    const int descriptors = openDescriptors();
    const uint32_t presentations = game.g.presentations;
    for (int k = 1; k <= 50; ++k) {
        game.setDesign(k % 19 + 1, 9, Wall);
        game.load(dir / "level.txt");
        ASSERT_EQ(game.g.restartPending, 1);
        ASSERT_TRUE(game.session.runText("frame\nset dialogState[5] 0\n"));
        ASSERT_EQ(game.g.restartPending, 0);
        ASSERT_EQ(game.g.presentations, presentations + k);
        ASSERT_EQ(sim::loadedSpriteCount(), sprites);
        ASSERT_EQ(openDescriptors(), descriptors);
        ASSERT_EQ(game.g.editorBoard.at(k % 19 + 1, 9), Empty);
    }
}

}  // namespace
