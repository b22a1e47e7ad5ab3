// under_wine_windows.cpp -- see under_wine.h.
#include "platform/sdl/under_wine.h"

#include <windows.h>

namespace sdlplatform {

// Looks once for the export that wine adds to ntdll.dll and Windows' own copy lacks, keeping the
// answer.
bool underWine() {
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

}  // namespace sdlplatform
