// level_notation.cpp -- a file in the plain-text level notation opened as the editor's design, read line by line through the platform.
#include "ui/level_notation.h"

#include <algorithm>

#include "platform/platform.h"

namespace {

constexpr int fileNumber = 0;

}  // namespace

bool readNotationDesign(const std::string& path, Board& design) {
    if (!platform::openTextFileForReading(fileNumber, path, notationMaxBytes + 1)) return false;
    const uint64_t size = static_cast<uint64_t>(std::max<int64_t>(platform::queryFileSize(path), 0));
    // Lines are handed over as they come, so a fault stops the reading where it is (a Quarvex
    // file's numbers read as text, and hold no level). The platform's line reader has dealt with
    // byte-order marks and UTF-16 already.
    NotationReader reader;
    bool going = true;
    for (int n = 1; going && n <= notationMaxLines + 1 && !platform::textFileFailed(fileNumber); ++n) {
        const uint64_t before = platform::textFileBytesRead(fileNumber);
        const std::string line = platform::readTextLine(fileNumber, notationMaxLineLength + 1);
        const uint64_t taken = platform::textFileBytesRead(fileNumber);
        // The end: nothing taken and nothing left to take. An empty line for which nothing was
        // taken is still a line when bytes are left: the reader may have taken them before.
        if (taken == before && line.empty() && (taken >= size || taken > notationMaxBytes)) break;
        // A carriage return inside a line ends a line too, as it does for quarvex-levels.
        for (size_t start = 0; going;) {
            const size_t end = line.find('\r', start);
            going = reader.addLine(std::string_view(line).substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    const bool complete = !platform::textFileFailed(fileNumber) &&
                          platform::textFileBytesRead(fileNumber) <= notationMaxBytes;
    platform::closeTextFile(fileNumber);
    if (!complete) return false;
    const std::optional<BoardCells> cells = notationDesign(reader.finish());
    if (!cells) return false;
    for (int row = 1; row <= levelRows; ++row)
        for (int column = 1; column <= levelColumns; ++column)
            design.at(column, row) = (*cells)[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    return true;
}
