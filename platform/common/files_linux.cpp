// files_linux.cpp -- how Linux writes the custom level files (the operations: files.cpp).
//
// A file is written whole or not at all: the lines go to a temporary file in the target's folder,
// which is flushed, synced and then renamed over the target. If anything fails (a full disk, the
// file size limit, a lost device), the temporary file is removed and the old file is untouched.
//
// Where that way is closed although the file may be written, the file is rewritten in place, as
// saving always could: when its folder takes no new file from the player, or when the new file
// could not be given the old one's owner (a file the player may write but does not own). The
// lines are then kept until the file is closed, and written only once the room for all of them
// is reserved on the disk and within the file size limit.
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/common/file_access.h"
#include "platform/common/files.h"
#include "platform/platform.h"

namespace platform {
namespace {

using textfiles::failWith;

struct TextFile : textfiles::Slot {
    std::FILE* out = nullptr;    // when open for writing: the temporary file
    std::string temporaryPath;   // its name, next to the target
    std::string targetPath;      // the file it replaces when closed
    int inPlace = -1;            // when written in place: the target itself
    std::string lines;           // when written in place: the text, written when closed
};

TextFile files[textfiles::slotCount];

// The temporary files being written, by file number, for removeUnfinishedFiles in a signal
// handler: only these fixed buffers, each noted and cleared with the signals held back, so that
// a handler sees a whole name or none, and never a file on the disk without its name here.
char unfinished[textfiles::slotCount][PATH_MAX];

// The signals that end a program that writes (SIGINT, SIGTERM, SIGHUP from a closed terminal,
// SIGQUIT) wait while a temporary file is made or takes its target's place.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

void noteUnfinished(int file, const std::string& path) {
    // A name that fills the buffer but for its ending null is noted too; a longer one cannot be made.
    const size_t length = path.size() < PATH_MAX ? path.size() : 0;
    std::memcpy(unfinished[file], path.data(), length);
    unfinished[file][length] = '\0';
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

// A new, empty file beside target that nobody else uses; -1 when none can be made there. The
// caller holds the signals back until its name is noted.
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

// Opens target to be rewritten in place, at close; false when it cannot be.
bool beginInPlace(TextFile& slot, const std::string& target) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    if (fd < 0) return failWith(slot, errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failWith(slot, EINVAL);
    }
    slot.inPlace = fd;
    slot.lines.clear();
    slot.targetPath = target;
    return true;
}

// Starts writing a replacement for path into a temporary file of the same folder, or in place
// (see the top of this file); false when that cannot be begun. A directory, a pipe or a device
// under the name is never replaced, nor a file the player may not write.
bool beginReplacement(int file, TextFile& slot, const std::string& path) {
    const std::string target = followLinks(path);
    if (target.empty()) return failWith(slot, ELOOP);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return failWith(slot, errno);
    if (exists && !S_ISREG(old.st_mode)) return failWith(slot, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return failWith(slot, errno);
    const SignalsHeld held;
    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) {
        const int cause = errno;
        if (exists && (cause == EACCES || cause == EPERM)) return beginInPlace(slot, target);
        return failWith(slot, cause);
    }
    noteUnfinished(file, temporary);
    // The new file keeps the old one's owner and then its permissions. Only root may give a file
    // to another user: a file the player may write but does not own is rewritten in place instead.
    if (exists) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            noteUnfinished(file, "");
            return beginInPlace(slot, target);
        }
        ::fchmod(fd, old.st_mode & 07777);
    }
    slot.out = ::fdopen(fd, "wb");
    if (slot.out == nullptr) {
        const int cause = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        noteUnfinished(file, "");
        return failWith(slot, cause);
    }
    slot.temporaryPath = temporary;
    slot.targetPath = target;
    return true;
}

// Begins a replacement of path as a write would, and takes it back: nothing on the disk changes.
// The name the new file takes must fit a folder's entry, which the temporary name (cut short)
// does not show. 0 when the write could be begun, else why not.
int tryReplacement(const std::string& path) {
    constexpr int probe = textfiles::slotCount - 1;
    TextFile trial;
    if (!beginReplacement(probe, trial, path)) return trial.cause;
    if (trial.out != nullptr) {
        std::fclose(trial.out);
        const SignalsHeld held;
        ::unlink(trial.temporaryPath.c_str());
        noteUnfinished(probe, "");
    }
    if (trial.inPlace >= 0) ::close(trial.inPlace);
    const size_t slash = trial.targetPath.find_last_of('/');
    const size_t nameLength = trial.targetPath.size() - (slash == std::string::npos ? 0 : slash + 1);
    return nameLength > NAME_MAX ? ENAMETOOLONG : 0;
}

// Ends a replacement: the temporary file takes the target's place only when every byte of it is
// on the disk; otherwise it is removed and the target stays as it was.
bool finishReplacement(int file, TextFile& slot) {
    bool ok = !slot.failed;
    if (ok && (std::fflush(slot.out) != 0 || ::fsync(::fileno(slot.out)) != 0)) ok = failWith(slot, errno);
    if (std::fclose(slot.out) != 0 && ok) ok = failWith(slot, errno);
    slot.out = nullptr;
    {
        const SignalsHeld held;
        if (ok && std::rename(slot.temporaryPath.c_str(), slot.targetPath.c_str()) != 0) ok = failWith(slot, errno);
        if (!ok) ::unlink(slot.temporaryPath.c_str());
        noteUnfinished(file, "");
    }
    if (ok) {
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

// Reserves the disk space for size bytes without changing the file's size. The browser's C library
// (files in memory, or node's own) has no fallocate: there the free space is looked at instead.
bool reserveSpace(int fd, size_t size) {
#if defined(__EMSCRIPTEN__)
    (void)fd;
    (void)size;
    errno = ENOSYS;
    return false;
#else
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0;
#endif
}

// Whether a file of oldSize bytes can be rewritten with size bytes without a write stopping
// halfway: within the file size limit, and with the disk space reserved, or where the file system
// cannot reserve it, seen free. errno says why not.
bool roomFor(int fd, off_t oldSize, size_t size) {
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur) {
        errno = EFBIG;
        return false;
    }
    if (size == 0 || reserveSpace(fd, size)) return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return false;
    struct statvfs disk;
    const uint64_t growth = static_cast<uint64_t>(size) > static_cast<uint64_t>(oldSize) ? size - static_cast<uint64_t>(oldSize) : 0;
    if (growth == 0 || ::fstatvfs(fd, &disk) != 0 || uint64_t{disk.f_bavail} * disk.f_frsize >= growth) return true;
    errno = ENOSPC;
    return false;
}

// Ends a rewrite in place: the text goes over the old one only once there is room for all of it,
// then the rest of a longer old file is cut off and the file synced.
bool finishInPlace(TextFile& slot) {
    const int fd = slot.inPlace;
    slot.inPlace = -1;
    const std::string& text = slot.lines;
    bool ok = !slot.failed;
    {
        // An interrupt does not stop the rewrite halfway.
        const SignalsHeld held;
        struct stat info;
        if (ok && (::fstat(fd, &info) != 0 || !roomFor(fd, info.st_size, text.size()))) ok = failWith(slot, errno);
        for (size_t done = 0; ok && done < text.size();) {
            const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = failWith(slot, n < 0 ? errno : ENOSPC);
            else done += static_cast<size_t>(n);
        }
        if (ok && (::ftruncate(fd, static_cast<off_t>(text.size())) != 0 || ::fsync(fd) != 0)) ok = failWith(slot, errno);
    }
    if (::close(fd) != 0 && ok) ok = failWith(slot, errno);
    slot.lines.clear();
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

void removeUnfinishedFiles() {
    for (const char* path : unfinished)
        if (path[0] != '\0') ::unlink(path);
}

bool writeCouldBegin(const std::string& path) {
    if (textfiles::writing(textfiles::slotCount - 1)) {
        errno = EBUSY;
        return false;
    }
    const int cause = tryReplacement(path);
    errno = cause;
    return cause == 0;
}

namespace textfiles {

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

bool beginWriting(int file, const std::string& path) {
    TextFile& slot = files[file];
    // Past the process's file size limit a write is to fail (and the save be reported), not to
    // end the game with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    if (path.empty()) return failWith(slot, ENOENT);
    return beginReplacement(file, slot, path);
}

bool writing(int file) { return files[file].out != nullptr || files[file].inPlace >= 0; }

bool writeLine(int file, const std::string& text) {
    TextFile& slot = files[file];
    if (slot.inPlace >= 0) {
        slot.lines += text;
        slot.lines += lineEnd;
        return true;
    }
    if (slot.out == nullptr) return false;
    constexpr size_t endLength = sizeof lineEnd - 1;
    if (std::fwrite(text.data(), 1, text.size(), slot.out) != text.size() ||
        std::fwrite(lineEnd, 1, endLength, slot.out) != endLength)
        return failWith(slot, errno);
    return true;
}

bool finishWriting(int file) {
    TextFile& slot = files[file];
    return slot.out != nullptr ? finishReplacement(file, slot) : finishInPlace(slot);
}

Slot& slotOf(int file) { return files[file]; }

}  // namespace textfiles

}  // namespace platform
