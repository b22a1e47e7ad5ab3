// files.cpp -- the text-file operations of the custom level files, shared by both platforms.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/platform.h"

namespace platform {
namespace {

struct TextFile {
    std::FILE* handle = nullptr;
    bool failed = false;         // a read or write on it went wrong
    uint64_t readLimit = 0;      // bytes that may be taken from it; past them it reads as ended
    uint64_t bytesRead = 0;      // bytes taken since it was opened for reading
};

TextFile files[4];

TextFile* fileSlot(int file) { return file >= 0 && file < 4 ? &files[file] : nullptr; }

// Opens path with flags, without ever blocking on a pipe or a device, and keeps it only when it
// is a plain file. The descriptor is closed again otherwise; -1 then.
int openPlainFile(const std::string& path, int flags) {
    if (path.empty()) return -1;
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

// Puts a descriptor from openPlainFile into the slot as a stdio stream.
bool attach(TextFile& slot, int fd, const char* mode) {
    slot.handle = fd < 0 ? nullptr : ::fdopen(fd, mode);
    if (fd >= 0 && slot.handle == nullptr) ::close(fd);
    slot.failed = slot.handle == nullptr;
    return slot.handle != nullptr;
}

}  // namespace

int64_t queryFileSize(const std::string& path) {
    struct stat info;
    if (path.empty()) return fileMissing;
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT ? fileMissing : fileUnexamined;
    if (S_ISDIR(info.st_mode)) return fileIsDirectory;
    return static_cast<int64_t>(info.st_size);
}

bool createTextFile(int file, const std::string& path) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr) return false;
    closeTextFile(file);
    slot->readLimit = 0;
    slot->bytesRead = 0;
    // A pipe or a device under the chosen name is refused rather than waited on.
    return attach(*slot, openPlainFile(path, O_WRONLY | O_CREAT | O_TRUNC), "wb");
}

bool openTextFileForReading(int file, const std::string& path, uint64_t readLimit) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr) return false;
    closeTextFile(file);
    slot->readLimit = readLimit;
    slot->bytesRead = 0;
    // Only plain files: a directory, a pipe or a device is never read as a level.
    return attach(*slot, openPlainFile(path, O_RDONLY), "rb");
}

bool writeTextLine(int file, const std::string& text) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr || slot->handle == nullptr) return false;
    if (std::fwrite(text.data(), 1, text.size(), slot->handle) != text.size() ||
        std::fwrite("\r\n", 1, 2, slot->handle) != 2) {
        slot->failed = true;
        return false;
    }
    return true;
}

std::string readTextLine(int file, size_t maxLength) {
    TextFile* slot = fileSlot(file);
    std::string line;
    if (slot == nullptr || slot->handle == nullptr) return line;
    bool crLast = false;  // the last byte kept is a carriage return (of a CR LF line end)
    while (slot->bytesRead < slot->readLimit) {
        const int c = std::getc(slot->handle);
        if (c == EOF) {
            if (std::ferror(slot->handle)) slot->failed = true;
            break;
        }
        ++slot->bytesRead;
        if (c == '\n') break;
        crLast = c == '\r' && line.size() < maxLength;
        if (line.size() < maxLength) line.push_back(static_cast<char>(c));
    }
    if (crLast) line.pop_back();
    return line;
}

bool textFileFailed(int file) {
    TextFile* slot = fileSlot(file);
    return slot == nullptr || slot->failed;
}

uint64_t textFileBytesRead(int file) {
    TextFile* slot = fileSlot(file);
    return slot == nullptr ? 0 : slot->bytesRead;
}

bool closeTextFile(int file) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr) return false;
    bool ok = !slot->failed;
    if (slot->handle != nullptr && std::fclose(slot->handle) != 0) ok = false;
    slot->handle = nullptr;
    return ok;
}

}  // namespace platform
