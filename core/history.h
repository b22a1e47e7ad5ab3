// history.h -- undo and redo through the move snapshots, and the one-position memory.
#pragma once

#include "core/game_state.h"

void recordSnapshot(GameState& g);   // after every completed step
void clearHistory(GameState& g);     // empties snapshots 1..500
void restoreSnapshot(GameState& g, int snapshot);
// The delayed requests of the toolbar, each once per frame in the mouse phase.
void runMemoryRequest(GameState& g);
void runRedoRequest(GameState& g);
void runUndoRequest(GameState& g);
