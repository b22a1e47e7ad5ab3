// settings.h -- movement speed, colour theme, the character, the sound switch and the language flags.
#pragma once

#include "core/game_state.h"

// stepPixels and stepFrames from speed; a speed outside 1..5 changes nothing.
void applySpeed(GameState& g);
// The clear colour (and for the random theme a new background variant) from colourTheme;
// a theme outside 1..6 changes nothing.
void applyColourTheme(GameState& g);

// What the arrows of the settings dialog do once their repeat count comes round.
// step is -1 for the left arrow and +1 for the right one.
void stepSpeed(GameState& g, int step);
void stepColourTheme(GameState& g, int step);
void switchCharacter(GameState& g, int step);

// The delayed sound switch: counts a pending click of the sound button and, in its tenth frame,
// clicks and turns the sound on or off.
void runSoundSwitch(GameState& g);

// The language flags of the level-select dialog, while it is on screen: the flag under the pointer
// brightens and a click chooses its language; the others fade to their floor.
void handleFlagRow(GameState& g);
