// main.cpp -- the real game: the command line, then the frame loop over SDL2 until the window closes or the player quits.
#include <cstdio>
#include <cstring>

#include "game/game.h"
#include "core/game_state.h"
#include "platform/sdl/system_help.h"

namespace {

GameState game;  // the one record of the game; too large for the stack

// The usage, around the lines that each system has its own of (system_help.h).
const char usage[] =
    "Usage: quarvex [--help | --version]\n"
    "Quarvex, a warehouse-keeper puzzle: push every box onto a goal.\n"
    "\n"
    "Keys and mouse:\n"
    "  arrow keys               walk; walking into a box pushes it\n"
    "  Escape                   open the level selection; close the dialog that is up\n"
    "  Enter                    start the chosen level; leave the level-complete and\n"
    "                           settings dialogs (not the yes/no questions)\n"
    "  Y, N                     answer a yes/no question (quitting, a lost position)\n"
    "  Page Up, Page Down, Tab  in the level selection: the next or the previous level,\n"
    "                           the next set, as the arrows beside them (held, they repeat)\n"
    "  Z, Backspace, Ctrl+Z     undo, as the toolbar's button (held, it repeats)\n"
    "  Y, Ctrl+Y, Ctrl+Shift+Z  redo; each press asks once, for what the keys held as it\n"
    "                           went down meant\n"
    "  M                        the position memory: park the position, or go back\n"
    "  R                        start the level again from its beginning\n"
    "  F11, Alt+Enter           fill the screen, or give the window back\n"
    "  Ctrl+C, Ctrl+V           in the editor: copy the design, paste a level\n"
    "  gamepad                  d-pad or left stick walk, A Enter, B Escape, X undo,\n"
    "                           Y redo (yes), shoulders Page Down/Up, Back Tab, Start R,\n"
    "                           a trigger M\n"
    "  mouse                    the toolbar, the dialogs and the editor; in the\n"
    "                           Quarvex set a click on a free cell moves there\n"
    "\n"
    "Environment:\n"
    "  QUARVEX_STARTUP_REPORT=1  print the time to the first frame shown\n"
    "  QUARVEX_FRAME_LOG=1       print a line after every frame shown and for every sound\n"
    "                            played (for tests)\n"
    "  QUARVEX_FRAME_REPORT=FILE write a line for every frame to FILE at the end\n"
    "  QUARVEX_SEED=N            fix the random choices of the start (level, colours)\n"
    "  QUARVEX_CHECK_DRAWING=1   draw every frame twice and compare (for tests; slow)\n";
const char exitStatus[] =
    "\n"
    "Exit status: 0 when the game ends, 1 when no window can be opened,\n"
    "2 on a wrong command line. ";

// Answers --help and --version, each alone; any other command line is an error, as GNU programs
// have it: the fault in one line, then the usage line. Runs before anything of SDL, so it works
// without a display. Returns the exit status, or -1 to play.
int readCommandLine(int argc, char** argv) {
    if (argc < 2) return -1;
    const bool known = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0;
    if (known && argc == 2) {
        if (std::strcmp(argv[1], "--help") == 0)
            std::printf("%s%s%s%s\n", usage, sdlplatform::driverVariables, exitStatus, sdlplatform::moreToRead);
        else
            std::puts("quarvex " QUARVEX_VERSION);
        return 0;
    }
    if (known)
        std::fprintf(stderr, "quarvex: %s takes no other argument (try 'quarvex --help')\n", argv[1]);
    else
        std::fprintf(stderr, "quarvex: unknown argument '%s' (try 'quarvex --help')\n", argv[1]);
    std::fputs("Usage: quarvex [--help | --version]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = readCommandLine(argc, argv); status >= 0) return status;
    startUp(game);
    runGame(game);
    return 0;  // endProgram has already shut the platform down
}
