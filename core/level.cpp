// level.cpp -- the built-in level store and loadLevel.
#include "core/level.h"

#include "core/embedded.h"
#include "core/history.h"
#include "core/movement.h"

std::span<const uint8_t> builtinLevelStore() { return embeddedLevelStore(); }

bool findCharacter(GameState& g) {
    bool found = false;
    for (int row = 1; row <= playRows; ++row) {
        for (int column = 1; column <= playColumns; ++column) {
            int8_t code = g.playBoard.at(column, row);
            if (code == Player || code == PlayerOnGoal) {
                g.playerColumn = static_cast<int8_t>(column);
                g.playerRow = static_cast<int8_t>(row);
                found = true;
                break;  // the first of this row; a lower row may still override it
            }
        }
    }
    return found;
}

void loadLevelFrom(GameState& g, std::span<const uint8_t> store) {
    const bool builtin = g.levelSet == ClassicSet || g.levelSet == QuarvexSet;
    if (builtin) {
        // Callers keep the number in 1..100; anything else loads nothing rather than a record of
        // the other set or bytes beside the store.
        const std::optional<StoredLevel> level = storedLevel(store, g.levelSet, g.levelNumber);
        if (!level) return;
        forEachPlayCell([&](int column, int row) { g.playBoard.at(column, row) = level->cells[row - 1][column - 1]; });
        g.levelValue = level->value;
        g.difficulty = difficultyOf(g.levelSet, g.levelValue);
    } else {
        copyPlayArea(g.playBoard, g.editorBoard);
        g.levelValue = 0;  // the editor level keeps the difficulty it had
    }

    findCharacter(g);
    g.playerPixelX = cellPixelX(g.playerColumn);
    g.playerPixelY = cellPixelY(g.playerRow);

    forEachPlayCell([&](int column, int row) { g.memoryBoard.at(column, row) = Empty; });

    g.memoryState = MemoryEmpty;
    g.deadlockReported = 0;
    if (g.enteredFromLevelSelect != 0) g.stepsSincePenalty = 0;  // browsing keeps the count
    g.difficultyBarWidth = 0;

    // A step still running (the random level comes due ten frames after its click, a slow step
    // lasts 31) must not finish on the new board, and a smoke effect of a move by click must
    // never outlive its level: it blocks the arrow keys.
    stopStep(g);
    g.teleportEffectActive = 0;
    g.teleportFrame = 0;

    clearHistory(g);
}

void loadLevel(GameState& g) { loadLevelFrom(g, builtinLevelStore()); }
