// files.h -- the text-file slots behind platform.h's file operations: the rules both systems share
// are in files.cpp, and what each system writes with in files_linux.cpp and files_windows.cpp.
#pragma once

#include <string>

#include "platform/common/text_reader.h"

namespace platform::textfiles {

constexpr int slotCount = 4;       // the file numbers 0 to 3
constexpr char lineEnd[] = "\r\n";  // after every line written

// What both systems keep of a file number; each system's slot adds what it writes with.
struct Slot {
    TextReader reader;    // when open for reading
    bool failed = false;  // a read or a write on it went wrong
    int cause = 0;        // the errno of the first failure
};

// The first failure of a file is the one it reports: false, for the caller to return.
bool failWith(Slot& slot, int cause);

// Each system's own, for a file number below slotCount:
Slot& slotOf(int file);
// Opens path for reading and keeps it only when it is a plain file; -1 otherwise.
int openPlainFile(const std::string& path);
// Starts writing a replacement for path; false, the slot failed with its cause, when it cannot.
bool beginWriting(int file, const std::string& path);
bool writing(int file);  // a replacement was begun and not yet finished
// Writes the text and lineEnd; false when nothing is being written or the write failed.
bool writeLine(int file, const std::string& text);
// Ends the replacement: the target replaced, complete, or left as it was and false.
bool finishWriting(int file);

}  // namespace platform::textfiles
