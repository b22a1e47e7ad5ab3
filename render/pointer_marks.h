// pointer_marks.h -- what the mouse phase shows over the board, drawn where the frame's draw order
// puts it: the editor's cell frame, the ghost of a move by click, and the smoke after the move.
#pragma once

#include "core/game_state.h"

// In the editor set, right after this frame's mouse snapshot.
void drawEditorHover(const GameState& g);
// In the Quarvex set, after the mouse phase and before the move it may make.
void drawMoveGhost(const GameState& g);
// In the Quarvex set, after the move: the smoke's current picture on the character's cell.
void drawSmoke(const GameState& g);
