// level_files.h -- saving and loading the editor level as a 190-line text file.
#pragma once

#include "core/game_state.h"

void saveCustomLevel(GameState& g);
// Reads a file into editorBoard, then restarts the presentation (see requestRestart).
void loadCustomLevel(GameState& g);

// Ctrl+C: the design onto the clipboard in the plain-text notation, trimmed to its walls.
void copyDesign(const GameState& g);
// Ctrl+V: a level in the notation or a Quarvex file's codes on the clipboard becomes the design,
// as if a file holding that text had been loaded (the presentation restarts, the level selection
// slides in); true then. Any other text leaves the design as it is, with a notice; false.
bool pasteDesign(GameState& g);
