// level_tool.cpp -- the four commands of quarvex-levels: import, export, solve and check.
#include "tools/levels/level_tool.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <iostream>

#include "core/game_state.h"  // the level sets
#include "levelformat/level_store.h"
#include "platform/common/file_access.h"
#include "platform/platform.h"
#include "solver.h"
#include "tools/levels/level_input.h"

// The built-in levels, packed as the game holds them (cmake/embedded_data.S.in, as quarvexToolLevelStore).
extern "C" const uint8_t quarvexToolLevelStore[];
// Length of the store in bytes. The export of built-in levels pairs it with the array as one span
// and compares it with levelStoreSize before any level is taken out.
extern "C" const uint64_t quarvexToolLevelStoreSize;

namespace levels {
namespace {

// About 100 bytes a position (quarvex-solver-bench): twenty million is 2 GB, as much as a desktop
// machine can be asked for.
constexpr size_t largestBudget = 20'000'000;

// Serves twice: misuse prints it below the fault, and --help prints it above helpText.
constexpr char usageText[] =
    "Usage: quarvex-levels import COLLECTION [DIR]\n"
    "       quarvex-levels export FILE...\n"
    "       quarvex-levels export --set classic|quarvex [N...]\n"
    "       quarvex-levels solve [--max-positions N] FILE\n"
    "       quarvex-levels check [--solve] [--max-positions N] FILE\n"
    "       quarvex-levels --help | --version\n";

// The numbers here are typed out by hand, so they change together with the code: 3000000 with
// SolveOptions::maxNodes, 20000000 with largestBudget, 100 with levelsPerSet, and 19 x 10 with the
// board's columns and rows.
constexpr char helpText[] =
    "Levels for Quarvex in the plain-text notation players share, and back.\n"
    "\n"
    "  import COLLECTION [DIR]  writes every level of COLLECTION that fits the 19 x 10 board\n"
    "                           into DIR (default: here) as NAME-001.txt, NAME-002.txt ...,\n"
    "                           centred as the editor loads it; names the ones skipped,\n"
    "                           and warns of a level the game cannot play as it should\n"
    "  export FILE...           prints the levels in the notation, trimmed to their walls;\n"
    "                           several levels make one collection with titles\n"
    "  export --set SET [N...]  the same for built-in levels: of the classic or the\n"
    "                           Quarvex set, levels N (1 to 100), or all of them\n"
    "  solve FILE               the solution with the fewest pushes (lurd, capitals push),\n"
    "                           \"no solution\", or \"not solved within N positions\"\n"
    "  check FILE               names every problem of the level; exit status 1 if any\n"
    "\n"
    "  --max-positions N        positions the search may store (default 3000000, at most\n"
    "                           20000000); about 100 bytes each\n"
    "  --solve                  check: also search whether the level can be solved\n"
    "\n"
    "FILE is a Quarvex level file (190 cell codes) or a file in the notation; - is\n"
    "standard input, for import, solve and check. Exit status:\n"
    "0 done, 1 no solution or problems found, 2 bad arguments or an unusable file.\n";

// What readOptions collects from the command line. The budget starts from the solver's own
// default, so a search without --max-positions gets the same limit as any other caller of solve.
// How many files are allowed is not decided here but in optionsAndFile.
struct Options {
    std::vector<std::string> files;
    size_t budget = level_solver::SolveOptions{}.maxNodes;
    bool solve = false;
};

// A command line that cannot be run: the fault in one line, then the usage.
int misuse(const std::string& fault, std::ostream& err) {
    // The fixed return value lets a command end with "return misuse(...)". readOptions and
    // optionsAndFile call it for the message alone and report the failure in their own way.
    err << "quarvex-levels: " << fault << "\n" << usageText;
    return exitError;
}

// The options of solve and check; false (and a message) on anything else.
bool readOptions(const std::vector<std::string>& args, bool allowSolve, Options& options, std::ostream& err) {
    // Counting starts at 1 because args[0] is the name of the command; the program's own name is
    // not in the list.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--solve" && allowSolve) {
            options.solve = true;
        } else if (a == "--max-positions" || a.starts_with("--max-positions=")) {
            // Both spellings end up in value: "--max-positions 500" takes the next argument and
            // moves i past it, "--max-positions=500" takes what follows the 16 characters of the
            // option and its sign. With nothing after the option the value is empty, which the
            // test below refuses.
            std::string value = a == "--max-positions" ? (i + 1 < args.size() ? args[++i] : "") : a.substr(16);
            size_t n = 0;
            // Nine digits are more than largestBudget needs and keep n far from overflow. For a
            // longer or non-numeric value the loop still computes an n, but ok is already false
            // and the number is not used. For example 20000001 passes the digit test and is
            // refused by the comparison with largestBudget.
            bool ok = !value.empty() && value.size() <= 9;
            for (char c : value) {
                ok = ok && c >= '0' && c <= '9';
                n = n * 10 + static_cast<size_t>(c - '0');
            }
            if (!ok || n == 0 || n > largestBudget) {
                misuse("--max-positions takes a number from 1 to " + std::to_string(largestBudget), err);
                return false;
            }
            // Given twice, the option counts as it was given last.
            options.budget = n;
        } else if (a.starts_with("--")) {
            // This also answers --solve when allowSolve is false, so the solve command refuses it
            // as unknown. A lone "-" does not start with two dashes and goes on to the files,
            // where readOrSay takes it as standard input.
            misuse("unknown option " + a, err);
            return false;
        } else {
            options.files.push_back(a);
        }
    }
    return true;
}

// A file, or none after its message. "-" is standard input, taken up to the size of a level
// file and one byte more (a longer input is refused as a longer file is).
std::optional<InputFile> readOrSay(const std::string& path, std::ostream& err, std::istream& input) {
    std::string error;
    std::optional<InputFile> file;
    if (path == "-") {
        std::string bytes;
        char buffer[16384];
        // The count of bytes decides, not the state of the stream: the last, partly filled read
        // sets the stream's fail bit and still delivers bytes. Once the size passes
        // notationMaxBytes the loop ends, so an endless input is not read on, and readInputBytes
        // then refuses it by its size.
        while (bytes.size() <= notationMaxBytes && input.read(buffer, sizeof buffer).gcount() > 0)
            bytes.append(buffer, static_cast<size_t>(input.gcount()));
        // Reaching the end of input sets the end and fail bits, which is how every complete read
        // finishes; only bad() tells of a real read error. In that case file stays empty and the
        // message below is this one.
        if (input.bad()) error = std::string(standardInputName) + ": read error";
        else file = readInputBytes(standardInputName, bytes, error);
    } else {
        file = readInputFile(path, error);
    }
    // One place prints both kinds of message. A refused file has an error and no InputFile, while
    // a file that was read may still carry warnings, and these do not stop the command. The
    // conditional makes a temporary list, which lives until the loop is over.
    if (!file) err << error << "\n";
    for (const std::string& warning : file ? file->warnings : std::vector<std::string>{}) err << warning << "\n";
    return file;
}

// The options and the one file of solve and check; none, after a message, when either is wrong.
std::optional<InputFile> optionsAndFile(const std::vector<std::string>& args, bool allowSolve, Options& options,
                                        std::ostream& err, std::istream& input) {
    if (!readOptions(args, allowSolve, options, err)) return std::nullopt;
    if (options.files.size() != 1) {
        // The command's own name from args[0] opens the message, so solve and check share this
        // code and still say which of them was misused.
        misuse(args[0] + (options.files.empty() ? " needs a FILE"
                                                : " takes one FILE, not " + std::to_string(options.files.size())),
               err);
        return std::nullopt;
    }
    return readOrSay(options.files[0], err, input);
}

// Numbers start at 1 and are padded to three digits, which keeps up to 999 files in order when
// sorted by name. Index 0 of "maze" gives maze-001, index 41 gives maze-042, and index 999 gives
// maze-1000 without padding.
std::string numbered(const std::string& stem, size_t index) {
    std::string number = std::to_string(index + 1);
    return stem + "-" + std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number;
}

// How messages name a level: after its file, with its place and title in a collection.
std::string levelName(const InputFile& file, size_t index) {
    // A level alone in its file goes by its title, or by the file's stem when it has none. In a
    // collection the place always comes first, since titles may be missing or repeated: maze-002
    // "Corner".
    const std::string stem = fileStem(file.path);
    if (file.levels.size() == 1) return file.levels[index].title.empty() ? stem : file.levels[index].title;
    const std::string& title = file.levels[index].title;
    return numbered(stem, index) + (title.empty() ? "" : " \"" + title + "\"");
}

std::string at(const InputFile& file, int line) { return file.path + ":" + std::to_string(line) + ": "; }

std::string cellName(int column, int row) {
    return "column " + std::to_string(column) + ", row " + std::to_string(row);
}

// The first code of a Quarvex file outside 0..6; false when there is none.
bool foreignCode(const InputFile& file, int& column, int& row, long long& code) {
    // A notation level leaves codes empty, so the loop does not run and the answer is false;
    // callers may ask without knowing the form of the file. The three references are written only
    // when the answer is true.
    for (size_t k = 0; k < file.codes.size(); ++k)
        if (file.codes[k] < Empty || file.codes[k] > PlayerOnGoal) {
            column = static_cast<int>(k % levelColumns) + 1;
            row = static_cast<int>(k / levelColumns) + 1;
            code = file.codes[k];
            return true;
        }
    return false;
}

// Takes the 1-based column and row that messages and loops use here and turns them into indexes
// from 0. There is no range check: column must lie in 1..levelColumns and row in 1..levelRows.
int8_t cellOf(const BoardCells& cells, int column, int row) {
    return cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

// What a level holds, for the check and before a search.
struct Census {
    // In reading order, row by row. The check names the line of the first one, and openEdge starts
    // its walk from all of them.
    std::vector<std::pair<int, int>> characters;  // (column, row)
    int boxes = 0, goals = 0;
};

Census censusOf(const BoardCells& cells) {
    Census c;
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column) {
            const int8_t code = cellOf(cells, column, row);
            if (code == Player || code == PlayerOnGoal) c.characters.push_back({column, row});
            // A combined cell counts for both of its parts: a box on a goal adds one box and one
            // goal, a character on a goal adds one goal and one character. So boxes < goals
            // compares the totals, covered goals included.
            c.boxes += code == Box || code == BoxOnGoal;
            c.goals += code == Goal || code == BoxOnGoal || code == PlayerOnGoal;
        }
    return c;
}

// Floor at the edge of the board that a character can walk to, boxes pushed out of the way.
std::vector<std::pair<int, int>> openEdge(const BoardCells& cells, const Census& census) {
    // The two extra rows and columns let the 1-based coordinates index the table directly. The
    // walk is a flood fill from every character at once. Walls alone stop it, since a box might be
    // pushed aside, so the result can hold floor that play would never really reach.
    bool seen[levelRows + 2][levelColumns + 2] = {};
    std::vector<std::pair<int, int>> stack = census.characters, edge;
    for (const auto& [column, row] : stack) seen[row][column] = true;
    while (!stack.empty()) {
        const auto [column, row] = stack.back();
        stack.pop_back();
        if (column == 1 || column == levelColumns || row == 1 || row == levelRows) edge.push_back({column, row});
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            const int c = column + s[0], r = row + s[1];
            // The bounds come first in the chain: they keep seen and cellOf from being asked about
            // a cell off the board when the walk stands on its edge.
            if (c < 1 || c > levelColumns || r < 1 || r > levelRows || seen[r][c] || cellOf(cells, c, r) == Wall)
                continue;
            // Marked when pushed, not when popped, so that a cell with several reached neighbours
            // enters the stack once and appears in edge once.
            seen[r][c] = true;
            stack.push_back({c, r});
        }
    }
    // The stack yields cells in no useful order. Sorted by row and then by column, the first one
    // is the topmost and leftmost, and problemsOf takes its line from that one.
    std::sort(edge.begin(), edge.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    return edge;
}

// Goes through the notation's characters, because Puzzle reads rows of text. Each of the levelRows
// rows receives exactly levelColumns characters, so a position in the puzzle and one on the board
// mean the same cell.
level_solver::Puzzle puzzleOf(const BoardCells& cells) {
    level_solver::Rows rows;
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column)
            rows[static_cast<size_t>(row - 1)].push_back(gridCharacter(cellOf(cells, column, row)));
    level_solver::Puzzle p;
    p.read(rows);
    return p;
}

// An uncovered goal the character can never walk to: no push can ever cover it.
bool goalOutOfReach(const BoardCells& cells, const level_solver::Puzzle& p) {
    // Compares two views of the level. The cell is a plain goal in cells, so a wall at the same
    // place in p can only come from the puzzle closing it off while reading. A goal under a box is
    // left out because it is covered already, and one under the character because the character
    // stands on it.
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column)
            if (cellOf(cells, column, row) == Goal && p.wall[level_solver::cellAt(column, row)]) return true;
    return false;
}

// The search, with a progress line on a terminal once it has run for a second.
level_solver::Solution search(const level_solver::Puzzle& p, size_t budget, std::ostream& err, bool terminal) {
    level_solver::SolveOptions options;
    options.maxNodes = budget;
    // With no terminal there is nobody to show progress to, so the search runs on the calling
    // thread and err stays free of control characters.
    if (!terminal) return level_solver::solve(p, options);
    // Shared with the solver's thread through options.progress. It must outlive the search, which
    // holds because the worker is joined before this function returns.
    std::atomic<size_t> positions{0};
    options.progress = &positions;
    level_solver::Solution result;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    // The search runs outside the lock, which covers only handing over the result. done and result
    // are set under it together, so a waiting thread that sees done also sees the finished
    // solution.
    std::thread worker([&] {
        level_solver::Solution s = level_solver::solve(p, options);
        const std::lock_guard<std::mutex> hold(lock);
        result = std::move(s);
        done = true;
        finished.notify_one();
    });
    const auto start = std::chrono::steady_clock::now();
    size_t shown = 0;  // length of the progress line on screen
    {
        std::unique_lock<std::mutex> hold(lock);
        // Wakes four times a second, or at once when the worker is finished. The test of done
        // guards against a wake-up without cause and against a search that ended before the first
        // wait, whose notification nobody was there to receive.
        while (!finished.wait_for(hold, std::chrono::milliseconds(250), [&] { return done; })) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
            // Whole seconds, rounded down: a search that ends within the first second prints no
            // progress and leaves shown at 0.
            if (seconds < 1) continue;
            const std::string line = "searching: " + std::to_string(positions.load(std::memory_order_relaxed)) +
                                     " of " + std::to_string(budget) + " positions, " + std::to_string(seconds) + " s";
            // The carriage return writes over the line before. Blanks fill up to the widest line
            // so far, or the end of a longer one would stay on screen. The flush is needed because
            // no newline is sent.
            err << "\r" << line << std::string(shown > line.size() ? shown - line.size() : 0, ' ') << std::flush;
            shown = std::max(shown, line.size());
        }
    }
    // Joined after the lock is released. The worker may still be leaving its own locked block, and
    // a std::thread destroyed without being joined would end the program.
    worker.join();
    // Blanks out the progress line and returns to its start, so that the next message begins on an
    // empty line.
    if (shown) err << "\r" << std::string(shown, ' ') << "\r" << std::flush;
    return result;
}

// Writes a Quarvex level file (190 codes, CR LF) as the game saves one: the target is either
// the whole new file or left as it was, and keeps its owner and permissions.
bool writeQuarvexFile(const std::string& target, const BoardCells& cells, std::string& error) {
    // The platform's text files are addressed by a number. One file is open at a time here, so the
    // same number serves every call, provided that each call closes it again.
    constexpr int fileNumber = 0;
    bool written = platform::createTextFile(fileNumber, target);
    // After the first failure written stays false and no further line is attempted. The codes go
    // out row by row, one to a line, which is the order quarvexLineOf assumes.
    for (const auto& row : cells)
        for (int8_t code : row) written = written && platform::writeTextLine(fileNumber, std::to_string(code));
    // The close stands first in the condition so that it runs even when a write has failed; the
    // other way round, && would skip it. A failed close counts as a failed write.
    if (platform::closeTextFile(fileNumber) && written) return true;
    error = target + ": cannot be written: " + platform::failureReason(errno);
    return false;
}

// The one place that forms the name of an imported file. lookAtTargets and the writing loop both
// call it, so the path that was tried is the path that gets written.
std::string importTarget(const std::string& dir, const std::string& stem, size_t index) {
    return platform::pathInFolder(dir, numbered(stem, index) + ".txt");
}

// A name that the system would not keep as given, said in one line; empty when it keeps it.
std::string nameRefused(const std::string& path) {
    // Asked for the folder before it is made, and for every target before anything is written;
    // both messages rely on that when they say that nothing was written.
    const platform::NameFault fault = platform::nameFault(path);
    switch (fault.kind) {
    case platform::NameFault::DeviceName:
        return path + ": " + fault.part + " is a name that Windows reserves for a device; nothing was written";
    case platform::NameFault::EndDropped:
        return path + ": Windows drops the dot or blank that ends \"" + fault.part + "\"; nothing was written";
    case platform::NameFault::Kept: break;
    }
    // Reached for a name that is kept. The caller takes the empty string as consent.
    return {};
}

// Which files of an import are there already. Every target is tried the way its write will begin
// (a new name in its folder, the folder a link leads into, an existing file rewritten, on Windows
// a file another program holds), so that one that cannot be written is refused before anything is
// written: false, and error says which.
bool lookAtTargets(const InputFile& file, const std::string& dir, std::vector<bool>& there, std::string& error) {
    // Runs over all levels before importCommand writes the first. There must already be a folder
    // at dir, so prepareFolder comes before it. The first fault ends the loop, and there is then
    // of no use to the caller.
    const std::string stem = fileStem(file.path);
    there.assign(file.levels.size(), false);
    for (size_t i = 0; i < file.levels.size(); ++i) {
        // A level that does not fit the board gets no file, so its target does not matter and its
        // entry stays false.
        if (!file.levels[i].cells) continue;
        const std::string target = importTarget(dir, stem, i);
        error = nameRefused(target);
        if (!error.empty()) return false;
        struct stat info;
        std::string why;
        // stat follows links, so a link to an existing file counts as that file. When stat fails,
        // nothing is concluded yet: whether the name is free or the path unusable is left to
        // writeCouldBegin below.
        if (::stat(target.c_str(), &info) == 0) {
            there[i] = true;
            if (S_ISDIR(info.st_mode)) why = "is a folder";
            else if (!S_ISREG(info.st_mode)) why = "is not a plain file";
            else if (!platform::userMayWrite(target))
                why = "exists and may not be written: " + platform::failureReason(errno);
        }
        // Tried only while no fault is known, so the more exact reasons above are not replaced by
        // a general one.
        if (why.empty() && !platform::writeCouldBegin(target)) why = "cannot be written: " + platform::failureReason(errno);
        if (!why.empty()) {
            error = target + ": " + why + "; nothing was written";
            return false;
        }
    }
    return true;
}

// The longest name a folder's entry may have, in bytes, as the common file systems allow.
constexpr size_t longestFileName = 255;

// The folder to import into; made when it does not exist yet.
bool prepareFolder(const std::string& dir, std::string& error) {
    // An existing folder is taken as it is. Only the last part of a path can be made here, since
    // mkdir makes no parents: with "a/b" and no "a", the call fails and its reason is reported.
    struct stat info;
    if (::stat(dir.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        error = dir + ": is not a folder";
        return false;
    }
    if (errno == ENOENT && ::mkdir(dir.c_str(), 0777) == 0) return true;
    // Kept at once, before linkTarget or building the message can change errno. It holds the
    // reason of mkdir if that was tried, else the reason of stat.
    const int why = errno;
    // A link to nothing is there (mkdir finds the name taken) and yet names no folder.
    const std::string target = why == EEXIST ? platform::linkTarget(dir) : std::string();
    // The case is a link whose target is gone: stat follows it and finds nothing, mkdir finds the
    // name in use. The bare system message would say that the file exists, which would puzzle the
    // user.
    if (!target.empty()) {
        error = dir + ": is a link to a missing folder (" + target + ")";
        return false;
    }
    error = dir + ": cannot be made a folder: " + std::strerror(why);
    return false;
}

// What keeps a level from being played as the game means it; empty when nothing does. The game
// loads such a design all the same, so import writes it, and says so.
std::string ruleBroken(const BoardCells& cells) {
    // Gives the first reason only, in order of weight: the number of characters, then boxes
    // against goals. Nothing is searched, so an empty answer does not mean that the level can be
    // solved.
    const Census census = censusOf(cells);
    if (census.characters.empty()) return "no character; the game plays a level with exactly one";
    if (census.characters.size() > 1)
        return std::to_string(census.characters.size()) + " characters; the game plays a level with exactly one";
    // Each goal needs a box of its own and no move creates one, so 3 boxes for 4 goals can never
    // be enough. More boxes than goals is no fault.
    if (census.boxes < census.goals)
        return "fewer boxes than goals (" + std::to_string(census.boxes) + (census.boxes == 1 ? " box, " : " boxes, ") +
               std::to_string(census.goals) + " goals); it can never be solved";
    return {};
}

// Every check that can refuse the whole import runs before the writing loop: arguments, the file
// and its form, the length of the names, the folder, then each target. A refusal therefore leaves
// no level file behind, though the folder may have been made by then. After that only a failing
// write can stop the command.
int importCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& input) {
    if (args.size() < 2) return misuse("import needs a COLLECTION", err);
    if (args[1].starts_with("--")) return misuse("unknown option " + args[1], err);
    if (args.size() > 3) return misuse("import takes a COLLECTION and at most one DIR", err);
    const std::optional<InputFile> file = readOrSay(args[1], err, input);
    if (!file) return exitError;
    if (file->quarvex) {
        err << file->path << ": is a Quarvex level file already; import reads the plain-text notation\n";
        return exitError;
    }
    // NAME-NNN.txt, with as many digits as the last level's number needs, must fit a folder.
    const std::string lastName = numbered(fileStem(file->path), file->levels.size() - 1) + ".txt";
    // Testing the last level is enough: all names share the stem, and the last number has at least
    // as many digits as the others. With 1200 levels it is -1200.txt, nine bytes beyond the stem.
    // The index cannot fall below 0, as a notation file without a level is refused when read.
    if (lastName.size() > longestFileName) {
        err << file->path << ": the name leaves no room for -NNN.txt: the file of level " << file->levels.size()
            << " would have a name of " << lastName.size() << " bytes, and a name holds at most " << longestFileName
            << "; rename the collection (nothing was written)\n";
        return exitError;
    }
    const std::string dir = args.size() == 3 ? args[2] : ".";
    // Before the folder is made: Windows would make "out." as "out".
    std::string error = nameRefused(dir);
    if (!error.empty() || !prepareFolder(dir, error)) {
        err << error << "\n";
        return exitError;
    }
    std::vector<bool> there;
    if (!lookAtTargets(*file, dir, there, error)) {
        err << error << "\n";
        return exitError;
    }
    const std::string stem = fileStem(file->path);
    int written = 0, replaced = 0, tooBig = 0, empty = 0;
    // Two names suffice, as the message on a failure gives the first and the last file however
    // many lie between.
    std::string firstKept, lastKept;  // the files written so far, for the message of a failure
    for (size_t i = 0; i < file->levels.size(); ++i) {
        const InputLevel& level = file->levels[i];
        const std::string name = numbered(stem, i);
        const std::string title = level.title.empty() ? "" : " \"" + level.title + "\"";
        const std::string size = std::to_string(level.width) + " x " + std::to_string(level.height);
        if (!level.cells) {
            // Levels without cells come in two kinds, and the width tells them apart: 0 means that
            // nothing was left of the design, anything else that it is larger than the board. The
            // two are counted apart for the summary.
            const bool nothing = level.width == 0;
            out << "skipped " << name << title << " (line " << level.line << "): "
                << (nothing ? "nothing but floor" : size + ", larger than the 19 x 10 board") << "\n";
            (nothing ? empty : tooBig) += 1;
            continue;
        }
        const std::string target = importTarget(dir, stem, i);
        if (!writeQuarvexFile(target, *level.cells, error)) {
            // The files written before stay: each is whole, and the same run again writes them
            // again as they are.
            // However many they are, one short line names them: the first and the last.
            err << error << "\n";
            out << written << (written == 1 ? " file" : " files") << " written before the failure";
            if (written == 1) out << " stays: " << firstKept;
            if (written == 2) out << " stay: " << firstKept << ", " << lastKept;
            if (written > 2) out << " stay, from " << firstKept << " to " << lastKept;
            out << "\n";
            return exitError;
        }
        // The size is that of the design as read, not of the file, which holds the full board in
        // every case.
        out << "wrote " << target << title << ", " << size << "\n";
        // A warning only: the file is written already, and the exit status stays as it is. It goes
        // to err, so out keeps a plain list of what was done.
        if (const std::string broken = ruleBroken(*level.cells); !broken.empty())
            err << target << ": warning: " << broken << "\n";
        if (written == 0) firstKept = target;
        lastKept = target;
        ++written;
        // Adds 1 when lookAtTargets found the file, which was before this run wrote anything.
        replaced += there[i];
    }
    out << file->levels.size() << (file->levels.size() == 1 ? " level: " : " levels: ") << written << " written"
        << (replaced ? " (" + std::to_string(replaced) + " replaced)" : "") << ", " << tooBig + empty << " skipped";
    // The reasons appear only when something was skipped, and each only when it occurred, as in "5
    // levels: 3 written (1 replaced), 2 skipped (1 larger than the board, 1 nothing but floor)".
    if (tooBig + empty > 0) {
        out << " (";
        if (tooBig) out << tooBig << " larger than the board" << (empty ? ", " : "");
        if (empty) out << empty << " nothing but floor";
        out << ")";
    }
    out << "\n";
    // Skipped levels are no failure, so the status is the same even when not one level fitted the
    // board.
    return exitDone;
}

// One level ready to print. The title is always filled in, but collectionText uses it only when
// there are several entries.
struct Entry {
    std::string title;
    std::vector<std::string> rows;
};

// One level on its own, or several as one collection with a title above each.
std::string collectionText(const std::vector<Entry>& entries) {
    // With two or more entries each gets a line "; title" above its rows and a blank line before
    // the next. A single entry is printed as bare rows, without its title.
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += "\n";
        if (entries.size() > 1) text += "; " + entries[i].title + "\n";
        for (const std::string& row : entries[i].rows) text += row + "\n";
    }
    return text;
}

// export --set classic|quarvex [N...]: the built-in levels the game plays, in the notation.
int exportBuiltInCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // exportCommand has brought both spellings into one form by now: args[2] is the set and the
    // numbers start at args[3]. A missing set becomes the empty string and is refused like a wrong
    // one.
    const std::string set = args.size() >= 3 ? args[2] : "";
    if (set != "classic" && set != "quarvex") {
        return misuse("--set takes classic or quarvex", err);
    }
    std::vector<int> numbers;
    for (size_t a = 3; a < args.size(); ++a) {
        const std::string& word = args[a];
        int n = 0;
        bool ok = !word.empty() && word.size() <= 3;
        for (char c : word) {
            ok = ok && c >= '0' && c <= '9';
            n = n * 10 + (c - '0');
        }
        if (!ok || n < 1 || n > levelsPerSet) {
            return misuse((word.empty() ? std::string("\"\"") : word) + " is no level of the set; the levels are 1 to " + std::to_string(levelsPerSet), err);
        }
        // Kept in the order given, and a number given twice is exported twice.
        numbers.push_back(n);
    }
    // No number means the whole set in its order.
    if (numbers.empty())
        for (int n = 1; n <= levelsPerSet; ++n) numbers.push_back(n);
    const std::span<const uint8_t> store(quarvexToolLevelStore, quarvexToolLevelStoreSize);
    // Must come before the loop below, which takes levels out of the store without testing the
    // result. A store of another size, such as an empty one, ends the command here with a message.
    if (store.size() != levelStoreSize) {
        err << "quarvex-levels: the built-in levels are missing from the program\n";
        return exitError;
    }
    std::vector<Entry> entries;
    for (int n : numbers) {
        // Neither the stored level nor its rows are tested before use. That rests on two earlier
        // checks: the store has its full size, and n lies in 1 to levelsPerSet.
        const StoredLevel level = *storedLevel(store, set == "classic" ? ClassicSet : QuarvexSet, n);
        entries.push_back({(set == "classic" ? "Classic " : "Quarvex ") + std::to_string(n), *notationRows(level.cells)});
    }
    out << collectionText(entries);
    return exitDone;
}

int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2) return misuse("export needs at least one FILE", err);
    if (args[1] == "--set" || args[1].starts_with("--set=")) {
        // Works on a copy so that "--set=classic 5" can be spread into "--set", "classic", "5",
        // the form exportBuiltInCommand expects. The text after the six characters of "--set="
        // goes in at place 2 and moves the numbers up by one.
        std::vector<std::string> split = args;
        if (args[1] != "--set") {
            split[1] = "--set";
            split.insert(split.begin() + 2, args[1].substr(6));
        }
        return exportBuiltInCommand(split, out, err);
    }
    // An option export does not know is no file name.
    for (size_t a = 1; a < args.size(); ++a)
        if (args[a].starts_with("--")) return misuse("unknown option " + args[a] + " (export takes FILEs or --set)", err);
    std::vector<Entry> entries;
    for (size_t a = 1; a < args.size(); ++a) {
        const std::optional<InputFile> file = readOrSay(args[a], err, std::cin);
        // One unusable file ends the command, and nothing has been printed to out, since the
        // entries are still only collected.
        if (!file) return exitError;
        for (size_t i = 0; i < file->levels.size(); ++i) {
            const InputLevel& level = file->levels[i];
            Entry e;
            // Always a usable title, as the levels of several files may end up in one collection:
            // its own if it has one, else the file's stem, with its number when the file holds
            // more than one level.
            e.title = file->levels.size() == 1 ? (level.title.empty() ? fileStem(file->path) : level.title)
                                               : (level.title.empty() ? numbered(fileStem(file->path), i) : level.title);
            if (file->quarvex) {
                int column = 0, row = 0;
                long long code = 0;
                // Comes before notationRows, whose result is used below without a test: a code
                // outside 0..6 has no character in the notation.
                if (foreignCode(*file, column, row, code)) {
                    err << at(*file, quarvexLineOf(column, row)) << "the code " << code << " (" << cellName(column, row)
                        << ") is not a level cell; only 0..6 can be written in the notation\n";
                    return exitError;
                }
                e.rows = *notationRows(*level.cells);
            } else {
                // Taken from the rows as read, not from the board, so a level too large for the
                // board can still be exported.
                e.rows = trimmedRows(level.rows);
            }
            if (e.rows.empty()) {
                err << file->path << ": the design is empty; there is nothing to write\n";
                return exitError;
            }
            entries.push_back(std::move(e));
        }
    }
    // Everything is checked before the first line goes out: a failure prints no half collection.
    out << collectionText(entries);
    return exitDone;
}

// Why a level cannot be searched; empty when it can.
std::string unsearchable(const InputFile& file, const InputLevel& level, int& line) {
    // Preset to the level's first line, which serves every answer except a foreign code; that one
    // moves it to the exact line of the cell. The caller gets a usable line in all cases.
    line = level.line;
    int column = 0, row = 0;
    long long code = 0;
    // Tested before the census, which counts known codes only and would pass over a foreign one in
    // silence.
    if (file.quarvex && foreignCode(file, column, row, code)) {
        line = quarvexLineOf(column, row);
        return "the code " + std::to_string(code) + " (" + cellName(column, row) + ") is not a level cell";
    }
    if (!level.cells)
        return std::to_string(level.width) + " x " + std::to_string(level.height) +
               " is larger than the 19 x 10 board the solver works on";
    const Census census = censusOf(*level.cells);
    if (census.characters.size() != 1)
        return census.characters.empty() ? "the level has no character"
                                         : "the level has " + std::to_string(census.characters.size()) + " characters";
    // The solver would refuse such a level by itself, but as GaveUp with no positions stored,
    // which the caller would report as a budget used up. Naming the box count here gives the real
    // reason.
    if (census.boxes > level_solver::maxSearchBoxes)
        return "the level has " + std::to_string(census.boxes) + " boxes; the solver searches levels of up to " +
               std::to_string(level_solver::maxSearchBoxes);
    return {};
}

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal,
                 std::istream& input) {
    Options options;
    const std::optional<InputFile> file = optionsAndFile(args, false, options, err, input);
    if (!file) return exitError;
    int status = exitDone;
    for (size_t i = 0; i < file->levels.size(); ++i) {
        const InputLevel& level = file->levels[i];
        // A heading for each level appears only in a collection, with a blank line between levels.
        // A single level prints just its result.
        if (file->levels.size() > 1) out << (i > 0 ? "\n" : "") << levelName(*file, i) << ":\n";
        int line = 0;
        const std::string why = unsearchable(*file, level, line);
        if (!why.empty()) {
            // A level the solver cannot take is a problem of that level, not of the file.
            err << at(*file, line) << why << "; it cannot be solved\n";
            out << "not searched: " << why << "\n";
            // The worst status of all levels is kept, and the loop goes on, so one bad level does
            // not hide the solutions of the rest.
            status = std::max(status, exitProblems);
            continue;
        }
        const level_solver::Puzzle p = puzzleOf(*level.cells);
        // An unreachable goal settles the answer without a search, which could otherwise use up
        // the whole budget and end in "not solved" in place of "no solution". The result built
        // here has no pushes, no moves and no positions.
        const level_solver::Solution s = goalOutOfReach(*level.cells, p) ? level_solver::Solution{level_solver::Outcome::Unsolvable, {}, {}, 0, 0}
                                                              : search(p, options.budget, err, terminal);
        // Solved with no key to press means that the start position is already a solution;
        // printing an empty move string would look like a failure.
        if (s.outcome == level_solver::Outcome::Solved && s.moves.empty()) {
            out << "solution (none needed: no goal is uncovered)\n";
        } else if (s.outcome == level_solver::Outcome::Solved) {
            out << "solution " << s.moves << "\n"
                << "moves " << s.moves.size() << ", pushes " << s.pushes.size() << ", box changes " << s.boxChanges
                << " (" << s.nodes << " positions searched)\n";
        } else if (s.outcome == level_solver::Outcome::Unsolvable) {
            out << "no solution\n";
            status = std::max(status, exitProblems);
        } else {
            // Says only that the budget ran out. The level may still have a solution, and a larger
            // --max-positions may find it.
            out << "not solved within " << options.budget << " positions\n";
            status = std::max(status, exitProblems);
        }
    }
    return status;
}

std::string cellList(const std::vector<std::pair<int, int>>& cells) {
    std::string text;
    // At most four cells are spelled out, or a level open on all sides would fill the screen.
    // Seven cells give four names and "and 3 more".
    const size_t shown = std::min<size_t>(cells.size(), 4);
    for (size_t i = 0; i < shown; ++i) text += (i ? "; " : "") + cellName(cells[i].first, cells[i].second);
    if (cells.size() > shown) text += " and " + std::to_string(cells.size() - shown) + " more";
    return text;
}

// The problems of one level, each with the line of the file it is found at.
std::vector<std::pair<int, std::string>> problemsOf(const InputFile& file, const InputLevel& level,
                                                    const Options& options, std::ostream& err, bool terminal) {
    // Gathers every problem instead of stopping at the first, in a fixed order: characters, boxes
    // and goals, the open edge, foreign codes, then the search. The lines therefore need not
    // ascend.
    std::vector<std::pair<int, std::string>> problems;
    if (!level.cells) {
        problems.push_back({level.line, level.width == 0 ? "the level holds nothing but floor"
                                                         : std::to_string(level.width) + " x " +
                                                               std::to_string(level.height) +
                                                               " is larger than the 19 x 10 board"});
        // Without a board there is nothing to count, walk or search, so this problem stands alone.
        return problems;
    }
    const BoardCells& cells = *level.cells;
    // A Quarvex file names the very line of a cell; a notation level is named by its first line.
    auto lineOf = [&](int column, int row) { return file.quarvex ? quarvexLineOf(column, row) : level.line; };
    const Census census = censusOf(cells);
    if (census.characters.size() != 1)
        problems.push_back({census.characters.empty() ? level.line : lineOf(census.characters[0].first, census.characters[0].second),
                            "not exactly one character: " +
                                (census.characters.empty() ? std::string("none")
                                                           : std::to_string(census.characters.size()) + ", at " +
                                                                 cellList(census.characters))});
    if (census.boxes < census.goals)
        problems.push_back({level.line, "fewer boxes than goals: " + std::to_string(census.boxes) + " boxes, " +
                                            std::to_string(census.goals) + " goals"});
    // The walk starts from the characters, so a level with none has no open edge to report.
    const std::vector<std::pair<int, int>> edge = openEdge(cells, census);
    if (!edge.empty())
        problems.push_back({lineOf(edge[0].first, edge[0].second),
                            "floor the character can reach at the board's edge: " + cellList(edge)});
    // Lists every foreign code, where foreignCode stops at the first. Index k is line k + 1, as
    // the file holds one code to a line. For a notation level codes is empty and nothing is added.
    for (size_t k = 0; k < file.codes.size(); ++k)
        if (file.codes[k] < Empty || file.codes[k] > PlayerOnGoal)
            problems.push_back({static_cast<int>(k) + 1,
                                "the code " + std::to_string(file.codes[k]) + " (" +
                                    cellName(static_cast<int>(k % levelColumns) + 1, static_cast<int>(k / levelColumns) + 1) +
                                    ") is outside 0..6"});
    // Optional because it can take long. A level that cannot be searched gets a line saying why,
    // even if the cause is listed above already, so that a missing search result is explained. A
    // solved level adds nothing.
    if (options.solve) {
        int line = 0;
        const std::string why = unsearchable(file, level, line);
        if (!why.empty()) {
            problems.push_back({line, "not searched: " + why});
        } else {
            const level_solver::Puzzle p = puzzleOf(cells);
            const level_solver::Outcome outcome =
                goalOutOfReach(cells, p) ? level_solver::Outcome::Unsolvable : search(p, options.budget, err, terminal).outcome;
            if (outcome == level_solver::Outcome::Unsolvable)
                problems.push_back({level.line, "unsolvable: no sequence of pushes covers every goal"});
            else if (outcome == level_solver::Outcome::GaveUp)
                problems.push_back({level.line, "not solved within " + std::to_string(options.budget) +
                                                    " positions: whether it can be solved is not known"});
        }
    }
    return problems;
}

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal,
                 std::istream& input) {
    Options options;
    const std::optional<InputFile> file = optionsAndFile(args, true, options, err, input);
    if (!file) return exitError;
    // Counts over all levels, since the exit status is about the file as a whole.
    size_t found = 0;
    for (size_t i = 0; i < file->levels.size(); ++i) {
        // In a collection the line number alone may not tell which level is meant, so its name is
        // put before each problem.
        const std::string prefix = file->levels.size() > 1 ? levelName(*file, i) + ": " : "";
        for (const auto& [line, what] : problemsOf(*file, file->levels[i], options, err, terminal)) {
            out << at(*file, line) << prefix << what << "\n";
            ++found;
        }
    }
    // Success is said in words, so that an empty output cannot be mistaken for a check that did
    // not run.
    if (found == 0)
        out << file->path << ": no problems"
            << (file->levels.size() > 1 ? " in " + std::to_string(file->levels.size()) + " levels" : "") << "\n";
    return found == 0 ? exitDone : exitProblems;
}

}  // namespace

// The streams are passed in and the status is returned, so the tool can be run without a process
// of its own. errIsTerminal decides only whether solve and check show progress while they search.
int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal,
                 std::istream* input) {
    // A null input stands for the process's own standard input.
    std::istream& in = input != nullptr ? *input : std::cin;
    const std::string command = args.empty() ? "" : args[0];
    const bool alone = command == "--help" || command == "-h" || command == "help" || command == "--version";
    // Tested before either is answered, so "--version x" is refused and not half obeyed.
    if (alone && args.size() > 1) return misuse(command + " takes no other argument", err);
    if (command == "--help" || command == "-h" || command == "help") {
        out << usageText << "\n" << helpText;
        return exitDone;
    }
    if (command == "--version") {
        out << "quarvex-levels " << QUARVEX_VERSION << "\n";
        return exitDone;
    }
    if (command == "import") return importCommand(args, out, err, in);
    if (command == "export") return exportCommand(args, out, err);
    if (command == "solve") return solveCommand(args, out, err, errIsTerminal, in);
    if (command == "check") return checkCommand(args, out, err, errIsTerminal, in);
    // Reached with no arguments as well as with an unknown word; the empty command stands for the
    // first case, or the message would end in nothing.
    return misuse(command.empty() ? "a command is needed" : "unknown command " + command, err);
}

}  // namespace levels
