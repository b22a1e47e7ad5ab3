// options.h -- the switches of the real window, read from the environment once, at the start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sdlplatform {

struct Options {
    bool startupReport = false;  // QUARVEX_STARTUP_REPORT=1: print the time to the first frame shown
    bool frameLog = false;       // QUARVEX_FRAME_LOG=1: a line on standard output after every frame
    std::string frameReport;     // QUARVEX_FRAME_REPORT=FILE: every frame's record, written at the end
    bool seedFixed = false;      // QUARVEX_SEED=N: the random choices of the start made from N
    uint64_t seed = 0;
    bool checkDrawing = false;   // QUARVEX_CHECK_DRAWING=1: frames drawn with a shortcut drawn plainly too
};

// The options from variables looked up by name (null: not set).
Options optionsFrom(const std::function<const char*(const char*)>& variable);
// The environment's, read at the first call (startServices makes it) and the same after.
const Options& options();

}  // namespace sdlplatform
