// main.cpp -- the game in a web page: one frame of the game in each of the page's animation
// frames, until the player quits; the page then says the game has ended. A page opened for the
// tests (page.js: ?step) runs no frame by itself: quarvexStep runs them, as the simulator's
// `frame N` does, so that the test gives its input between two chosen frames.
#include <emscripten.h>

#include "core/game_state.h"
#include "game/game.h"
#include "platform/sdl/page.h"

namespace {

GameState game;  // the one record of the game; too large for the stack

EM_JS(int, pageStepped, (), { return Module.quarvexPage.stepped ? 1 : 0; });
EM_JS(void, pageFrameRun, (), { Module.quarvexPage.frames += 1; });

void runOneFrame() {
    if (game.ended) return;
    runFrame(game);
    sdlplatform::offerFilesSaved();
    pageFrameRun();
    if (game.ended) {
        emscripten_cancel_main_loop();
        sdlplatform::showGameEnded();
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void quarvexStep(int frames) {
    for (int i = 0; i < frames; ++i) runOneFrame();
}

int main() {
    startUp(game);
    startPresentation(game);
    // The browser's refresh paces the frames (as the vertical blank does on the desktop); main
    // returns at once and the page runs them.
    if (!pageStepped()) emscripten_set_main_loop(runOneFrame, 0, 0);
    return 0;
}
