// under_wine.h -- whether the Windows program runs under wine (under_wine_windows.cpp), for the
// few places where wine does on an X display what Windows does otherwise. Windows' files alone
// ask it.
#pragma once

namespace sdlplatform {

// True under wine: its ntdll names its version, Windows' has no such call.
bool underWine();

}  // namespace sdlplatform
