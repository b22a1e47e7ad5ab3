// main.cpp -- the real game: the frame loop over SDL2 until the window closes or the player quits.
#include "game/game.h"
#include "core/game_state.h"

namespace {
GameState game;  // the one record of the game; too large for the stack
}

int main() {
    startUp(game);
    runGame(game);
    return 0;  // endProgram has already shut the platform down
}
