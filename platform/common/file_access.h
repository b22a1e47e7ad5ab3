// file_access.h -- what the user may do with a name on the disk, beyond reading and writing it;
// one file for each system (file_access_linux.cpp, file_access_windows.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Whether the user may write the file at path (as the user, not as the program's set-up ids);
// errno says why not.
bool userMayWrite(const std::string& path);
// What the symbolic link at path names, or empty when path is no link (Windows: never one).
std::string linkTarget(const std::string& path);
// The path of the file name in the folder dir, written with the system's separator alone (on
// Windows each '/' of dir becomes '\\'), one of them between the two.
std::string pathInFolder(const std::string& dir, const std::string& name);
// Why a file could not be written or read, for a message: the system's words for the errno, and
// on Windows words of its own for a file that another program holds open (EBUSY).
std::string failureReason(int cause);

// nameFault as Windows has it, on every system: the Windows twin answers with it, and the tests
// of the rule run anywhere. Each part of the path is looked at, its folders' too.
NameFault windowsNameFault(const std::string& path);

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
// Standard output and standard error written as the bytes given: Windows writes them as text
// unless told otherwise, and there every LF goes out as CR LF.
void writeStandardOutputAsBytes();
// The signals that end a program the user stops: a program that writes catches them, so as to
// leave no temporary file. SIGINT and SIGTERM; on Linux also SIGHUP (a closed terminal) and
// SIGQUIT.
std::vector<int> stopSignals();

}  // namespace platform
