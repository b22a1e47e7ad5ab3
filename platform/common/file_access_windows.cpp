// file_access_windows.cpp -- what the user may do with a name, on Windows.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/common/file_access.h"
#include "platform/common/utf16.h"

namespace platform {

bool userMayWrite(const std::string& path) { return _waccess(toUtf16(path).c_str(), 2) == 0; }

// The game's names never lead through links on Windows: a reparse point is a plain entry here.
std::string linkTarget(const std::string&) { return {}; }

// Both separators name folders on Windows; what the player reads has its own alone.
std::string pathInFolder(const std::string& dir, const std::string& name) {
    std::string folder = dir;
    std::replace(folder.begin(), folder.end(), '/', '\\');
    return (folder.ends_with("\\") ? folder : folder + "\\") + name;
}

// The C runtime's words for EBUSY ("Resource device") would not tell a player what is wrong.
std::string failureReason(int cause) {
    return cause == EBUSY ? "another program has it open" : std::strerror(cause);
}

NameFault nameFault(const std::string& path) { return windowsNameFault(path); }

const char* folderSeparators() { return "/\\"; }

void readStandardInputAsBytes() { _setmode(_fileno(stdin), _O_BINARY); }

void writeStandardOutputAsBytes() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<int> stopSignals() { return {SIGINT, SIGTERM}; }

}  // namespace platform
