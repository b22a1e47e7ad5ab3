// end_signals_linux.cpp -- SIGINT and SIGTERM as requests to end the game (POSIX).
//
// SDL would turn these signals into a quit event too, but only the event queue ever learns of
// them. The game also needs to know while it waits on a file dialog's program, so that it can end
// that program and not write a file after it was told to end: the count below is what both read.
#include "platform/sdl/end_signals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace sdlplatform {
namespace {

volatile std::sig_atomic_t endSignals = 0;

extern "C" void countEndSignal(int) { endSignals = endSignals + 1; }

}  // namespace

void watchEndSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction old{};
        // A signal the game was started to ignore (nohup, a shell's background job) stays ignored.
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        struct sigaction wanted{};
        wanted.sa_handler = countEndSignal;
        sigemptyset(&wanted.sa_mask);
        wanted.sa_flags = SA_RESTART;
        sigaction(signal, &wanted, nullptr);
    }
}

unsigned endSignalCount() { return static_cast<unsigned>(endSignals); }

}  // namespace sdlplatform
