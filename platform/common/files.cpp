// files.cpp -- the text-file operations of the custom level files, as both systems do them: the
// slots of the file numbers, reading through TextReader, and the errno of a failure. How a file
// is written whole or not at all is each system's (files_linux.cpp, files_windows.cpp).
#include "platform/common/files.h"

#include <cerrno>

#include "platform/platform.h"

namespace platform {
namespace textfiles {

bool failWith(Slot& slot, int cause) {
    if (!slot.failed) slot.cause = cause != 0 ? cause : EIO;
    slot.failed = true;
    return false;
}

}  // namespace textfiles

namespace {

textfiles::Slot* fileSlot(int file) {
    return file >= 0 && file < textfiles::slotCount ? &textfiles::slotOf(file) : nullptr;
}

}  // namespace

bool createTextFile(int file, const std::string& path) {
    textfiles::Slot* slot = fileSlot(file);
    if (slot == nullptr) return false;
    closeTextFile(file);
    slot->reader.start(-1, 0);  // nothing to read from this slot: its counts start again
    slot->failed = false;
    slot->cause = 0;
    if (!textfiles::beginWriting(file, path)) {
        errno = slot->cause;
        return false;
    }
    return true;
}

bool openTextFileForReading(int file, const std::string& path, uint64_t readLimit) {
    textfiles::Slot* slot = fileSlot(file);
    if (slot == nullptr) return false;
    closeTextFile(file);
    slot->failed = false;
    slot->cause = 0;
    // Only plain files: a directory, a pipe or a device is never read as a level.
    const int fd = textfiles::openPlainFile(path);
    slot->reader.start(fd, readLimit);
    slot->failed = fd < 0;
    return fd >= 0;
}

bool writeTextLine(int file, const std::string& text) {
    return fileSlot(file) != nullptr && textfiles::writeLine(file, text);
}

std::string readTextLine(int file, size_t maxLength) {
    textfiles::Slot* slot = fileSlot(file);
    if (slot == nullptr || !slot->reader.isOpen()) return {};
    return slot->reader.readLine(maxLength);
}

bool textFileFailed(int file) {
    textfiles::Slot* slot = fileSlot(file);
    return slot == nullptr || slot->failed || slot->reader.failed();
}

uint64_t textFileBytesRead(int file) {
    textfiles::Slot* slot = fileSlot(file);
    return slot == nullptr ? 0 : slot->reader.bytesTaken();
}

bool closeTextFile(int file) {
    textfiles::Slot* slot = fileSlot(file);
    if (slot == nullptr) return false;
    bool ok = !slot->failed && !slot->reader.failed();
    if (textfiles::writing(file)) ok = textfiles::finishWriting(file);
    if (slot->reader.isOpen()) slot->reader.close();
    if (!ok && slot->cause != 0) errno = slot->cause;
    return ok;
}

}  // namespace platform
