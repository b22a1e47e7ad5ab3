// file_access.h -- what the user may do with a name on the disk, beyond reading and writing it;
// one file for each system (file_access_linux.cpp, file_access_windows.cpp).
#pragma once

#include <string>
#include <vector>

namespace platform {

// Whether the user may write the file at path (as the user, not as the program's set-up ids);
// errno says why not.
bool userMayWrite(const std::string& path);
// What the symbolic link at path names, or empty when path is no link (Windows: never one).
std::string linkTarget(const std::string& path);

// Whether a write of path could be begun now and could take the file's place, tried the way
// createTextFile begins one (a link followed, the temporary file made beside its target and
// removed again, or the file opened to be rewritten in place), so that a program that writes many
// files can refuse before the first. On Windows the file must also be free of every handle that
// keeps it from being replaced. False, errno saying why, when it could not. Beside the writes, in
// files_linux.cpp and files_windows.cpp; it uses the last file number, which must not be open.
bool writeCouldBegin(const std::string& path);

// Standard input read as the bytes it holds. Windows reads it as text unless told otherwise,
// and there a 0x1A byte ends it.
void readStandardInputAsBytes();
// The signals that end a program the user stops: a program that writes catches them, so as to
// leave no temporary file. SIGINT and SIGTERM; on Linux also SIGHUP (a closed terminal) and
// SIGQUIT.
std::vector<int> stopSignals();

}  // namespace platform
