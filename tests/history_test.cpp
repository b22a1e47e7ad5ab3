// history_test.cpp -- undo and redo through the move snapshots, and the one-position memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/history.h"
#include "core/movement.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "tests/trace_support.h"
#include "tests/game_fixture.h"

namespace {

// A corridor with a box and two goals, so that no step in these tests solves it:
//   row 5:  # p . b . . . . o o #
const std::vector<std::string> corridor = {"##########", "#p.b....oo#", "##########"};

class History : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        g.dialogState[LevelSelect] = Closed;
        g.levelSet = ClassicSet;
        g.levelNumber = 3;
        place(corridor, 2, 4);
        clearHistory(g);
    }

    void place(const std::vector<std::string>& rows, int firstColumn, int firstRow) {
        for (int c = 0; c < boardWidth; ++c)
            for (int r = 0; r < boardHeight; ++r) g.playBoard.at(c, r) = Empty;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const int column = firstColumn + static_cast<int>(c);
                const int row = firstRow + static_cast<int>(r);
                const int8_t code = cellOfLetter(rows[r][c]);
                if (code == Player) {
                    g.playerColumn = static_cast<int8_t>(column);
                    g.playerRow = static_cast<int8_t>(row);
                }
                g.playBoard.at(column, row) = code;
            }
        g.playerPixelX = cellPixelX(g.playerColumn);
        g.playerPixelY = cellPixelY(g.playerRow);
    }

    // Phase 5 and then the history requests, in the order the mouse phase runs them.
    void frame() {
        walkFrame();
        runMemoryRequest(g);
        runRedoRequest(g);
        runUndoRequest(g);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void step(int key) {
        sim::setKey(key, true);
        frame();
        sim::setKey(key, false);
        for (int i = 0; i < 40 && g.moveDirection != 0; ++i) frame();
    }
    // A click on a toolbar button asks once; the request then counts its own frames.
    void clickUndo() { g.undoPressed = 1; }
    void clickRedo() { g.redoPressed = 1; }
    void clickMemory() {
        if (g.memoryState == 0) g.memoryState = 1;
        else if (g.memoryState == 2) g.memoryState = 3;
    }

    int boxes() const {
        int n = 0;
        for (int c = 1; c <= 19; ++c)
            for (int r = 1; r <= 10; ++r) n += g.playBoard.at(c, r) == Box || g.playBoard.at(c, r) == BoxOnGoal;
        return n;
    }
};

TEST_F(History, UndoAndRedoTakeTenFramesCost15AndWalkTheSnapshots) {
    step(KeyRight);  // to column 4
    step(KeyRight);  // to column 5, pushing the box to 6
    const int scoreBefore = g.score;
    g.stepsSincePenalty = 2;

    clickUndo();
    frames(9);
    EXPECT_EQ(g.playerColumn, 5) << "nine frames after the click nothing has happened yet";
    EXPECT_EQ(g.undoPressed, 1);
    frame();
    EXPECT_EQ(sounds(9), 1);
    EXPECT_EQ(g.undoPressed, 0);
    EXPECT_EQ(g.playerColumn, 4);
    EXPECT_EQ(g.playerPixelX, cellPixelX(4));
    EXPECT_EQ(g.playBoard.at(5, 5), Box);
    EXPECT_EQ(g.playBoard.at(6, 5), Empty);
    EXPECT_EQ(g.playBoard.at(4, 5), Player) << "a snapshot keeps the character's code";
    EXPECT_EQ(g.historyCursor, 1);
    EXPECT_EQ(g.historyRestartPending, 1);
    EXPECT_EQ(g.score, scoreBefore - 15);
    EXPECT_EQ(g.stepsSincePenalty, 0);
    EXPECT_EQ(g.boardFade, 82);

    clickRedo();
    frames(10);
    EXPECT_EQ(sounds(9), 1);
    EXPECT_EQ(g.playerColumn, 5);
    EXPECT_EQ(g.playBoard.at(6, 5), Box);
    EXPECT_EQ(g.historyCursor, 2);
    EXPECT_EQ(g.historyRestartPending, 1) << "redo keeps the mark of the undo";
    EXPECT_EQ(g.score, scoreBefore - 30);
}

TEST_F(History, UndoAndRedoWithNowhereToGoOnlyClickAndResetTheStepCount) {
    struct Case {
        const char* what;
        int steps;
        bool undo;
    };
    const Case cases[] = {
        {"undo right after the load", 0, true},
        {"redo right after the load", 0, false},
        {"undo after the first step", 1, true},
        {"redo at the newest position", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int i = 0; i < c.steps; ++i) step(KeyRight);
        const int column = g.playerColumn;
        const int score = g.score;
        g.stepsSincePenalty = 3;
        c.undo ? clickUndo() : clickRedo();
        frames(10);
        EXPECT_EQ(sounds(9), 1);
        EXPECT_EQ(g.playerColumn, column);
        EXPECT_EQ(g.score, score);
        EXPECT_EQ(g.stepsSincePenalty, 0);
        EXPECT_EQ(g.historyCursor, c.steps);
    }
}

TEST_F(History, StepAfterUndoStartsTheHistoryAfresh) {
    step(KeyRight);
    step(KeyRight);
    step(KeyRight);
    clickUndo();
    frames(10);
    clickUndo();
    frames(10);
    EXPECT_EQ(g.playerColumn, 4);
    step(KeyLeft);
    EXPECT_EQ(g.historyCursor, 1);
    EXPECT_EQ(g.historyTop, 1);
    EXPECT_EQ(g.historyRestartPending, 0);

    const int score = g.score;
    clickRedo();
    frames(10);
    clickUndo();
    frames(10);
    EXPECT_EQ(g.playerColumn, 3) << "neither the old future nor the old past is reachable";
    EXPECT_EQ(g.score, score);
}

TEST_F(History, SnapshotPutsTheCharacterCodeBackWhereWalkingClearedIt) {
    place({"#p.o#", "#...#", "#..b#", "#...#"}, 2, 2);
    step(KeyRight);  // onto floor
    EXPECT_EQ(g.playBoard.at(4, 2), Empty);
    EXPECT_EQ(g.historyCell(1, 4, 2), Player);
    step(KeyRight);  // onto the goal
    EXPECT_EQ(g.playBoard.at(5, 2), PlayerOnGoal);
    EXPECT_EQ(g.historyCell(2, 5, 2), PlayerOnGoal);
    EXPECT_EQ(g.historyCell(2, 4, 2), Empty);
}

TEST_F(History, MemoryParksOnePositionForOneRestore) {
    step(KeyRight);
    g.facing = DirUp;
    const int score = g.score;

    clickMemory();
    frames(9);
    EXPECT_EQ(g.memoryState, 1);
    frame();
    EXPECT_EQ(sounds(13), 1);
    EXPECT_EQ(g.memoryState, 2);
    EXPECT_EQ(g.score, score - 10);
    EXPECT_EQ(g.memoryColumn, 4);
    EXPECT_EQ(g.memoryFacing, DirUp);

    step(KeyRight);
    step(KeyRight);
    clickMemory();
    clickMemory();  // a second click while the restore waits changes nothing
    frames(10);
    EXPECT_EQ(sounds(13), 1);
    EXPECT_EQ(g.memoryState, 0);
    EXPECT_EQ(g.playerColumn, 4);
    EXPECT_EQ(g.playerPixelX, cellPixelX(4));
    EXPECT_EQ(g.facing, DirUp);
    EXPECT_EQ(g.playBoard.at(5, 5), Box);
    EXPECT_EQ(g.playBoard.at(7, 5), Empty);
    EXPECT_EQ(g.boardFade, 2);
    EXPECT_EQ(g.score, score - 20);
    EXPECT_EQ(g.historyCursor, 0);
    EXPECT_EQ(g.historyTop, 0);

    clickUndo();
    frames(10);
    EXPECT_EQ(g.playerColumn, 4) << "the restore emptied the history";
}

// The store has 500 slots. Past that the oldest position is dropped, so the newest is always in
// slot 500 and undo still goes back exactly one step.
TEST_F(History, FullHistoryForgetsTheOldestPosition) {
    auto mark = [&](int k) {
        g.playBoard.at(18, 1) = static_cast<int8_t>(k % 100);
        g.playBoard.at(19, 1) = static_cast<int8_t>(k / 100);
    };
    auto markOf = [&](int slot) { return g.historyCell(slot, 18, 1) + 100 * g.historyCell(slot, 19, 1); };
    g.playerCellCode = Player;
    for (int k = 1; k <= 503; ++k) {
        mark(k);
        recordSnapshot(g);
    }
    EXPECT_EQ(g.historyCursor, 500);
    EXPECT_EQ(g.historyTop, 500);
    EXPECT_EQ(markOf(500), 503);
    EXPECT_EQ(markOf(499), 502);
    EXPECT_EQ(markOf(1), 4);

    clickUndo();
    frames(10);
    EXPECT_EQ(g.historyCursor, 499);
    EXPECT_EQ(g.playBoard.at(18, 1) + 100 * g.playBoard.at(19, 1), 502);
    clickRedo();
    frames(10);
    EXPECT_EQ(g.historyCursor, 500);
    EXPECT_EQ(g.playBoard.at(18, 1) + 100 * g.playBoard.at(19, 1), 503);
}

// Undo, redo and a restore replace the board; a step under way then stops where it is, so that
// it cannot walk the character or drop its box onto the new board.
TEST_F(History, BoardReplacedDuringAPushStopsTheStep) {
    struct Case {
        const char* what;
        bool memory;
    };
    for (const Case& c : {Case{"undo", false}, Case{"restore", true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        step(KeyRight);
        if (c.memory) {
            clickMemory();
            frames(10);
        }
        step(KeyRight);  // pushes the box to 6, and stands next to it
        g.speed = 1;
        g.stepPixels = 1.6f;
        g.stepFrames = 10;
        c.memory ? clickMemory() : clickUndo();
        frames(2);
        sim::setKey(KeyRight, true);
        frames(5);  // a push starts with eight frames of the request left
        sim::setKey(KeyRight, false);
        ASSERT_EQ(g.moveDirection, DirRight);
        ASSERT_EQ(g.pushedBox, 1);
        frames(3);
        EXPECT_EQ(g.moveDirection, 0);
        EXPECT_EQ(g.pushedBox, 0);
        EXPECT_EQ(g.walkFrameRight, 0);
        EXPECT_EQ(g.playerColumn, 4);
        EXPECT_EQ(g.playerPixelX, cellPixelX(4));
        EXPECT_EQ(boxes(), 1);
        frames(40);
        EXPECT_EQ(g.playerColumn, 4) << "nothing of the stopped step happens later";
        EXPECT_EQ(g.playBoard.at(5, 5), Box);
        EXPECT_EQ(boxes(), 1);
    }
}

// A save taken while a box travels parks the position the push started from, box included.
TEST_F(History, SaveDuringAPushParksTheStartOfThePush) {
    step(KeyRight);  // next to the box at column 5
    g.stepPixels = 1.6f;
    g.stepFrames = 10;
    sim::setKey(KeyRight, true);
    frame();
    sim::setKey(KeyRight, false);
    clickMemory();
    frames(10);
    ASSERT_EQ(g.memoryState, 2);
    ASSERT_EQ(g.moveDirection, DirRight) << "the save does not disturb the step";
    frames(30);
    EXPECT_EQ(g.playerColumn, 5);
    EXPECT_EQ(g.playBoard.at(6, 5), Box);

    clickMemory();
    frames(10);
    EXPECT_EQ(g.playerColumn, 4);
    EXPECT_EQ(g.playBoard.at(5, 5), Box);
    EXPECT_EQ(boxes(), 1);
}

}  // namespace
