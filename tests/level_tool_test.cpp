// level_tool_test.cpp -- quarvex-levels run in-process: import, export, solve and check, bad input, import against permissions, a signal and a full disk, and the 200 built-in levels through it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/level.h"
#include "platform/common/file_access.h"
#include "tests/temp_files.h"
#include "tests/tool_run.h"
#include "levelformat/level_source.h"
#include "tools/levels/level_tool.h"
#include "levelformat/notation.h"

namespace {

namespace fs = std::filesystem;

// A Quarvex level file: one code per line, CR LF, as the game writes it.
std::string quarvexFile(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) text += std::to_string(code) + "\r\n";
    return text;
}

// The codes of a small level drawn in the notation, centred as the editor loads it.
std::vector<int> codesOf(const std::string& notation) {
    const std::optional<BoardCells> cells = placeOnBoard(readNotation(notation).levels.at(0));
    std::vector<int> codes;
    for (const auto& row : *cells)
        for (int8_t code : row) codes.push_back(code);
    return codes;
}

TEST(LevelTool, ImportsOurCollection) {
    TempDir dir;
    const ToolRun r = tool({"import", collectionPath, dir / "out"});
    EXPECT_EQ(r.status, levels::exitDone);
    EXPECT_EQ(r.err, "");
    const std::string out = dir / "out";
    const auto wrote = [&](const std::string& name) { return "wrote " + systemPath(out + "/" + name); };
    EXPECT_EQ(r.out, wrote("collection-001.txt") + " \"One push\", 5 x 3\n" +
                     wrote("collection-002.txt") + " \"Spare floor\", 11 x 5\n" +
                     wrote("collection-003.txt") + " \"Counts\", 9 x 4\n"
                     "skipped collection-004 \"Too wide for the board\" (line 25): 23 x 3, larger than the 19 x 10 board\n" +
                     wrote("collection-005.txt") + " \"Two boxes\", 6 x 5\n"
                     "5 levels: 4 written, 1 skipped (1 larger than the board)\n");
    EXPECT_EQ(filesIn(out), (std::set<std::string>{"collection-001.txt", "collection-002.txt", "collection-003.txt",
                                                   "collection-005.txt"}));
    std::vector<int> one(190, 0);
    for (int column = 8; column <= 12; ++column) one[3 * 19 + column - 1] = one[5 * 19 + column - 1] = 1;
    one[4 * 19 + 7] = 1, one[4 * 19 + 8] = 5, one[4 * 19 + 9] = 2, one[4 * 19 + 10] = 3, one[4 * 19 + 11] = 1;
    EXPECT_EQ(readAll(out + "/collection-001.txt"), quarvexFile(one));
}

TEST(LevelTool, ExportWritesOneLevelOrACollectionWithTitles) {
    TempDir dir;
    writeAll(dir / "first.txt", quarvexFile(codesOf("  ####\n###-.#\n#@$--#\n######\n")));
    writeAll(dir / "second.txt", quarvexFile(codesOf("#####\n#+*-#\n#####\n")));
    const ToolRun one = tool({"export", dir / "first.txt"});
    EXPECT_EQ(one.status, levels::exitDone);
    EXPECT_EQ(one.out, "--####\n###-.#\n#@$--#\n######\n");
    const ToolRun both = tool({"export", dir / "first.txt", dir / "second.txt", collectionPath});
    EXPECT_EQ(both.status, levels::exitDone);
    EXPECT_EQ(both.err, "");
    EXPECT_EQ(both.out,
              "; first\n--####\n###-.#\n#@$--#\n######\n\n"
              "; second\n#####\n#+*-#\n#####\n\n"
              "; One push\n#####\n#@$.#\n#####\n\n"
              "; Spare floor\n---####\n####--#####\n#---$---.-#\n#-@-##----#\n####--#####\n\n"
              "; Counts\n#########\n#-.-$-@-#\n#---*---#\n#########\n\n"
              "; Too wide for the board\n#######################\n#@$------------------.#\n#######################\n\n"
              "; Two boxes\n######\n#-.--#\n#-$$-#\n#-.@-#\n######\n");
    // The collection reads back as the same levels.
    const NotationCollection back = readNotation(both.out);
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.levels.size(), 7u);
    EXPECT_EQ(back.levels[3].title, "Spare floor");
}

TEST(LevelTool, SolveGivesTheSolutionOrSaysWhyNot) {
    const struct {
        const char* what;
        std::string level;
        std::vector<std::string> options;
        int status;
        std::string out;
    } cases[] = {
        {"one push", "#####\n#@$.#\n#####\n", {}, levels::exitDone,
         "solution R\nmoves 1, pushes 1, box changes 0 (2 positions searched)\n"},
        {"a walk before the pushes", "######\n#-.--#\n#-$$-#\n#-.@-#\n######\n", {}, levels::exitDone,
         "solution lUdrruulDrdL\nmoves 12, pushes 3, box changes 1 (10 positions searched)\n"},
        {"a box in a corner", "#####\n#$-.#\n#-@-#\n#####\n", {}, levels::exitProblems, "no solution\n"},
        {"a goal out of reach", "########\n#@$.#.$#\n########\n", {}, levels::exitProblems, "no solution\n"},
        {"the budget runs out", "######\n#-.--#\n#-$$-#\n#-.@-#\n######\n",
         {"--max-positions", "3"}, levels::exitProblems, "not solved within 3 positions\n"},
        {"nothing to do", "#####\n#@*-#\n#####\n", {}, levels::exitDone,
         "solution (none needed: no goal is uncovered)\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(dir / "level.txt", c.level);
        std::vector<std::string> args = {"solve"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(dir / "level.txt");
        const ToolRun r = tool(args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        // The same level as a Quarvex file gives the same answer.
        writeAll(dir / "quarvex.txt", quarvexFile(codesOf(c.level)));
        args.back() = dir / "quarvex.txt";
        EXPECT_EQ(tool(args).out, c.out);
    }
    // A level the solver cannot take is a problem of that level: the others are solved, and the
    // reason stands under its heading as well as in the message.
    const ToolRun r = tool({"solve", collectionPath});
    EXPECT_EQ(r.status, levels::exitProblems);
    EXPECT_NE(r.out.find("collection-004 \"Too wide for the board\":\n"
                         "not searched: 23 x 3 is larger than the 19 x 10 board the solver works on\n\n"
                         "collection-005 \"Two boxes\":\nsolution lUdrruulDrdL\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.err, collectionPath + ":25: 23 x 3 is larger than the 19 x 10 board the solver works on; it cannot be solved\n");
}

TEST(LevelTool, CheckNamesEveryProblem) {
    const std::vector<int> good = codesOf("#####\n#@$.#\n#####\n");
    auto with = [&](std::vector<std::pair<int, int>> changes) {  // (line, code)
        std::vector<int> codes = good;
        for (auto [line, code] : changes) codes[static_cast<size_t>(line - 1)] = code;
        return codes;
    };
    // The level stands on rows 4..6, columns 8..12: on row 5 the wall on line 84, the character
    // on 85, the box on 86 and the goal on 87.
    const struct {
        const char* what;
        std::vector<int> codes;
        std::vector<std::string> options;
        std::vector<std::string> problems;  // after "FILE:"
    } cases[] = {
        {"a good level", good, {"--solve"}, {}},
        {"no character", with({{85, 0}}), {}, {"1: not exactly one character: none"}},
        {"two characters", with({{61, 5}}), {},
         {"61: not exactly one character: 2, at column 4, row 4; column 9, row 5",
          "1: floor the character can reach at the board's edge: column 1, row 1; column 2, row 1; column 3, row 1; "
          "column 4, row 1 and 50 more"}},
        {"fewer boxes than goals", with({{86, 0}}), {}, {"1: fewer boxes than goals: 0 boxes, 1 goals"}},
        {"a gap in the wall", with({{84, 0}}), {},
         {"1: floor the character can reach at the board's edge: column 1, row 1; column 2, row 1; column 3, row 1; "
          "column 4, row 1 and 50 more"}},
        {"codes outside 0..6", with({{1, 9}, {190, -3}}), {},
         {"1: the code 9 (column 1, row 1) is outside 0..6", "190: the code -3 (column 19, row 10) is outside 0..6"}},
        {"unsolvable", with({{86, 3}, {87, 2}}), {"--solve"}, {"1: unsolvable: no sequence of pushes covers every goal"}},
        {"not searched", with({{85, 0}}), {"--solve"},
         {"1: not exactly one character: none", "1: not searched: the level has no character"}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir / "level.txt";
        writeAll(path, quarvexFile(c.codes));
        std::vector<std::string> args = {"check"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(path);
        const ToolRun r = tool(args);
        std::string expected = c.problems.empty() ? path + ": no problems\n" : "";
        for (const std::string& p : c.problems) expected += path + ":" + p + "\n";
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.status, c.problems.empty() ? levels::exitDone : levels::exitProblems);
    }
    // In a collection every problem names its level and the line where the level starts.
    const ToolRun r = tool({"check", collectionPath});
    EXPECT_EQ(r.out, collectionPath + ":25: collection-004 \"Too wide for the board\": 23 x 3 is larger than the 19 x 10 board\n");
    EXPECT_EQ(r.status, levels::exitProblems);
}

// A Quarvex file is read as the game's load reads it, whatever its lines hold, so that the tool
// never calls a file broken that the game opens: what the game would not have written so is named
// in a warning, and the level is checked as the game has it.
TEST(LevelTool, ReadsAQuarvexFileAsTheGameDoes) {
    // The level stands on lines 61..114: on row 5 the wall on line 84, the character on 85, the
    // box on 86 and the goal on 87.
    std::vector<std::string> good;
    for (int code : codesOf("#####\n#@$.#\n#####\n")) good.push_back(std::to_string(code));
    auto text = [](const std::vector<std::string>& lines) {
        std::string t;
        for (const std::string& line : lines) t += line + "\r\n";
        return t;
    };
    auto with = [&](int line, const std::string& holds) {
        std::vector<std::string> lines = good;
        lines[static_cast<size_t>(line - 1)] = holds;
        return text(lines);
    };
    const std::string asWritten = " is not a cell code as the game writes one; read as the game reads it: ";
    const struct {
        const char* what;
        std::string bytes;
        std::string warning;  // after "FILE:"
    } cases[] = {
        {"a hexadecimal code", with(87, "$3"), "87: warning: \"$3\"" + asWritten + "3"},
        {"a binary code", with(86, "%10"), "86: warning: \"%10\"" + asWritten + "2"},
        {"a number of 13 digits: its lowest 8 bits", with(86, "1099511627778"), "86: warning: \"1099511627778\"" + asWritten + "2"},
        {"a digit and a letter", with(84, "1x"), "84: warning: \"1x\"" + asWritten + "1"},
        {"lines after the 190th", text(good) + "7\r\n\r\nmore\r\n",
         "191: warning: the lines from here on are not read, as the game reads none after the 190th"},
        {"a drawn level after the 190th", text(good) + "\r\n#####\r\n#@.$#\r\n#####\r\n",
         "192: warning: the lines from here on are not read, as the game reads none after the 190th"},
        {"a file that ends early", text({good.begin(), good.begin() + 120}),
         "121: warning: the file ends after 120 cell codes; the other 70 cells are read as empty, as the game reads them"},
    };
    TempDir dir;
    const std::string path = dir / "level.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path, c.bytes);
        const ToolRun r = tool({"check", "--solve", path});
        EXPECT_EQ(r.status, levels::exitDone);
        EXPECT_EQ(r.out, path + ": no problems\n");
        EXPECT_EQ(r.err, path + ":" + c.warning + "\n");
        EXPECT_EQ(tool({"export", path}).out, "#####\n#@$.#\n#####\n");
    }
    // A first line in hexadecimal makes a Quarvex file, as for the game: "$3" is no level row.
    writeAll(path, "$0\r\n" + text({good.begin() + 1, good.end()}));
    const ToolRun r = tool({"check", path});
    EXPECT_EQ(r.status, levels::exitDone);
    EXPECT_EQ(r.out, path + ": no problems\n");
    EXPECT_EQ(r.err, path + ":1: warning: \"$0\"" + asWritten + "0\n");
    // As for the game, the lines decide, not the first alone: a number above a drawn level is text.
    writeAll(path, "1\r\n#####\r\n#@$.#\r\n#####\r\n");
    const ToolRun drawn = tool({"export", path});
    EXPECT_EQ(drawn.status, levels::exitDone) << drawn.err;
    EXPECT_EQ(drawn.out, "#####\n#@$.#\n#####\n");
}

// Bad input: exit status 2, a message naming the file, the line and the fault, nothing written.
// On Windows a file that another program holds open for itself cannot be replaced: the import
// tries every target before the first is written, so it stops with nothing written, and names it.
TEST(LevelTool, AFileHeldOpenStopsAnImportBeforeTheFirstFile) {
#ifndef _WIN32
    GTEST_SKIP() << "only Windows keeps an open file from being replaced";
#else
    TempDir dir;
    std::string three;
    for (int k = 0; k < 3; ++k) three += "#####\n#@$.#\n#####\n\n";
    writeAll(dir / "three.txt", three);
    const std::string out = dir / "out";
    fs::create_directory(out);
    writeAll(out + "/three-002.txt", "held\n");
    int held = -1;
    ASSERT_EQ(_wsopen_s(&held, utf8Path(out + "/three-002.txt").c_str(), _O_RDWR, _SH_DENYRW, _S_IREAD | _S_IWRITE), 0);
    const ToolRun r = tool({"import", dir / "three.txt", out});
    _close(held);
    EXPECT_EQ(r.status, levels::exitError);
    EXPECT_EQ(r.err, systemPath(out + "/three-002.txt") +
                         ": cannot be written: another program has it open; nothing was written\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(filesIn(out), std::set<std::string>{"three-002.txt"});
    EXPECT_EQ(readAll(out + "/three-002.txt"), "held\n");
#endif
}

TEST(LevelTool, BadInputIsRefusedWithItsLineAndWritesNothing) {
    TempDir dir;
    std::string tenThousand;
    for (int k = 0; k < 10000; ++k) tenThousand += "#\n";
    const struct {
        const char* name;
        std::string bytes;  // none: the name is left missing, or made a folder
        std::string error;  // after the path
    } cases[] = {
        {"missing.txt", "", ": no such file"},
        {"folder.txt", "", ": is a folder, not a level file"},
        {"empty.txt", "", ": the file is empty"},
        {"binary.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), ":2: column 1 holds the byte 0x1A: binary data, not text"},
        {"long.txt", tenThousand, ":5001: more than 5000 lines; a collection file holds at most that"},
        {"unknown.txt", "#####\n#@$.#\n#####\n\n#####\n#@$.?\n", ":6: column 5: '?' is not a level character"},
        {"count.txt", "5#\n#@$.#|5", ":2: the run count 5 at the end of the line has no character after it"},
        {"huge.txt", std::string(300000, '#'), ": larger than 196608 bytes, more than a level file holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.name;
        if (std::string(c.name) == "folder.txt")
            fs::create_directory(path);
        else if (std::string(c.name) != "missing.txt")
            writeAll(path, c.bytes);
        const std::string target = dir / (std::string(c.name) + ".out");
        for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
                 {"import", path, target}, {"export", path}, {"solve", path}, {"check", path}}) {
            const ToolRun r = tool(args);
            EXPECT_EQ(r.status, levels::exitError) << args[0];
            EXPECT_EQ(r.err, path + c.error + "\n") << args[0];
            EXPECT_EQ(r.out, "") << args[0];
        }
        EXPECT_FALSE(fs::exists(target));
    }
    struct Misuse {
        std::vector<std::string> args;
        std::string error;
    };
    std::vector<Misuse> misuse = {
        {{}, "quarvex-levels: a command is needed\nUsage: "},
        {{"play"}, "quarvex-levels: unknown command play\nUsage: "},
        {{"solve"}, "quarvex-levels: solve needs a FILE\nUsage: "},
        {{"check", collectionPath, collectionPath}, "quarvex-levels: check takes one FILE, not 2\nUsage: "},
        {{"export"}, "quarvex-levels: export needs at least one FILE\nUsage: "},
        {{"import"}, "quarvex-levels: import needs a COLLECTION\nUsage: "},
        {{"import", "a", "b", "c"}, "quarvex-levels: import takes a COLLECTION and at most one DIR\nUsage: "},
        {{"solve", "--max-positions", "0", collectionPath}, "quarvex-levels: --max-positions takes a number from 1 to 20000000\nUsage: "},
        {{"check", "--max-positions=x", collectionPath}, "quarvex-levels: --max-positions takes a number from 1 to 20000000\nUsage: "},
        {{"export", "--bogus"}, "quarvex-levels: unknown option --bogus (export takes FILEs or --set)\nUsage: "},
        {{"export", collectionPath, "--bogus"}, "quarvex-levels: unknown option --bogus (export takes FILEs or --set)\nUsage: "},
        {{"export", "--set", "classic", ""}, "quarvex-levels: \"\" is no level of the set; the levels are 1 to 100\nUsage: "},
        {{"--help", "extra"}, "quarvex-levels: --help takes no other argument\nUsage: "},
        {{"--version", "extra"}, "quarvex-levels: --version takes no other argument\nUsage: "},
        {{"solve", "--fast", collectionPath}, "quarvex-levels: unknown option --fast\nUsage: "},
        {{"import", collectionPath, collectionPath}, collectionPath + ": is not a folder\n"},
    };
    // A folder given as a link to nothing (where the system has symbolic links: not under wine).
    std::error_code noLinks;
    fs::create_directory_symlink(dir / "nowhere", dir / "link", noLinks);
    if (!noLinks)
        misuse.push_back({{"import", collectionPath, dir / "link"},
                          dir / "link" + ": is a link to a missing folder (" + dir / "nowhere" + ")\n"});
    for (const auto& m : misuse) {
        const ToolRun r = tool(m.args);
        EXPECT_EQ(r.status, levels::exitError);
        EXPECT_EQ(r.err.substr(0, m.error.size()), m.error);
    }
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

// The cells of built-in record k, rows 1..10 of 19 codes.
std::vector<int> builtInCodes(size_t k) {
    const std::span<const uint8_t> store = builtinLevelStore();
    std::vector<int> codes;
    for (size_t i = 0; i < 190; ++i) codes.push_back(static_cast<int8_t>(store[k * levelRecordSize + i]));
    return codes;
}

std::string builtInName(size_t k) {
    return (k < 100 ? "classic-" : "quarvex-") + std::to_string(k % 100 + 1);
}

// Every built-in level exported, imported back and compared cell for cell; every one passes the check.
TEST(LevelTool, BuiltInLevelsRoundTripThroughTheNotation) {
    TempDir dir;
    std::vector<std::string> exportArgs = {"export"};
    for (size_t k = 0; k < 200; ++k) {
        const std::string path = dir / (builtInName(k) + ".txt");
        writeAll(path, quarvexFile(builtInCodes(k)));
        exportArgs.push_back(path);
        const ToolRun check = tool({"check", path});
        EXPECT_EQ(check.out, path + ": no problems\n");
    }
    const ToolRun exported = tool(exportArgs);
    ASSERT_EQ(exported.status, levels::exitDone) << exported.err;
    writeAll(dir / "all.txt", exported.out);
    const ToolRun imported = tool({"import", dir / "all.txt", dir / "back"});
    ASSERT_EQ(imported.status, levels::exitDone) << imported.err;
    EXPECT_NE(imported.out.find("200 levels: 200 written, 0 skipped\n"), std::string::npos);
    for (size_t k = 0; k < 200; ++k) {
        std::string number = std::to_string(k + 1);
        number.insert(0, 3 - number.size(), '0');
        EXPECT_EQ(readAll(dir / ("back/all-" + number + ".txt")), quarvexFile(builtInCodes(k))) << builtInName(k);
    }
}

// export --set gives the levels the game plays: read back, each is the stored level cell for cell.
TEST(LevelTool, ExportsTheBuiltInLevelsOfASet) {
    for (const std::string set : {"classic", "quarvex"}) {
        SCOPED_TRACE(set);
        const ToolRun all = tool({"export", "--set", set});
        ASSERT_EQ(all.status, levels::exitDone) << all.err;
        const NotationCollection read = readNotation(all.out);
        ASSERT_EQ(read.error, "");
        ASSERT_EQ(read.levels.size(), 100u);
        const size_t first = set == "classic" ? 0 : 100;
        for (size_t n = 0; n < 100; ++n) {
            EXPECT_EQ(read.levels[n].title, (set == "classic" ? "Classic " : "Quarvex ") + std::to_string(n + 1));
            const std::optional<BoardCells> cells = placeOnBoard(read.levels[n]);
            ASSERT_TRUE(cells.has_value());
            std::vector<int> codes;
            for (const auto& row : *cells)
                for (int8_t code : row) codes.push_back(code);
            EXPECT_EQ(codes, builtInCodes(first + n)) << n + 1;
        }
        // One level alone has no title; several chosen make a collection in the order given.
        const ToolRun one = tool({"export", "--set", set, "7"});
        EXPECT_EQ(one.out.find(';'), std::string::npos);
        EXPECT_EQ(placeOnBoard(readNotation(one.out).levels.at(0)), placeOnBoard(read.levels[6]));
        const ToolRun two = tool({"export", "--set=" + set, "9", "2"});
        const NotationCollection chosen = readNotation(two.out);
        ASSERT_EQ(chosen.levels.size(), 2u);
        EXPECT_EQ(chosen.levels[0].rows, read.levels[8].rows);
        EXPECT_EQ(chosen.levels[1].title, read.levels[1].title);
    }
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"export", "--set"}, {"export", "--set", "editor"}, {"export", "--set", "classic", "0"},
             {"export", "--set", "classic", "101"}, {"export", "--set", "quarvex", "7x"}}) {
        const ToolRun r = tool(bad);
        EXPECT_EQ(r.status, levels::exitError) << bad.back();
        EXPECT_EQ(r.out, "");
    }
}

// "-" reads standard input, for import, solve and check; the messages call it standard input.
TEST(LevelTool, StandardInputForImportSolveAndCheck) {
    TempDir dir;
    const std::string shared = "Levels by a friend\nfor a rainy day\n\nFirst\n#####\n#@$.#\n#####\n\n"
                               "The second, a\nlittle longer\n\n######\n#@-$.#\n######\n";
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out, err;  // what they hold (err: empty means nothing said)
    };
    const Case cases[] = {
        {{"solve", "-"}, "#####\n#@$.#\n#####\n", levels::exitDone, "solution R\n", ""},
        {{"check", "-"}, "#####\n#@$.#\n#####\n", levels::exitDone, "(standard input): no problems\n", ""},
        {{"check", "--solve", "-"}, "#####\n#@.$#\n#####\n", levels::exitProblems,
         "(standard input):1: unsolvable: no sequence of pushes covers every goal\n", ""},
        {{"check", "-"}, "#####\n#@$.#\n#x###\n", levels::exitError, "",
         "(standard input):3: column 2: 'x' is not a level character\n"},
        {{"solve", "-"}, "", levels::exitError, "", "(standard input): the file is empty\n"},
        {{"import", "-", dir / "in"}, shared, levels::exitDone,
         "wrote " + systemPath(dir / "in/stdin-001.txt") + " \"First\", 5 x 3\nwrote " +
             systemPath(dir / "in/stdin-002.txt") + " \"The second, a\", 6 x 3\n2 levels: 2 written, 0 skipped\n",
         ""},
        {{"solve", "-"}, std::string(200 * 1024, '#'), levels::exitError, "",
         "(standard input): larger than 196608 bytes, more than a level file holds\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.input.substr(0, 20));
        std::istringstream input(c.input);
        std::ostringstream out, err;
        EXPECT_EQ(levels::runLevelTool(c.args, out, err, false, &input), c.status);
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

// The names Windows treats in its own way, as the rule finds them (on every system; only the
// Windows build refuses them).
TEST(WindowsNames, DeviceNamesAndDroppedEndsAreFound) {
    using Kind = platform::NameFault::Kind;
    struct Case {
        const char* path;
        Kind kind;
        const char* part;
    };
    const Case cases[] = {
        {"out/level.txt", Kind::Kept, ""},
        {"C:\\Users\\pat\\level", Kind::Kept, ""},
        {"./a/../b.txt", Kind::Kept, ""},
        {"\\\\?\\C:\\levels\\a.txt", Kind::Kept, ""},
        {"com0/console/conx.txt/lpt/com10", Kind::Kept, ""},
        {"CON", Kind::DeviceName, "CON"},
        {"levels/nul", Kind::DeviceName, "nul"},
        {"com1.txt", Kind::DeviceName, "com1.txt"},
        {"T:\\Lpt9.tar.gz", Kind::DeviceName, "Lpt9.tar.gz"},
        {"aux .txt", Kind::DeviceName, "aux .txt"},
        {"PRN\\level.txt", Kind::DeviceName, "PRN"},
        {"out.", Kind::EndDropped, "out."},
        {"out./mine-001.txt", Kind::EndDropped, "out."},
        {"a\\b \\c.txt", Kind::EndDropped, "b "},
        {"...", Kind::EndDropped, "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const platform::NameFault fault = platform::windowsNameFault(c.path);
        EXPECT_EQ(fault.kind, c.kind);
        EXPECT_EQ(fault.part, c.part);
    }
}

// On Windows, a folder that Windows would name otherwise is refused in one line, and nothing is
// written: not into the folder "out" for "out.", nor to a device.
TEST(LevelTool, ImportRefusesNamesWindowsWouldNotKeep) {
    if (!windowsNames) GTEST_SKIP() << "every such name is a plain one here";
    struct Case {
        const char* folder;
        std::string why;
    };
    const Case cases[] = {
        {"out.", ": Windows drops the dot or blank that ends \"out.\"; nothing was written\n"},
        {"out ", ": Windows drops the dot or blank that ends \"out \"; nothing was written\n"},
        {"CON", ": CON is a name that Windows reserves for a device; nothing was written\n"},
        {"out/com1.txt", ": com1.txt is a name that Windows reserves for a device; nothing was written\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        TempDir dir;
        fs::create_directory(dir.path / "out");
        writeAll(dir / "out/collection-001.txt", "old\r\n");
        const std::string folder = dir / c.folder;
        const ToolRun r = tool({"import", collectionPath, folder});
        EXPECT_EQ(r.status, levels::exitError);
        EXPECT_EQ(r.err, folder + c.why);  // the folder as it was given
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(filesIn(dir.path), std::set<std::string>{"out"});
        EXPECT_EQ(filesIn(dir / "out"), std::set<std::string>{"collection-001.txt"});
        EXPECT_EQ(readAll(dir / "out/collection-001.txt"), "old\r\n");
    }
}

// A design that breaks the game's rules is written all the same, with a warning that says why.
TEST(LevelTool, ImportWarnsOfADesignTheGameCannotPlayAsMeant) {
    struct Case {
        const char* level;
        std::string warning;  // empty: none
    };
    const Case cases[] = {
        {"#####\n#@$.#\n#####\n", ""},
        {"######\n#@$.@#\n######\n", "2 characters; the game plays a level with exactly one"},
        {"#####\n#-$.#\n#####\n", "no character; the game plays a level with exactly one"},
        {"#####\n#@..#\n#$###\n####\n", "fewer boxes than goals (1 box, 2 goals); it can never be solved"},
        {"######\n#+$$.#\n######\n", ""},  // the goal under the character counts, and is covered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TempDir dir;
        writeAll(dir / "one.txt", c.level);
        const ToolRun r = tool({"import", dir / "one.txt", dir.path.string()});
        EXPECT_EQ(r.status, levels::exitDone);
        // The tool names the file as the folder it was given, the system's separator and the name.
        const std::string written = systemPath(dir.path.string() + "/one-001.txt");
        EXPECT_EQ(r.err, c.warning.empty() ? "" : written + ": warning: " + c.warning + "\n");
        EXPECT_EQ(readAll(dir / "one-001.txt"), quarvexFile(codesOf(c.level))) << "written all the same";
    }
}

int pushesOf(const std::string& keys) {
    return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// The fewest pushes of the solution stored with built-in level k.
int storedPushes(size_t k) {
    std::ifstream in(std::string(QUARVEX_SOURCE_DIR) + (k < 100 ? "/levels/classic.txt" : "/levels/quarvex.txt"));
    std::string error;
    const std::vector<LevelSource> set = parseLevelSources(in, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(set.size(), 100u);
    return k % 100 < set.size() ? pushesOf(set[k % 100].solution) : -1;
}

// The levels of the hard end that are deeper than the solver's default budget of 3000000
// positions reaches: their fewest pushes come from the generator's backward search over every
// position of the room.
const std::set<std::string> beyondTheDefaultBudget = {"classic-88", "classic-92", "classic-97", "quarvex-85",
                                                      "quarvex-86", "quarvex-89", "quarvex-91", "quarvex-99"};

// The solver agrees with the push count of the solution stored with each built-in level, one test
// a level so that they run side by side. Of a level beyond the budget the tool must say so, and not
// claim a solution or that there is none; a small budget shows that at a small part of the cost.
class BuiltInLevelSolve : public testing::TestWithParam<size_t> {};

TEST_P(BuiltInLevelSolve, AgreesWithTheStoredPushCount) {
    const size_t k = GetParam();
    TempDir dir;
    const std::string path = dir / (builtInName(k) + ".txt");
    writeAll(path, quarvexFile(builtInCodes(k)));
    if (beyondTheDefaultBudget.count(builtInName(k))) {
        const ToolRun r = tool({"solve", "--max-positions", "10000", path});
        EXPECT_EQ(r.status, levels::exitProblems);
        EXPECT_EQ(r.out, "not solved within 10000 positions\n");
        return;
    }
    const ToolRun r = tool({"solve", path});
    ASSERT_EQ(r.status, levels::exitDone) << r.out << r.err;
    const size_t at = r.out.find(", pushes ");
    ASSERT_NE(at, std::string::npos);
    const int stored = storedPushes(k);
    EXPECT_EQ(std::stoi(r.out.substr(at + 9)), stored);
    // The solution it prints has that many pushes too.
    EXPECT_EQ(pushesOf(r.out.substr(9, r.out.find('\n') - 9)), stored);
}

INSTANTIATE_TEST_SUITE_P(LevelToolSolve, BuiltInLevelSolve, testing::Range<size_t>(0, 200),
                         [](const testing::TestParamInfo<size_t>& level) {
                             std::string name = builtInName(level.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
