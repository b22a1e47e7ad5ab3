// history.cpp -- undo and redo through the move snapshots, and the one-position memory.
#include "core/history.h"

#include <cstring>

#include "core/level.h"
#include "core/movement.h"
#include "core/requests.h"
#include "core/sound.h"

namespace {

constexpr int lastSlot = historySlots - 1;  // 500 usable snapshots, 1..500
constexpr int undoRedoCost = 15;
constexpr int memoryCost = 10;
constexpr uint8_t undoRedoFade = 82;  // undo and redo fade the board in from half-way
constexpr uint8_t restoreFade = 2;    // a restore fades it in from nothing, like a new level

void snapToCell(GameState& g) {
    g.playerPixelX = cellPixelX(g.playerColumn);
    g.playerPixelY = cellPixelY(g.playerRow);
}

// While a step runs, its box is off the board and the character's cell has been cleared. A save
// taken then parks the position the step started from, so that no box or goal goes missing.
void parkStepStart(GameState& g) {
    if (g.moveDirection < DirRight || g.moveDirection > DirDown) return;
    const CellStep step = directionStep[g.moveDirection];
    const int aheadColumn = g.memoryColumn + step.dx;
    const int aheadRow = g.memoryRow + step.dy;
    if (g.pushedBox != NoPushedBox && insidePlayArea(aheadColumn, aheadRow))
        g.memoryBoard.at(aheadColumn, aheadRow) = g.pushedBox == PushedFromGoal ? BoxOnGoal : Box;
    if (g.memoryCellCode == Goal) g.memoryCellCode = PlayerOnGoal;
    g.memoryBoard.at(g.memoryColumn, g.memoryRow) = g.memoryCellCode;
}

void savePosition(GameState& g) {
    playSoundIfOn(g, MemorySound);
    copyPlayArea(g.memoryBoard, g.playBoard);
    g.memoryCellCode = g.playBoard.at(g.playerColumn, g.playerRow);
    g.memoryFacing = g.facing;
    g.memoryColumn = g.playerColumn;
    g.memoryRow = g.playerRow;
    parkStepStart(g);
    g.memoryState = MemoryHolding;
    g.memoryDelay = 0;
    g.score -= memoryCost;
}

// One save serves one restore: the memory is empty afterwards, and so is the history.
void restorePosition(GameState& g) {
    playSoundIfOn(g, MemorySound);
    stopStep(g);
    copyPlayArea(g.playBoard, g.memoryBoard);
    g.playerColumn = g.memoryColumn;
    g.playerRow = g.memoryRow;
    g.playBoard.at(g.playerColumn, g.playerRow) = g.memoryCellCode;
    g.memoryState = MemoryEmpty;
    g.memoryDelay = 0;
    g.facing = g.memoryFacing;
    g.stepFramesLeft = 1;
    g.boardFade = restoreFade;
    snapToCell(g);
    g.score -= memoryCost;
    clearHistory(g);
}

void copyBoardToSnapshot(GameState& g, int snapshot) {
    forEachPlayCell([&](int column, int row) { g.historyCell(snapshot, column, row) = g.playBoard.at(column, row); });
}

}  // namespace

void clearHistory(GameState& g) {
    for (int k = 1; k < historySlots; ++k) forEachPlayCell([&](int column, int row) { g.historyCell(k, column, row) = 0; });
    g.historyCursor = 0;
    g.historyTop = 0;
    g.historyRestartPending = 0;
}

void recordSnapshot(GameState& g) {
    // A step after an undo starts the history again: the positions ahead of the cursor can no
    // longer be redone, and those behind it go too, so this step's position becomes snapshot 1.
    if (g.historyRestartPending == 1) {
        g.historyCursor = 0;
        g.historyTop = 0;
        g.historyRestartPending = 0;
    }
    if (g.historyCursor >= lastSlot) {
        // The store is full: forget the oldest position and move the others down one slot, so
        // that the newest always has slot 500 and undo still steps back exactly one step.
        std::memmove(&g.history[1 * boardCells], &g.history[2 * boardCells],
                     sizeof(g.history[0]) * boardCells * (lastSlot - 1));
        g.historyCursor = lastSlot;
        g.historyTop = lastSlot;
    } else {
        g.historyTop += 1;
        g.historyCursor += 1;
    }
    copyBoardToSnapshot(g, g.historyCursor);
    // Walking leaves the character's cell without its code, so the snapshot puts it back.
    g.historyCell(g.historyCursor, g.playerColumn, g.playerRow) = g.playerCellCode;
}

void restoreSnapshot(GameState& g, int snapshot) {
    if (snapshot < 1 || snapshot > lastSlot) return;
    stopStep(g);
    forEachPlayCell([&](int column, int row) {
        g.playBoard.at(column, row) = static_cast<int8_t>(g.historyCell(snapshot, column, row));
    });
    findCharacter(g);
    snapToCell(g);
}

void runMemoryRequest(GameState& g) {
    if (g.memoryState == MemorySaveRequested && requestDelayOver(g.memoryDelay)) savePosition(g);
    if (g.memoryState == MemoryRestoreRequested && requestDelayOver(g.memoryDelay)) restorePosition(g);
}

void runRedoRequest(GameState& g) {
    if (g.redoPressed != 1 || !requestDelayOver(g.redoDelay)) return;
    g.redoPressed = 0;
    g.stepsSincePenalty = 0;
    if (g.historyCursor < g.historyTop) {
        g.boardFade = undoRedoFade;
        g.historyCursor = g.historyCursor >= lastSlot ? 1 : g.historyCursor + 1;
        g.score -= undoRedoCost;
        restoreSnapshot(g, g.historyCursor);
    }
    playSoundIfOn(g, UndoRedoSound);  // also when there was nothing to redo
}

void runUndoRequest(GameState& g) {
    if (g.undoPressed != 1 || !requestDelayOver(g.undoDelay)) return;
    g.undoPressed = 0;
    g.stepsSincePenalty = 0;
    // Snapshot 1 is the position after the first step: there is nothing before it to go back to.
    if (g.historyCursor > 1) {
        g.historyRestartPending = 1;
        g.boardFade = undoRedoFade;
        g.historyCursor -= 1;
        g.score -= undoRedoCost;
        restoreSnapshot(g, g.historyCursor);
    }
    playSoundIfOn(g, UndoRedoSound);  // also when there was nothing to undo
}
