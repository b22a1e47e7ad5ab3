// pointer.h -- where the mouse is on the board: hit rectangles, the cell under the pointer and
// the pulse of the hover marks, shared by the mouse phase, the editor, click-to-move and drawing.
#pragma once

#include "core/game_state.h"

// A hit rectangle in screen pixels. All four bounds are excluded: a pointer exactly on an
// edge pixel is outside.
struct HitRect {
    int left, right, top, bottom;
};

constexpr bool contains(const HitRect& r, int x, int y) {
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

// Where the board reacts to the mouse: painting in the editor, moving by click in the Quarvex set.
constexpr HitRect boardArea{35, 994, 93, 601};

// True while this frame's mouse position lies in the rectangle.
inline bool pointerIn(const GameState& g, const HitRect& r) { return contains(r, g.mouseX, g.mouseY); }

// The cell under the mouse. Inside the board area the results are always 1..19 and 1..10; the
// bands sit a few pixels left of and above the drawn tiles, and the game uses them as they are.
int columnUnderMouse(const GameState& g);
int rowUnderMouse(const GameState& g);

// The pulse of the hover marks (the editor's cell frame, the ghost of a move by click); advanced
// in each frame that shows such a mark, so it only runs while one is shown.
void advanceHoverPulse(GameState& g);

// The editor answers the mouse only while none of the dialogs 2..5 is on screen.
bool editorTakesMouse(const GameState& g);
// In the editor set: the frame around the cell under the pointer shows (and the cell can be painted).
bool editorHoverShown(const GameState& g);

// In the Quarvex set: the pointer is over the board while the character stands and no dialog is
// up, so a click there moves the character to a free cell.
bool clickMoveLive(const GameState& g);
// Free floor and uncovered goals can take the character, wherever they are, also outside the
// walls; the character's own cell is no destination.
bool isMoveDestination(const GameState& g, int column, int row);
// The ghost of the character shows over the free cell under the pointer while no smoke plays.
bool moveGhostShown(const GameState& g);
