// dialog_layout.h -- the dialogs' buttons, arrows and flags: where each is drawn and where a click finds it, one table for the drawing and the mouse phase.
#pragma once

#include "core/pointer.h"

// A control of a dialog panel: its picture's top left (x from the panel's left edge, so it
// slides with the panel) and the window rectangle a click must fall in, that of the panel at
// rest. The rectangles are the game's own and sit a few pixels off the pictures.
struct DialogControl {
    int x, y;
    HitRect hit;
};

constexpr DialogControl closeButton{380, 15, {696, 740, 13, 60}};  // the red round button at the top right
constexpr DialogControl yesButton{25, 410, {344, 504, 438, 508}};
constexpr DialogControl noButton{222, 410, {542, 702, 438, 508}};
constexpr DialogControl wideButton{52, 477, {382, 664, 507, 570}};  // continue, and the level selection's start

// The settings' arrows, left and right of its three values.
constexpr DialogControl speedLeftArrow{50, 156, {365, 414, 156, 197}};
constexpr DialogControl speedRightArrow{322, 156, {637, 685, 156, 197}};
constexpr DialogControl themeLeftArrow{50, 285, {365, 414, 286, 328}};
constexpr DialogControl themeRightArrow{322, 285, {637, 685, 286, 328}};
constexpr DialogControl characterLeftArrow{50, 414, {365, 414, 416, 458}};
constexpr DialogControl characterRightArrow{322, 414, {637, 685, 416, 458}};

// The level selection's arrows, left and right of the set and of the level number.
constexpr DialogControl setLeftArrow{65, 288, {380, 429, 289, 330}};
constexpr DialogControl setRightArrow{301, 288, {616, 664, 289, 330}};
constexpr DialogControl levelLeftArrow{65, 403, {380, 429, 402, 444}};
constexpr DialogControl levelRightArrow{301, 403, {616, 664, 402, 444}};

// The level selection's language flag j (1..6). Its hit box is in window coordinates wherever
// the panel is (those of the panel at rest, a few pixels left of the drawn flag).
constexpr DialogControl languageFlag(int j) { return {62 * j - 27, 593, {62 * j + 287, 62 * j + 328, 597, 629}}; }
