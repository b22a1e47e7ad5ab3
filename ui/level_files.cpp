// level_files.cpp -- custom level files (being written).
#include "ui/level_files.h"

void saveCustomLevel(GameState&) {}
void loadCustomLevel(GameState&) {}
