// system_help.h -- the words of quarvex --help and of a start failure that each system has its own of
// (system_help_linux.cpp, system_help_windows.cpp).
#pragma once

namespace sdlplatform {

// The SDL variables that choose the drivers, with the drivers of this system; whole lines.
extern const char driverVariables[];
// Where the player reads more; one sentence.
extern const char moreToRead[];
// What to look at when no window opens, after the reason: empty, or a blank and a sentence.
extern const char noWindowHint[];

}  // namespace sdlplatform
