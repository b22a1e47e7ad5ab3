// text_reader.h -- splits a file into text lines the way common editors write them.
//
// Line ends: LF, CR LF, and a lone CR (old Mac editors). Which of them a file uses is settled by
// its first line end, so that a file with LF or CR LF ends reads exactly as a plain LF reader
// reads it, stray CRs inside its lines included; only a file whose first line ends with a lone CR
// is read with CR line ends. Encodings: a UTF-8 byte-order mark (Windows Notepad) is skipped, and
// UTF-16 with its byte-order mark, either byte order, is decoded to UTF-8. Any other bytes pass
// through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class TextReader {
public:
    // Starts reading the open descriptor fd, which the reader then owns; at most limit bytes are
    // taken from it, and past them it reads as ended. A descriptor of -1 reads as an empty file.
    void start(int fd, uint64_t limit);
    bool isOpen() const { return fd_ >= 0; }
    // The next line without its line end, at most maxLength bytes of it (the rest of a longer line
    // is read and dropped); empty after the end or on a read error.
    std::string readLine(size_t maxLength);
    bool failed() const { return failed_; }        // a read went wrong (not a plain end)
    uint64_t bytesTaken() const { return taken_; }  // bytes taken from the file since start
    void close();

private:
    enum class Encoding { Bytes, Utf16Little, Utf16Big };
    enum class LineEnds { Undecided, LineFeed, CarriageReturn };
    static constexpr int endOfText = -1;
    static constexpr int nothing = -2;  // no unit waiting

    bool fill();
    int nextByte();
    int nextRawUnit();   // a byte, or a UTF-16 code unit
    int decodeUnit();    // a byte, or a code point of UTF-16
    int nextUnit();
    int peekUnit();
    void skipByteOrderMark();
    void skipToLineEnd();
    void keep(std::string& line, int unit, size_t maxLength) const;

    int fd_ = -1;
    std::vector<uint8_t> buffer_;
    size_t next_ = 0;  // next byte of buffer_ to take
    size_t end_ = 0;   // bytes held in buffer_
    uint64_t limit_ = 0;
    uint64_t taken_ = 0;
    bool failed_ = false;
    bool ended_ = false;
    Encoding encoding_ = Encoding::Bytes;
    LineEnds lineEnds_ = LineEnds::Undecided;
    int rawWaiting_ = nothing;   // a UTF-16 code unit read ahead while pairing surrogates
    int waiting_ = nothing;      // a unit read ahead by peekUnit
    uint64_t emptyLinesDue_ = 0; // empty lines between the CRs of the run that settled CR ends
};

}  // namespace platform
