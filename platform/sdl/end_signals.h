// end_signals.h -- SIGINT and SIGTERM as requests to end the game, also while a dialog program runs.
#pragma once

namespace sdlplatform {

// Takes SIGINT and SIGTERM (where they are not ignored) in place of SDL's own handlers.
void watchEndSignals();
// How many end signals have come so far; a change means a new request to end.
unsigned endSignalCount();

}  // namespace sdlplatform
