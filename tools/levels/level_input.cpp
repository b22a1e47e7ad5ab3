// level_input.cpp -- reads a level file of either form, refusing whatever is not a level file with a message that names the line.
#include "tools/levels/level_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "levelformat/level_codes.h"

namespace levels {
namespace {


// The whole file, at most notationMaxBytes of it; a pipe or a device is refused, not waited on.
std::optional<std::string> readBytes(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;
        struct stat info;
        // Windows opens no folder as a file; Linux does, and the check below says what it is.
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            error = path + ": is a folder, not a level file";
        else
            error = path + (openError == ENOENT ? ": no such file" : ": cannot be opened: " + std::string(std::strerror(openError)));
        return std::nullopt;
    }
    struct stat info;
    std::string bytes;
    if (::fstat(fd, &info) != 0) {
        error = path + ": cannot be examined: " + std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        error = path + ": is a folder, not a level file";
    } else if (!S_ISREG(info.st_mode)) {
        error = path + ": is not a plain file";
    } else {
        char buffer[16384];
        while (error.empty()) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = path + ": read error: " + std::strerror(errno);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<size_t>(n));
            if (bytes.size() > notationMaxBytes)
                error = path + ": larger than " + std::to_string(notationMaxBytes) + " bytes, more than a level file holds";
        }
    }
    ::close(fd);
    if (!error.empty()) return std::nullopt;
    return bytes;
}

// A file that is no level in the notation and whose first line that is not blank starts with a
// code (levelformat/level_codes.h). The game reads such a file as a Quarvex file all the same.
bool looksLikeQuarvexFile(const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines)
        if (line.find_first_not_of(" \t") != std::string_view::npos) return startsWithCode(line);
    return false;
}

std::string at(const std::string& path, size_t line) { return path + ":" + std::to_string(line) + ": "; }

// Reads the codes as the game's load does (levelformat/level_codes.h), so that every file the game opens
// is read here too, the same: a line in another form than the game writes, lines after the 190th
// and missing ones are each named in a warning.
void readQuarvexFile(InputFile& file, const std::vector<std::string_view>& lines) {
    const BoardCells cells = cellsOfCodeLines(lines);
    for (const auto& row : cells) file.codes.insert(file.codes.end(), row.begin(), row.end());
    const size_t read = std::min(lines.size(), size_t{levelCellCount});
    for (size_t k = 0; k < read; ++k)
        if (!inWrittenForm(lines[k]))
            file.warnings.push_back(at(file.path, k + 1) + "warning: \"" + std::string(lines[k].substr(0, 40)) +
                                    "\" is not a cell code as the game writes one; read as the game reads it: " +
                                    std::to_string(file.codes[k]));
    for (size_t k = read; k < lines.size(); ++k)
        if (lines[k].substr(0, levelLineKept).find_first_not_of(" \t") != std::string_view::npos) {
            file.warnings.push_back(at(file.path, k + 1) + "warning: the lines from here on are not read, as the game "
                                    "reads none after the " + std::to_string(levelCellCount) + "th");
            break;
        }
    if (read < levelCellCount) {
        const size_t missing = levelCellCount - read;
        file.warnings.push_back(at(file.path, read + 1) + "warning: the file ends after " + std::to_string(read) +
                                " cell codes; the other " + std::to_string(missing) +
                                (missing == 1 ? " cell is" : " cells are") + " read as empty, as the game reads them");
    }
    InputLevel level;
    level.line = 1;
    level.cells = cells;
    file.levels.push_back(level);
}

bool readNotationFile(InputFile& file, const std::string& text, std::string& error) {
    const NotationCollection collection = readNotation(text);
    if (!collection.error.empty()) {
        error = at(file.path, static_cast<size_t>(collection.errorLine)) + collection.error;
        return false;
    }
    if (collection.levels.empty()) {
        error = file.path + ": holds no level";
        return false;
    }
    for (const NotationLevel& n : collection.levels) {
        InputLevel level;
        level.title = n.title;
        level.line = n.firstLine;
        level.cells = placeOnBoard(n);
        level.rows = n.rows;
        level.width = n.width;
        level.height = n.height;
        file.levels.push_back(std::move(level));
    }
    return true;
}

}  // namespace

std::optional<InputFile> readInputFile(const std::string& path, std::string& error) {
    error.clear();
    const std::optional<std::string> bytes = readBytes(path, error);
    if (!bytes) return std::nullopt;
    return readInputBytes(path, *bytes, error);
}

std::optional<InputFile> readInputBytes(const std::string& path, const std::string& bytesRead, std::string& error) {
    error.clear();
    const std::string* bytes = &bytesRead;
    if (bytes->size() > notationMaxBytes) {
        error = path + ": larger than " + std::to_string(notationMaxBytes) + " bytes, more than a level file holds";
        return std::nullopt;
    }
    if (bytes->empty()) {
        error = path + ": the file is empty";
        return std::nullopt;
    }
    const std::optional<std::string> text = utf8TextOf(*bytes);
    if (!text) {
        error = path + ":1: UTF-16 text that ends in half a character";
        return std::nullopt;
    }
    InputFile file;
    file.path = path;
    const std::vector<std::string_view> lines = splitLines(*text);
    for (size_t k = 0; k < lines.size(); ++k)
        if (const std::string fault = binaryFault(lines[k]); !fault.empty()) {
            error = at(path, k + 1) + fault;
            return std::nullopt;
        }
    // As the game's load decides: codes on each of the first 190 lines make a Quarvex file, whatever
    // their notes; else a level in the notation; else what the game reads as codes all the same.
    file.quarvex = holdsCodes(lines);
    if (!file.quarvex && !readNotationFile(file, *text, error)) {
        if (!looksLikeQuarvexFile(lines)) return std::nullopt;
        error.clear();
        file.levels.clear();
        file.quarvex = true;
    }
    if (file.quarvex) readQuarvexFile(file, lines);
    return file;
}

std::string fileStem(const std::string& path) {
    if (path == standardInputName) return "stdin";
    // After the last separator of the system's (Windows takes a backslash too). The name's bytes stay
    // as they are: UTF-8 on either system.
    const std::string separators = std::filesystem::path::preferred_separator == '/' ? "/" : "/\\";
    const size_t slash = path.find_last_of(separators);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? "level" : name;
}

}  // namespace levels
