// hud_layout.h -- where the window frame puts its glass, gauge channel, HUD slots and HUD words on screen.
#pragma once

#include <array>
#include <string>

#include "text.h"

namespace art_world {

// The frame pictures are drawn at screen (1, -30), the HUD word bars at screen (1, 603).
inline constexpr int frameOriginX = 1, frameOriginY = -30;
inline constexpr int barOriginX = 1, barOriginY = 603;
inline constexpr int frameWidth = 1120, frameHeight = 716;
inline constexpr int barWidth = 1120, barHeight = 83;

struct ScreenRect {
    double x0, y0, x1, y1;  // screen pixels, x1 and y1 excluded
};

inline constexpr ScreenRect glass{44, 99, 994, 599};        // the play area, 19 x 10 cells of 50
inline constexpr ScreenRect gaugeChannel{1002, 96, 1021, 601};
inline constexpr double barTop = 599;                        // the plum line under the glass starts here
inline constexpr ScreenRect scoreSlot{149, 605, 320, 669};   // recessed well of the score digits
inline constexpr ScreenRect levelSlot{453, 605, 584, 669};   // level digits and their solved / unsolved mark
inline constexpr double hudWordCentreY = 637;                // capitals of the words centre on this row

// The three word places of the bottom bar (score, level, difficulty): the words' ink stays inside
// [left, right]; right is where the word ends, next to its value.
struct WordSlot {
    double left, right;
};
inline constexpr std::array<WordSlot, 3> wordSlots{{{12, 143}, {324, 447}, {590, 759}}};
// Where a HUD word bar is opaque (screen x ranges over its full height): enough to hide the Czech words.
inline constexpr std::array<WordSlot, 3> barPatches{{{6, 147}, {322, 452}, {587, 763}}};

// Languages as the game numbers them: 1 Czech, 2 English, 3 Spanish, 4 French, 5 Russian, 6 Portuguese.
std::array<std::string, 3> hudWords(int language);
// The lettering of the three words of a language, in screen coordinates.
std::array<Lettering, 3> hudLettering(cairo_t* cr, int language);
inline constexpr double hudWordSize = 25;

}  // namespace art_world
