// posix_names.h -- the POSIX names that shared files use and mingw-w64 lacks, for things that
// have no meaning on Windows. Force-included into every file of the Windows build (by
// cmake/windows_settings.cmake), so that no shared file needs a branch for them.
#pragma once

#include <fcntl.h>

// A handle that Windows opens is not inherited by the programs it starts unless asked for.
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
// Opening by name never waits on Windows: there are no FIFOs to open, and a device or folder is
// refused by the plain-file check that follows every such open.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif

#ifdef __cplusplus
#include <direct.h>
// POSIX's mkdir takes the new folder's mode; a Windows folder has none (its rights come from the
// folder it is made in).
inline int mkdir(const char* path, int /*mode*/) { return _mkdir(path); }
#endif
