// files_windows.cpp -- how Windows writes the custom level files (the operations: files.cpp); the
// twin of files_linux.cpp, with the same rule.
//
// A file is written whole or not at all: the lines go to a new file in the target's folder, which
// is flushed to the disk (FlushFileBuffers) and then moved over the target (MoveFileExW, replace
// and write-through). If anything fails, the new file is deleted and the old one is untouched.
// Names are UTF-8 in the game and UTF-16 at every call into Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/common/file_access.h"
#include "platform/common/files.h"
#include "platform/common/utf16.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr size_t flushAt = 64 * 1024;  // bytes gathered before they go to the file

using textfiles::failWith;

struct TextFile : textfiles::Slot {
    HANDLE out = INVALID_HANDLE_VALUE;        // when open for writing: the new file
    std::string pending;                      // bytes not yet written to it
    std::wstring temporaryPath;               // its name, next to the target
    std::wstring targetPath;                  // the file it replaces when closed
};

TextFile files[textfiles::slotCount];

// The new files being written, by file number, for removeUnfinishedFiles from a console control
// handler (another thread): fixed buffers, and each file opened to be deletable while it is open,
// so that a deletion ordered then takes it away once the program ends.
wchar_t unfinished[textfiles::slotCount][MAX_PATH * 4];

void noteUnfinished(int file, const std::wstring& path) {
    // A name that fills the buffer but for its ending null is noted too.
    const size_t length = path.size() < MAX_PATH * 4 ? path.size() : 0;
    std::copy(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(length), unfinished[file]);
    unfinished[file][length] = L'\0';
}

// Windows' reason for the last failure, as the errno the callers report.
int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return EACCES;
    // Another program opened the file without sharing it, or locked part of it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_NAME: return ENAMETOOLONG;
    default: return EIO;
    }
}

bool isSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// A handle names a plain file on a disk: not a folder, a pipe, a console or a device.
bool isPlainFile(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The file a save really replaces: a link is followed to the file it names, so that the link
// stays and its target gets the new contents. Empty when the name cannot be written, cause
// saying why: a folder, a device, a file the player may not write or that another program holds
// open, or a name Windows refuses.
std::wstring replacedFile(const std::wstring& path, int& cause) {
    cause = EACCES;
    const HANDLE old = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (old == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return path;  // a new file
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) cause = EBUSY;
        return {};
    }
    std::wstring target;
    if (isPlainFile(old)) {
        wchar_t final[MAX_PATH * 4];
        const DWORD length = GetFinalPathNameByHandleW(old, final, MAX_PATH * 4, FILE_NAME_NORMALIZED);
        target = length > 0 && length < MAX_PATH * 4 ? std::wstring(final, length) : path;
    }
    CloseHandle(old);
    return target;
}

// A new, empty file beside target that nobody else uses; INVALID_HANDLE_VALUE when none can be
// made there.
HANDLE createTemporaryBeside(const std::wstring& target, std::wstring& temporaryPath) {
    size_t slash = target.size();
    while (slash > 0 && !isSeparator(target[slash - 1])) --slash;
    const std::wstring folder = target.substr(0, slash);
    // Short enough that the longest allowed name still leaves room for the suffix.
    const std::wstring name = target.substr(slash).substr(0, 200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = folder + L"." + name + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                        std::to_wstring(attempt) + L".part";
        const HANDLE file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool beginReplacement(int number, TextFile& slot, const std::string& path) {
    const std::wstring name = toUtf16(path);
    if (name.empty()) return failWith(slot, ENOENT);
    int cause = 0;
    const std::wstring target = replacedFile(name, cause);
    if (target.empty()) return failWith(slot, cause);
    std::wstring temporary;
    const HANDLE file = createTemporaryBeside(target, temporary);
    if (file == INVALID_HANDLE_VALUE) return failWith(slot, errnoOf(GetLastError()));
    noteUnfinished(number, temporary);
    slot.out = file;
    slot.pending.clear();
    slot.temporaryPath = temporary;
    slot.targetPath = target;
    return true;
}

// Writes the gathered bytes to the new file; false (and the slot failed) when any is not written.
bool writePending(TextFile& slot) {
    size_t done = 0;
    while (!slot.failed && done < slot.pending.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(slot.pending.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(slot.out, slot.pending.data() + done, chunk, &written, nullptr) || written == 0)
            failWith(slot, written == 0 && GetLastError() == ERROR_SUCCESS ? ENOSPC : errnoOf(GetLastError()));
        done += written;
    }
    slot.pending.clear();
    return !slot.failed;
}

// Ends a replacement: the new file takes the target's place only when every byte of it is on the
// disk; otherwise it is deleted and the target stays as it was.
bool finishReplacement(int number, TextFile& slot) {
    bool ok = writePending(slot);
    if (ok && !FlushFileBuffers(slot.out)) ok = failWith(slot, errnoOf(GetLastError()));
    if (!CloseHandle(slot.out) && ok) ok = failWith(slot, errnoOf(GetLastError()));
    slot.out = INVALID_HANDLE_VALUE;
    if (ok && !MoveFileExW(slot.temporaryPath.c_str(), slot.targetPath.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ok = failWith(slot, errnoOf(GetLastError()));
    if (!ok) DeleteFileW(slot.temporaryPath.c_str());
    noteUnfinished(number, L"");
    slot.temporaryPath.clear();
    slot.targetPath.clear();
    return ok;
}

}  // namespace

int64_t queryFileSize(const std::string& path) {
    if (path.empty()) return fileMissing;
    const std::wstring name = toUtf16(path);
    if (name.empty()) return fileUnexamined;
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &info)) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? fileMissing : fileUnexamined;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return fileIsDirectory;
    return static_cast<int64_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

void removeUnfinishedFiles() {
    for (const wchar_t* name : unfinished)
        if (name[0] != L'\0') DeleteFileW(name);
}

bool writeCouldBegin(const std::string& path) {
    constexpr int probe = textfiles::slotCount - 1;
    if (textfiles::writing(probe)) {
        errno = EBUSY;
        return false;
    }
    TextFile trial;
    if (!beginReplacement(probe, trial, path)) {
        errno = trial.cause;
        return false;
    }
    CloseHandle(trial.out);
    DeleteFileW(trial.temporaryPath.c_str());
    noteUnfinished(probe, L"");
    // The new file takes the old one's place by a rename, which needs the old file free of every
    // handle that does not share its deletion: another program's that holds it open for itself.
    const HANDLE old = CreateFileW(trial.targetPath.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (old != INVALID_HANDLE_VALUE) {
        CloseHandle(old);
    } else if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND) {
        errno = errnoOf(error);
        return false;
    }
    errno = 0;
    return true;
}

namespace textfiles {

// Opens path for reading and keeps it only when it is a plain file; -1 otherwise.
int openPlainFile(const std::string& path) {
    const std::wstring name = toUtf16(path);
    if (name.empty()) return -1;
    const int fd = _wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return -1;
    if (!isPlainFile(reinterpret_cast<HANDLE>(_get_osfhandle(fd)))) {
        _close(fd);
        return -1;
    }
    return fd;
}

bool beginWriting(int file, const std::string& path) { return beginReplacement(file, files[file], path); }

bool writing(int file) { return files[file].out != INVALID_HANDLE_VALUE; }

bool writeLine(int file, const std::string& text) {
    TextFile& slot = files[file];
    if (slot.out == INVALID_HANDLE_VALUE || slot.failed) return false;
    slot.pending += text;
    slot.pending += lineEnd;
    return slot.pending.size() < flushAt || writePending(slot);
}

bool finishWriting(int file) { return finishReplacement(file, files[file]); }

Slot& slotOf(int file) { return files[file]; }

}  // namespace textfiles

}  // namespace platform
