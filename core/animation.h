// animation.h -- what moves on screen by itself, advanced by the frame loop at fixed points of
// the frame; the drawing only reads it.
#pragma once

#include "core/game_state.h"

// Before the scene is drawn, in the built-in sets: the shown score runs toward the score, the
// unsolved mark slides, the difficulty bar grows. This frame's scene shows the new values.
void advanceSceneAnimations(GameState& g);
// After the scene is drawn, in the editor: the grid's pulse. It shows from the next frame on.
void advanceEditorGrid(GameState& g);
// In the keyboard phase: the shared panel of the five dialogs slides, and the scene dims under it.
void stepDialogSlide(GameState& g);
