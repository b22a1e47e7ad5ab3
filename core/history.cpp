// history.cpp -- undo and redo through the move snapshots, and the one-position memory.
#include "core/history.h"

void clearHistory(GameState& g) {
    for (int k = 1; k < historySlots; ++k)
        for (int column = 1; column <= 19; ++column)
            for (int row = 1; row <= 10; ++row) g.historyCell(k, column, row) = 0;
    g.historyCursor = 0;
    g.historyTop = 0;
    g.historyRestartPending = 0;
}

// Being written: recording and the requests.
void recordSnapshot(GameState&) {}
void restoreSnapshot(GameState&, int) {}
void runMemoryRequest(GameState&) {}
void runRedoRequest(GameState&) {}
void runUndoRequest(GameState&) {}
