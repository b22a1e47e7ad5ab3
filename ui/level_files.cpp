// level_files.cpp -- saving and loading the editor level as a text file of 190 cell codes.
//
// Line k of the file holds the cell of row (k - 1) / 19 + 1, column (k - 1) % 19 + 1 of the design,
// as a decimal number, each line ended by CR LF; a board of valid codes makes exactly 570 bytes.
// Reading is lenient: each line is turned into a number and its lowest 8 bits become the cell.
#include "ui/level_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/run.h"
#include "core/level.h"
#include "core/movement.h"
#include "platform/platform.h"
#include "levelformat/level_codes.h"
#include "ui/level_notation.h"

namespace {

constexpr int fileNumber = 0;

// Reading stores no more than the cells can use, whatever the file holds: a line is kept up to
// keptLineLength bytes, and the rest of a longer one is read past without being stored. Reading
// stops after the 190th line, or after readLimit bytes in all, which bounds the time a file of
// endless lines can take; past the limit the file reads as ended, like a short file. Any file of
// 190 lines within that size is read to its end, however long its comments.
constexpr size_t keptLineLength = levelLineKept;
constexpr uint64_t readLimit = uint64_t{64} << 20;

// The dialog texts are Czech in every interface language.
constexpr char saveTitle[] = "Uložit vlastní level";
constexpr char saveFilter[] = ".TXT";
constexpr char openTitle[] = "Nahrát vlastní level";
constexpr char openFilter[] = "Všechny soubory (*.*)|*.*";
constexpr char overwriteTitle[] = "Přepsat soubor?";
constexpr char saveFailedTitle[] = "Uložení se nezdařilo";
constexpr char loadFailedTitle[] = "Nahrání se nezdařilo";
constexpr char pasteFailedTitle[] = "Vložení se nezdařilo";
constexpr char pasteFailedText[] =
    "Ve schránce není level: ani level v textovém zápisu, ani 190 kódů souboru Quarvexu.";

// The last component of a path, as the player typed it (a leading double quote dropped).
std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!name.empty() && name.front() == '"') name.erase(0, 1);
    return name;
}

// A name that ends in a slash (on Windows also a backslash) names a folder, whatever is there:
// ".txt" after it would make a hidden file inside the folder.
bool namesAFolder(const std::string& path) {
    return !path.empty() && path.find_last_of(platform::folderSeparators()) == path.size() - 1;
}

// A directory does not count: only something that could be overwritten does.
bool fileExists(const std::string& path) { return platform::queryFileSize(path) >= 0; }

void rememberPath(GameState& g, const std::string& path) {
    const size_t length = path.size() < sizeof g.customFilePath - 1 ? path.size() : sizeof g.customFilePath - 1;
    path.copy(g.customFilePath, length);
    g.customFilePath[length] = '\0';
}

void tellPlayer(const char* title, const std::string& text) {
    platform::messageBox(title, text, platform::messageNotice);
}

// Writes the design to target; false when the file could not be created or written in full.
bool writeDesign(const GameState& g, const std::string& target) {
    bool written = platform::createTextFile(fileNumber, target);
    for (int row = 1; row <= levelRows && written; ++row)
        for (int column = 1; column <= levelColumns && written; ++column)
            written = platform::writeTextLine(fileNumber, std::to_string(g.editorBoard.at(column, row)));
    // Closing flushes the buffered rest, which can fail too (a full disk).
    const bool closed = platform::closeTextFile(fileNumber);
    return written && closed;
}

// Where a save goes, after asking before an existing file is replaced. Empty: write nothing.
std::string saveTarget(const std::string& path) {
    // The forms are tried in this order, stopping at the first that exists.
    if (!fileExists(path + ".TXT") && !fileExists(path + ".txt") && !fileExists(path)) return path + ".txt";
    const std::string question = "Soubor " + fileNameOf(path) + " již existuje. Přepsat existující soubor?";
    if (platform::messageBox(overwriteTitle, question, platform::messageYesNo) != platform::answerYes) return {};
    // Yes replaces an existing file, the one that raised the question: the name itself, else the
    // ".txt" form, else the ".TXT" form. Where names ignore case the last two are one file.
    if (fileExists(path)) return path;
    return fileExists(path + ".txt") ? path + ".txt" : path + ".TXT";
}

// Reads the file into the design. A missing file (nothing under the name, or a link to nothing)
// reads as 190 empty lines, like a file with no lines. Any other file that cannot be read, also
// one that cannot even be looked at, leaves the design as it was and says so.
void readDesign(GameState& g, const std::string& path) {
    const bool opened = platform::openTextFileForReading(fileNumber, path, readLimit);
    if (!opened && platform::queryFileSize(path) != platform::fileMissing) {
        tellPlayer(loadFailedTitle, "Soubor " + fileNameOf(path) + " nelze přečíst.");
        return;
    }
    Board design = g.editorBoard;
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column)
            design.at(column, row) = cellCodeOfLine(platform::readTextLine(fileNumber, keptLineLength));
    const bool failed = opened && platform::textFileFailed(fileNumber);
    platform::closeTextFile(fileNumber);
    if (failed) {
        tellPlayer(loadFailedTitle, "Soubor " + fileNameOf(path) + " nelze přečíst.");
        return;
    }
    g.editorBoard = design;
}

// True when the file's first 190 lines (all of them, when there are fewer) each start with a code,
// so that it is read as a Quarvex file even where its notes look like a level's rows.
bool fileHoldsCodes(const std::string& path) {
    if (!platform::openTextFileForReading(fileNumber, path, readLimit)) return false;
    const uint64_t size = static_cast<uint64_t>(std::max<int64_t>(platform::queryFileSize(path), 0));
    std::vector<std::string> lines;
    while (lines.size() < static_cast<size_t>(levelCellCount) && !platform::textFileFailed(fileNumber)) {
        const uint64_t before = platform::textFileBytesRead(fileNumber);
        std::string line = platform::readTextLine(fileNumber, keptLineLength);
        // The end: nothing taken and nothing left to take.
        if (platform::textFileBytesRead(fileNumber) == before && line.empty() && before >= size) break;
        lines.push_back(std::move(line));
    }
    platform::closeTextFile(fileNumber);
    return holdsCodes(std::vector<std::string_view>(lines.begin(), lines.end()));
}

// A text as a design: the codes of a Quarvex file when its lines are codes (it must then hold all
// 190; lines after them are passed over, as a file's are), else a level in the notation. Pasted
// text is anything at all; bytes that no text holds make no level, as for the level tool.
std::optional<BoardCells> designOfText(std::string_view text) {
    const std::optional<std::string> utf8 = utf8TextOf(text);
    if (!utf8) return std::nullopt;
    const std::vector<std::string_view> lines = splitLines(*utf8);
    for (const std::string_view line : lines)
        if (!binaryFault(line).empty()) return std::nullopt;
    if (!holdsCodes(lines)) return notationDesign(text);
    if (lines.size() < static_cast<size_t>(levelCellCount)) return std::nullopt;
    return cellsOfCodeLines(lines);
}

// The design just read goes onto the test board, and the level selection slides in over it once
// the presentation has started again; the rest of this frame is not run.
void showReadDesign(GameState& g) {
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column)
            g.playBoard.at(column, row) = g.editorBoard.at(column, row);
    stopStep(g);       // a step still running must not finish on the loaded board
    findCharacter(g);  // a design without a character keeps the old position
    g.playerPixelX = cellPixelX(g.playerColumn);
    g.playerPixelY = cellPixelY(g.playerRow);
}

bool hasLevelExtension(const std::string& path) {
    const std::string_view p = path;
    return p.ends_with(".txt") || p.ends_with(".TXT");
}

}  // namespace

void saveCustomLevel(GameState& g) {
    platform::releasePointer();
    const std::string path = platform::saveFileDialog(saveTitle, "", saveFilter, 1);
    rememberPath(g, path);
    // A name the system would not keep as given is refused before anything is looked at or
    // written: a device's name of Windows would ask to replace the device, and "out.\level" would
    // be saved into "out".
    const platform::NameFault fault = platform::nameFault(path);
    if (namesAFolder(path)) {
        tellPlayer(saveFailedTitle, "Soubor nelze uložit: " + path + " je složka, ne soubor.");
    } else if (fault.kind == platform::NameFault::DeviceName) {
        tellPlayer(saveFailedTitle, "Soubor " + fileNameOf(path) + " nelze uložit: název " + fault.part +
                                        " si Windows vyhrazují pro zařízení.");
    } else if (fault.kind == platform::NameFault::EndDropped) {
        tellPlayer(saveFailedTitle, "Soubor " + fileNameOf(path) + " nelze uložit: Windows by z názvu " + fault.part +
                                        " vypustily tečku nebo mezeru na konci.");
    } else if (!path.empty()) {
        const std::string target = saveTarget(path);
        // Told to end while the dialog or the question was up: the game ends without writing.
        if (!target.empty() && !platform::endRequested() && !writeDesign(g, target))
            tellPlayer(saveFailedTitle, "Soubor " + fileNameOf(target) + " nelze uložit" +
                                            (errno == EBUSY ? ": má ho otevřený jiný program." : "."));
    }
    platform::capturePointer();
    g.editorTool[9] = 0;
}

void loadCustomLevel(GameState& g) {
    platform::releasePointer();
    const std::string path = platform::openFileDialog(openTitle, "", openFilter, 1);
    rememberPath(g, path);
    g.customFileAccepted = hasLevelExtension(path) ? 1 : 0;
    // A level in the plain-text notation players share opens as a design as well; a file of codes,
    // and every file that is no such level, is read as a Quarvex file, as it always was.
    if (g.customFileAccepted == 1 && (fileHoldsCodes(path) || !readNotationDesign(path, g.editorBoard)))
        readDesign(g, path);

    // Whatever was read, the test board starts again from the design.
    showReadDesign(g);

    platform::capturePointer();
    g.editorTool[10] = 0;
    g.dialogState[LevelSelect] = SlidingIn;
    // The presentation starts again before the next frame; the rest of this frame is not run.
    requestRestart(g);
}

void copyDesign(const GameState& g) {
    BoardCells cells{};
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column) {
            const int8_t code = g.editorBoard.at(column, row);
            // A code from a foreign file shows as nothing on the board, and is written as floor.
            cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] =
                code >= Empty && code <= PlayerOnGoal ? code : int8_t{Empty};
        }
    const std::vector<std::string> rows = *notationRows(cells);
    if (rows.empty()) return;  // nothing but floor: nothing to take elsewhere
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    platform::setClipboardText(text);
}

bool pasteDesign(GameState& g) {
    // At most what a level file may hold is taken; a longer text is no level.
    const std::string text = platform::clipboardText(notationMaxBytes);
    const std::optional<BoardCells> cells =
        text.size() <= notationMaxBytes ? designOfText(text) : std::optional<BoardCells>{};
    if (!cells) {
        platform::releasePointer();
        tellPlayer(pasteFailedTitle, pasteFailedText);
        platform::capturePointer();
        return false;
    }
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column)
            g.editorBoard.at(column, row) = (*cells)[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    // As a file of this text chosen in the open dialog; the path chosen last stays as it was.
    g.customFileAccepted = 1;
    showReadDesign(g);
    g.dialogState[LevelSelect] = SlidingIn;
    requestRestart(g);
    return true;
}
