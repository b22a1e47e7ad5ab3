// end_signals_windows.cpp -- Ctrl+C, Ctrl+Break and the console's closing as requests to end the
// game (Windows' twin of SIGINT and SIGTERM), when it was started from a console.
#include "platform/sdl/end_signals.h"

#include <SDL.h>
#include <windows.h>

#include <atomic>

namespace sdlplatform {
namespace {

std::atomic<unsigned> endSignals{0};

// Runs on a thread of its own that Windows starts; the frame loop sees the count change.
BOOL WINAPI countEndSignal(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        endSignals.fetch_add(1);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

void watchEndSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SetConsoleCtrlHandler(countEndSignal, TRUE);
}

unsigned endSignalCount() { return endSignals.load(); }

}  // namespace sdlplatform
