// files.cpp -- the text-file operations of the custom level files, shared by both platforms.
#include <sys/stat.h>

#include <cstdio>

#include "platform/platform.h"

namespace platform {
namespace {

struct TextFile {
    std::FILE* handle = nullptr;
    bool failed = false;  // a read or write on it went wrong
};

TextFile files[4];

TextFile* fileSlot(int file) { return file >= 0 && file < 4 ? &files[file] : nullptr; }

}  // namespace

int64_t queryFileSize(const std::string& path) {
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0) return -1;
    if (S_ISDIR(info.st_mode)) return -2;
    return static_cast<int64_t>(info.st_size);
}

bool createTextFile(int file, const std::string& path) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr) return false;
    closeTextFile(file);
    slot->handle = std::fopen(path.c_str(), "wb");
    slot->failed = slot->handle == nullptr;
    return slot->handle != nullptr;
}

bool openTextFileForReading(int file, const std::string& path) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr) return false;
    closeTextFile(file);
    struct stat info;
    // Only plain files: a directory or a device is never read as a level.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        slot->failed = true;
        return false;
    }
    slot->handle = std::fopen(path.c_str(), "rb");
    slot->failed = slot->handle == nullptr;
    return slot->handle != nullptr;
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
    int c;
    while ((c = std::fgetc(slot->handle)) != EOF && c != '\n') {
        if (line.size() < maxLength) line.push_back(static_cast<char>(c));
    }
    if (c == EOF && std::ferror(slot->handle)) slot->failed = true;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool textFileFailed(int file) {
    TextFile* slot = fileSlot(file);
    return slot == nullptr || slot->failed;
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
