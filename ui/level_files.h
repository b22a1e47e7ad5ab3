// level_files.h -- saving and loading the editor level as a 190-line text file.
#pragma once

#include "core/game_state.h"

void saveCustomLevel(GameState& g);
// Reads a file into editorBoard, then restarts the presentation (see requestRestart).
void loadCustomLevel(GameState& g);
