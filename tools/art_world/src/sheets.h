// sheets.h -- the contact sheet of all world pictures and the mock-up of the game screen built from them.
#pragma once

#include <map>
#include <string>

#include "picture.h"

namespace art_world {

using SpriteSet = std::map<int, Picture>;

Picture contactSheet(const SpriteSet& sprites);
// The game screen as the game draws it: a frame of the given variant, the HUD bar of the language
// (1 Czech draws none), a small level, the characters and the HUD values; set 3 shows the editor frame.
Picture mockupScreen(const SpriteSet& sprites, int variant, int language, int clearTheme, int levelSet);
// Several mock-ups side by side, scaled by `scale`.
Picture mockupSheet(const SpriteSet& sprites);

}  // namespace art_world
