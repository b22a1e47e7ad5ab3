// catalogue.h -- the world pictures this generator owns: their ids, pixel sizes and how each is written.
#pragma once

#include <vector>

#include "picture.h"

namespace art_world {

struct SpriteEntry {
    int id;
    int width, height;
    bool interlaced;  // the walking characters, smoke, digits, flags, palette and toolbar buttons are Adam7
};

std::vector<SpriteEntry> worldSprites();
// Paints the picture of one id of worldSprites().
Picture paintSprite(int id);

}  // namespace art_world
