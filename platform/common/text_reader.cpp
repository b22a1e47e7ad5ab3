// text_reader.cpp -- text lines from a file: line ends of every common editor, byte-order marks, UTF-16.
#include "platform/common/text_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

constexpr size_t bufferSize = 64 * 1024;
constexpr int lineFeed = '\n';
constexpr int carriageReturn = '\r';
constexpr int replacementCharacter = 0xFFFD;  // for a UTF-16 surrogate without its partner

}  // namespace

void TextReader::start(int fd, uint64_t limit) {
    close();
    fd_ = fd;
    if (fd >= 0) buffer_.resize(bufferSize);
    next_ = end_ = 0;
    limit_ = limit;
    taken_ = 0;
    failed_ = false;
    ended_ = fd < 0;
    encoding_ = Encoding::Bytes;
    lineEnds_ = LineEnds::Undecided;
    rawWaiting_ = waiting_ = nothing;
    emptyLinesDue_ = 0;
    skipByteOrderMark();
}

void TextReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ended_ = true;
}

// Makes sure the buffer holds a byte to take, unless the file has ended.
bool TextReader::fill() {
    if (next_ < end_) return true;
    if (ended_ || fd_ < 0) return false;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.data(), static_cast<unsigned>(buffer_.size()));  // Windows counts in unsigned
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        failed_ = failed_ || got < 0;
        ended_ = true;
        return false;
    }
    next_ = 0;
    end_ = static_cast<size_t>(got);
    return true;
}

int TextReader::nextByte() {
    if (taken_ >= limit_ || !fill()) return endOfText;
    ++taken_;
    return buffer_[next_++];
}

// The mark can only be the file's first bytes, which the first read brings in whole.
void TextReader::skipByteOrderMark() {
    if (!fill()) return;
    const size_t held = end_ - next_ < limit_ ? end_ - next_ : static_cast<size_t>(limit_);
    const uint8_t* b = buffer_.data() + next_;
    size_t mark = 0;
    if (held >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        mark = 3;
    } else if (held >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        encoding_ = Encoding::Utf16Little;
        mark = 2;
    } else if (held >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        encoding_ = Encoding::Utf16Big;
        mark = 2;
    }
    next_ += mark;
    taken_ += mark;
}

// Passes over the rest of a line that is already full, a buffer at a time, up to its next CR or
// LF; what is passed over would not be kept anyway. (Bytes only: UTF-16 takes the slow way.)
void TextReader::skipToLineEnd() {
    while (encoding_ == Encoding::Bytes && waiting_ == nothing && taken_ < limit_ && fill()) {
        const uint64_t room = std::min<uint64_t>(end_ - next_, limit_ - taken_);
        const uint8_t* from = buffer_.data() + next_;
        const uint8_t* stop = std::find_if(from, from + room, [](uint8_t b) { return b == '\r' || b == '\n'; });
        next_ += static_cast<size_t>(stop - from);
        taken_ += static_cast<uint64_t>(stop - from);
        if (stop != from + room) return;
    }
}

int TextReader::nextRawUnit() {
    if (rawWaiting_ != nothing) {
        const int unit = rawWaiting_;
        rawWaiting_ = nothing;
        return unit;
    }
    const int first = nextByte();
    if (encoding_ == Encoding::Bytes || first == endOfText) return first;
    const int second = nextByte();
    if (second == endOfText) return endOfText;  // an odd last byte is no character
    return encoding_ == Encoding::Utf16Little ? first | second << 8 : first << 8 | second;
}

int TextReader::decodeUnit() {
    const int unit = nextRawUnit();
    if (encoding_ == Encoding::Bytes || unit == endOfText) return unit;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return replacementCharacter;
    if (unit < 0xD800 || unit > 0xDBFF) return unit;
    const int low = nextRawUnit();
    if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    rawWaiting_ = low;
    return replacementCharacter;
}

int TextReader::nextUnit() {
    if (waiting_ == nothing) return decodeUnit();
    const int unit = waiting_;
    waiting_ = nothing;
    return unit;
}

int TextReader::peekUnit() {
    if (waiting_ == nothing) waiting_ = decodeUnit();
    return waiting_;
}

// Adds a unit to the line while it fits; a code point of UTF-16 is written as UTF-8.
void TextReader::keep(std::string& line, int unit, size_t maxLength) const {
    if (encoding_ == Encoding::Bytes || unit < 0x80) {
        if (line.size() < maxLength) line.push_back(static_cast<char>(unit));
        return;
    }
    char bytes[4];
    size_t following;  // continuation bytes after the lead byte
    const unsigned u = static_cast<unsigned>(unit);
    if (u < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | u >> 6);
        following = 1;
    } else if (u < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | u >> 12);
        following = 2;
    } else {
        bytes[0] = static_cast<char>(0xF0 | u >> 18);
        following = 3;
    }
    for (size_t k = 1; k <= following; ++k)
        bytes[k] = static_cast<char>(0x80 | ((u >> (6 * (following - k))) & 0x3F));
    if (line.size() + following + 1 <= maxLength) line.append(bytes, following + 1);
}

std::string TextReader::readLine(size_t maxLength) {
    std::string line;
    if (emptyLinesDue_ > 0) {
        --emptyLinesDue_;
        return line;
    }
    for (int unit = nextUnit(); unit != endOfText; unit = nextUnit()) {
        if (unit == lineFeed) {
            if (lineEnds_ == LineEnds::Undecided) lineEnds_ = LineEnds::LineFeed;
            break;
        }
        if (unit != carriageReturn) {
            keep(line, unit, maxLength);
            if (line.size() >= maxLength) skipToLineEnd();
            continue;
        }
        if (lineEnds_ == LineEnds::CarriageReturn) {
            if (peekUnit() == lineFeed) nextUnit();
            break;
        }
        if (lineEnds_ == LineEnds::LineFeed) {
            // A CR just before the line end belongs to it; any other CR is part of the line.
            const int after = peekUnit();
            if (after == lineFeed) nextUnit();
            if (after == lineFeed || after == endOfText) break;
            keep(line, unit, maxLength);
            continue;
        }
        // The file's first CR settles its line ends. A run of CRs followed by LF (CR LF, or the
        // CR CR LF of a file converted twice) means LF ends, read as before: the CRs but the last
        // stay in the line. Anything else after the run means CR ends, one line per CR.
        uint64_t run = 1;
        while (peekUnit() == carriageReturn) {
            nextUnit();
            ++run;
        }
        const int after = peekUnit();
        if (after == lineFeed || after == endOfText) {
            lineEnds_ = LineEnds::LineFeed;
            if (after == lineFeed) nextUnit();
            for (uint64_t k = 1; k < run; ++k) keep(line, carriageReturn, maxLength);
        } else {
            lineEnds_ = LineEnds::CarriageReturn;
            emptyLinesDue_ = run - 1;
        }
        break;
    }
    return line;
}

}  // namespace platform
