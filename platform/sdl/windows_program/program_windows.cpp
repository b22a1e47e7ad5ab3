// program_windows.cpp -- what the Windows program does before main: a console to print to when
// it was started from one.
//
// quarvex.exe is a program of the Windows desktop (no console window opens with it). Started from
// a console, it borrows that console for what it prints (--help, --version, the QUARVEX_ reports),
// unless its output already goes somewhere else (a file, a pipe).
#include <windows.h>

#include <cstdio>

namespace sdlplatform {
namespace {

bool goesNowhere(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

// Before main: the parent's console, for the standard streams that go nowhere.
const bool consoleBorrowed = [] {
    const bool out = goesNowhere(STD_OUTPUT_HANDLE), err = goesNowhere(STD_ERROR_HANDLE);
    if ((!out && !err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    if (out && std::freopen("CONOUT$", "w", stdout) != nullptr) std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (err) std::freopen("CONOUT$", "w", stderr);
    return true;
}();

}  // namespace
}  // namespace sdlplatform
