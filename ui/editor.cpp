// editor.cpp -- the level editor: the clear countdown, painting the board and the palette.
//
// The design lives in editorBoard and the position being tested in playBoard. Painting writes a
// cell into both, so the player can change the level while testing it; walking changes only
// playBoard, and loading the editor set copies the design over it again.
#include "ui/editor.h"

#include "core/controls.h"
#include "core/movement.h"
#include "core/pointer.h"
#include "core/requests.h"
#include "platform/platform.h"
#include "ui/level_files.h"

namespace {

constexpr int startColumn = 4;  // where a new design puts the character
constexpr int startRow = 5;
// The code each paint tool (editorTool 1..7) puts into a cell.
constexpr int8_t paintCode[8] = {0, Player, PlayerOnGoal, Wall, Box, Goal, BoxOnGoal, Empty};

enum EditorTool : int { CharacterTool = 1, CharacterOnGoalTool = 2, ClearButton = 8, SaveButton = 9, LoadButton = 10 };

bool isCharacter(int8_t code) { return code == Player || code == PlayerOnGoal; }

void clearTools(GameState& g) {
    for (int i = 1; i <= 10; ++i) g.editorTool[i] = 0;
}

// Ten frames after a click on the clear button the design starts again from nothing but the
// character. History, memory, score and dialogs are not touched.
void countDownClear(GameState& g) {
    if (g.newLevelPending != 1 || !requestDelayOver(g.newLevelDelay)) return;
    g.newLevelPending = 0;
    stopStep(g);  // the new, empty board replaces whatever a running step was walking on
    forEachPlayCell([&](int column, int row) {
        g.playBoard.at(column, row) = Empty;
        g.editorBoard.at(column, row) = Empty;
    });
    g.editorBoard.at(startColumn, startRow) = Player;
    g.playBoard.at(startColumn, startRow) = Player;
    g.editorTool[ClearButton] = 0;
    g.playerColumn = startColumn;
    g.playerRow = startRow;
    g.playerPixelX = cellPixelX(startColumn);
    g.playerPixelY = cellPixelY(startRow);
    g.facing = DirRight;
}

bool stepRunning(const GameState& g) { return g.moveDirection >= DirRight && g.moveDirection <= DirDown; }

// While a step runs, the cell the character walks into and the cell a pushed box lands on are
// spoken for; painting them would leave the character in a wall or lose the box.
bool takenByStep(const GameState& g, int column, int row) {
    if (!stepRunning(g)) return false;
    const CellStep step = directionStep[g.moveDirection];
    const int aheadColumn = g.playerColumn + step.dx;
    const int aheadRow = g.playerRow + step.dy;
    if (column == aheadColumn && row == aheadRow) return true;
    return g.pushedBox != NoPushedBox && column == aheadColumn + step.dx && row == aheadRow + step.dy;
}

// A step still running when the character is put elsewhere is dropped, and a box it was pushing
// goes back onto its cell, so the character stays where the player put it.
void dropRunningStep(GameState& g) {
    if (!stepRunning(g)) return;
    const CellStep step = directionStep[g.moveDirection];
    const int boxColumn = g.playerColumn + step.dx;
    const int boxRow = g.playerRow + step.dy;
    if (g.pushedBox != NoPushedBox && insidePlayArea(boxColumn, boxRow))
        g.playBoard.at(boxColumn, boxRow) = g.pushedBox == PushedFromGoal ? BoxOnGoal : Box;
    stopStep(g);
}

// Puts the character onto (column, row). The test board keeps exactly one character: the cell it
// stood on becomes floor (a goal under it is gone from the test until the design is loaded again),
// and so does any other character cell a loaded design left there. The design keeps exactly one
// too: a character cell it held before keeps only its goal, if it had one. A second character
// left in the design would be a stray cell that a pushed box lands on and that a save writes out.
void placeCharacter(GameState& g, int column, int row, int8_t code) {
    dropRunningStep(g);
    if (insidePlayArea(g.playerColumn, g.playerRow)) g.playBoard.at(g.playerColumn, g.playerRow) = Empty;
    forEachPlayCell([&](int c, int r) {
        if (isCharacter(g.playBoard.at(c, r))) g.playBoard.at(c, r) = Empty;
        int8_t& designed = g.editorBoard.at(c, r);
        if (isCharacter(designed)) designed = designed == PlayerOnGoal ? int8_t{Goal} : int8_t{Empty};
    });
    g.playBoard.at(column, row) = code;
    g.editorBoard.at(column, row) = code;
    g.playerColumn = static_cast<int8_t>(column);
    g.playerRow = static_cast<int8_t>(row);
    g.playerPixelX = cellPixelX(column);
    g.playerPixelY = cellPixelY(row);
}

void paintCell(GameState& g, int column, int row) {
    if (g.editorTool[CharacterTool] != 0) {
        placeCharacter(g, column, row, Player);
    } else if (g.editorTool[CharacterOnGoalTool] != 0) {
        placeCharacter(g, column, row, PlayerOnGoal);
    } else {
        for (int tool = 3; tool <= 7; ++tool) {
            if (g.editorTool[tool] == 0) continue;
            // The character's cell is never painted over; it is moved with its own tools.
            if (isCharacter(g.playBoard.at(column, row)) || (column == g.playerColumn && row == g.playerRow) ||
                takenByStep(g, column, row))
                return;
            g.playBoard.at(column, row) = paintCode[tool];
            g.editorBoard.at(column, row) = paintCode[tool];
            return;
        }
    }
}

// The cell frame follows the pointer over the board (drawEditorHover has drawn it); with the
// button held the cell under it is painted, one cell per frame, so a drag paints a line.
void hoverAndPaint(GameState& g) {
    if (!editorHoverShown(g)) return;
    const int column = columnUnderMouse(g);
    const int row = rowUnderMouse(g);
    advanceHoverPulse(g);
    if (!platform::isMouseButtonDown(1)) return;
    g.editorPlaytesting = 0;
    paintCell(g, column, row);
}

// The palette: paint tools are one-hot; clear, save and load are momentary and lit while they
// run. Any press in the editor shows the grid again.
void runPalette(GameState& g) {
    if (!platform::isMouseButtonDown(1) || !editorTakesMouse(g)) return;
    g.editorPlaytesting = 0;
    for (int item = 1; item <= 7; ++item) {
        if (pointerIn(g, paletteButtons[item].click)) {
            clearTools(g);
            g.editorTool[item] = 1;
        }
    }
    if (pointerIn(g, paletteButtons[ClearButton].click)) {
        clearTools(g);
        g.editorTool[ClearButton] = 1;
        g.editorTool[CharacterTool] = 1;
        g.newLevelPending = 1;
    }
    if (pointerIn(g, saveFileButton.click)) {
        clearTools(g);
        g.editorTool[SaveButton] = 1;
        saveCustomLevel(g);
    }
    if (pointerIn(g, loadFileButton.click)) {
        clearTools(g);
        g.editorTool[LoadButton] = 1;
        loadCustomLevel(g);  // the presentation restarts; nothing more of this frame runs
    }
}

}  // namespace

void runEditor(GameState& g, bool copyPressed, bool pastePressed) {
    countDownClear(g);
    hoverAndPaint(g);
    runPalette(g);
    if (g.restartPending == 1 || !editorTakesMouse(g)) return;
    // Ctrl+C and Ctrl+V, live when the palette's save and load buttons are.
    if (copyPressed) copyDesign(g);
    // A level pasted leaves the palette as the load button does, with no tool chosen.
    if (pastePressed && pasteDesign(g)) clearTools(g);
}
