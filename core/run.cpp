// run.cpp -- the end of the program and the request to restart the presentation.
#include "core/run.h"

#include "platform/platform.h"

void endProgram(GameState& g) {
    if (g.ended) return;
    platform::shutDown();
    g.ended = 1;
}

void requestRestart(GameState& g) { g.restartPending = 1; }
