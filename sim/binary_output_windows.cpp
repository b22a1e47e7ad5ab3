// binary_output_windows.cpp -- the simulator's output on Windows byte for byte as on Linux.
//
// Other programs read what the simulator prints, line by line, as its protocol has it: lines end
// in LF alone. Windows' C runtime opens standard output and standard error in text mode, where
// every LF goes out as CR LF; before main, both are set to binary mode.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

const bool outputInBinary = [] {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}();

}  // namespace
