// editor.cpp -- the level editor (being written).
#include "ui/editor.h"

void runEditor(GameState&) {}
