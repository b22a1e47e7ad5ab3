// files.cpp -- the text-file operations of the custom level files, shared by both platforms.
//
// A file is written whole or not at all: the lines go to a temporary file in the target's folder,
// which is flushed, synced and then renamed over the target. If anything fails (a full disk, the
// file size limit, a lost device), the temporary file is removed and the old file is untouched.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/common/text_reader.h"
#include "platform/platform.h"

namespace platform {
namespace {

struct TextFile {
    TextReader reader;           // when open for reading
    std::FILE* out = nullptr;    // when open for writing: the temporary file
    std::string temporaryPath;   // its name, next to the target
    std::string targetPath;      // the file it replaces when closed
    bool failed = false;         // a write on it went wrong
};

TextFile files[4];

TextFile* fileSlot(int file) { return file >= 0 && file < 4 ? &files[file] : nullptr; }

// Opens path for reading, without ever blocking on a pipe or a device, and keeps it only when it
// is a plain file. The descriptor is closed again otherwise; -1 then.
int openPlainFile(const std::string& path) {
    if (path.empty()) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save really replaces: a symbolic link is followed to the file it names, also when
// that file does not exist yet, so that the link stays and its target gets the new contents.
// Empty for a loop of links.
std::string followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0 || static_cast<size_t>(length) >= sizeof target) return path;  // not a link
        const std::string named(target, static_cast<size_t>(length));
        path = named.front() == '/' ? named : folderOf(path) + "/" + named;
    }
    return {};
}

// A new, empty file beside target that nobody else uses; -1 when none can be made there.
int createTemporaryBeside(const std::string& target, std::string& temporaryPath) {
    const size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    // Hidden, and short enough that the longest allowed name still leaves room for the suffix.
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".part";
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Starts writing a replacement for path into a temporary file of the same folder; false when
// that cannot be begun. A directory, a pipe or a device under the name is never replaced, nor a
// file the player may not write.
bool beginReplacement(TextFile& slot, const std::string& path) {
    const std::string target = followLinks(path);
    if (target.empty()) return false;
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0))
        return false;
    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) return false;
    // The new file keeps the old one's owner where that is allowed (only root may give a file to
    // another user; otherwise it becomes the player's), then the old permissions.
    if (exists) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        }
        ::fchmod(fd, old.st_mode & 07777);
    }
    slot.out = ::fdopen(fd, "wb");
    if (slot.out == nullptr) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    slot.temporaryPath = temporary;
    slot.targetPath = target;
    return true;
}

// Ends a replacement: the temporary file takes the target's place only when every byte of it is
// on the disk; otherwise it is removed and the target stays as it was.
bool finishReplacement(TextFile& slot) {
    bool ok = !slot.failed && std::fflush(slot.out) == 0 && ::fsync(::fileno(slot.out)) == 0;
    ok = std::fclose(slot.out) == 0 && ok;
    slot.out = nullptr;
    ok = ok && std::rename(slot.temporaryPath.c_str(), slot.targetPath.c_str()) == 0;
    if (!ok) {
        ::unlink(slot.temporaryPath.c_str());
    } else {
        // The rename itself is made lasting by syncing the folder; a folder that cannot be synced
        // still holds the complete new file.
        const int folder = ::open(folderOf(slot.targetPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    slot.temporaryPath.clear();
    slot.targetPath.clear();
    return ok;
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
    slot->reader.start(-1, 0);  // nothing to read from this slot: its counts start again
    slot->failed = false;
    // Past the process's file size limit a write is to fail (and the save be reported), not to
    // end the game with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    if (path.empty() || !beginReplacement(*slot, path)) {
        slot->failed = true;
        return false;
    }
    return true;
}

bool openTextFileForReading(int file, const std::string& path, uint64_t readLimit) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr) return false;
    closeTextFile(file);
    slot->failed = false;
    // Only plain files: a directory, a pipe or a device is never read as a level.
    const int fd = openPlainFile(path);
    slot->reader.start(fd, readLimit);
    slot->failed = fd < 0;
    return fd >= 0;
}

bool writeTextLine(int file, const std::string& text) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr || slot->out == nullptr) return false;
    if (std::fwrite(text.data(), 1, text.size(), slot->out) != text.size() ||
        std::fwrite("\r\n", 1, 2, slot->out) != 2) {
        slot->failed = true;
        return false;
    }
    return true;
}

std::string readTextLine(int file, size_t maxLength) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr || !slot->reader.isOpen()) return {};
    return slot->reader.readLine(maxLength);
}

bool textFileFailed(int file) {
    TextFile* slot = fileSlot(file);
    return slot == nullptr || slot->failed || slot->reader.failed();
}

uint64_t textFileBytesRead(int file) {
    TextFile* slot = fileSlot(file);
    return slot == nullptr ? 0 : slot->reader.bytesTaken();
}

bool closeTextFile(int file) {
    TextFile* slot = fileSlot(file);
    if (slot == nullptr) return false;
    bool ok = !slot->failed && !slot->reader.failed();
    if (slot->out != nullptr) ok = finishReplacement(*slot);
    if (slot->reader.isOpen()) slot->reader.close();
    return ok;
}

}  // namespace platform
