// pointer.cpp -- the cell under the mouse and the hover marks' pulse.
#include "core/pointer.h"

#include <cmath>

// Scales the mouse position to a board cell, one rounded linear formula per axis, and decides when
// the editor or a move by click may use it. Nothing clamps the result, so the board area has to be
// tested first: within it, x 36 gives 0.517 and column 1, x 993 gives 19.498 and column 19.
int columnUnderMouse(const GameState& g) {
    return static_cast<int>(std::lround(g.mouseX * 0.01983424 - 0.1974147));
}

int rowUnderMouse(const GameState& g) {
    return static_cast<int>(std::lround(g.mouseY * 0.01955018 - 1.3086015));
}

void advanceHoverPulse(GameState& g) {
    if (g.hoverPulseFalling == 0) {
        g.hoverPulse += 4;
        if (g.hoverPulse > 150) g.hoverPulseFalling = 1;
    } else {
        g.hoverPulse -= 3;
        if (g.hoverPulse < 30) g.hoverPulseFalling = 0;
    }
}

bool editorTakesMouse(const GameState& g) {
    for (int d = QuitConfirm; d <= LevelSelect; ++d)
        if (g.dialogState[d] != Closed) return false;
    return true;
}

bool editorHoverShown(const GameState& g) { return pointerIn(g, boardArea) && editorTakesMouse(g); }

bool clickMoveLive(const GameState& g) { return pointerIn(g, boardArea) && g.moveDirection == 0 && noDialogUp(g); }

bool isMoveDestination(const GameState& g, int column, int row) {
    if (column == g.playerColumn && row == g.playerRow) return false;
    const int8_t code = g.playBoard.at(column, row);
    return code == Empty || code == Goal;
}

bool moveGhostShown(const GameState& g) {
    // clickMoveLive must stay first: it proves the pointer is inside boardArea, so
    // isMoveDestination reads a cell of the play area.
    return clickMoveLive(g) && g.teleportFrame == 0 && isMoveDestination(g, columnUnderMouse(g), rowUnderMouse(g));
}
