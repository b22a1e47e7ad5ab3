// screen_fit.h -- where the game's 1037 x 677 screen lies in the window: stretched over all of it,
// or in fullscreen as large as it fits with its proportions kept, bars beside it; and the pointer
// back onto the screen.
#pragma once

struct ScreenFit {
    int x = 0, y = 0;           // top-left corner of the picture in the window
    int width = 0, height = 0;  // its size there
};

// The picture in a window (or output) of width x height: all of it, or, keeping the proportions,
// the largest size that fits, centred (the odd pixel of the bars goes to the right or the bottom).
ScreenFit fitScreen(int width, int height, bool keepProportions);

// The part of a picture of width x height, the screen stretched smoothly over it, that the screen's
// area (x, y, w, h) reaches: a pixel X of the picture samples the screen around
// (X + 0.5) * 1037 / width - 0.5, so an area reaches a little around its stretched rectangle.
ScreenFit stretchedArea(int x, int y, int w, int h, int width, int height);

// A window pixel onto the screen: the screen pixel whose picture holds the middle of that window
// pixel, held to the screen at the bars.
int screenXOf(const ScreenFit& fit, int windowX);
int screenYOf(const ScreenFit& fit, int windowY);
