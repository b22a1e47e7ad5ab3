// icons.h -- the small flat illustrations that head the question and result panels.
#pragma once

#include "paint.h"

namespace art_words {

// A light wooden crate, the thing the whole game is about.
void paintCrate(cairo_t* cr, const Rect& r);
// A block of the teal wall.
void paintWall(cairo_t* cr, const Rect& r);
// A round badge with one white mark ("!" or "?") in it; the mark counts as a painted word.
void paintBadge(Canvas& canvas, double cx, double cy, double radius, Colour top, Colour bottom, const char* mark);
// A door standing ajar with warm light behind it: leaving the game.
void paintDoor(cairo_t* cr, const Rect& frame);
// A five-pointed gold star, tilted by `turn` radians.
void paintStar(cairo_t* cr, double cx, double cy, double radius, double turn);

}  // namespace art_words
