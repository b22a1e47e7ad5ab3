// file_access_windows.cpp -- what the user may do with a name, on Windows.
#include <fcntl.h>
#include <io.h>

#include <csignal>
#include <cstdio>

#include "platform/common/file_access.h"
#include "platform/common/utf16.h"

namespace platform {

bool userMayWrite(const std::string& path) { return _waccess(toUtf16(path).c_str(), 2) == 0; }

// The game's names never lead through links on Windows: a reparse point is a plain entry here.
std::string linkTarget(const std::string&) { return {}; }

void readStandardInputAsBytes() { _setmode(_fileno(stdin), _O_BINARY); }

std::vector<int> stopSignals() { return {SIGINT, SIGTERM}; }

}  // namespace platform
