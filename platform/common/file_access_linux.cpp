// file_access_linux.cpp -- what the user may do with a name, on Linux.
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/common/file_access.h"

namespace platform {

bool userMayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

std::string linkTarget(const std::string& path) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0 || static_cast<size_t>(length) >= sizeof target) return {};
    return std::string(target, static_cast<size_t>(length));
}

std::string pathInFolder(const std::string& dir, const std::string& name) {
    return (dir.ends_with("/") ? dir : dir + "/") + name;
}

std::string failureReason(int cause) { return std::strerror(cause); }

NameFault nameFault(const std::string&) { return {}; }  // Linux keeps every name as it is given

const char* folderSeparators() { return "/"; }

void readStandardInputAsBytes() {}  // it always is
void writeStandardOutputAsBytes() {}  // they always are

std::vector<int> stopSignals() { return {SIGINT, SIGTERM, SIGHUP, SIGQUIT}; }

}  // namespace platform
