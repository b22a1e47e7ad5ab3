// mouse.h -- the mouse phase: every hit region in its fixed order, and the dialog keys.
#pragma once

#include "core/game_state.h"

void handleMouse(GameState& g);

// The eight round buttons of the toolbar along the top edge, from the left.
enum ToolbarItem : int {
    SettingsItem = 1,
    MenuItem = 2,
    UndoItem = 3,
    RedoItem = 4,
    RandomLevelItem = 5,
    MemoryItem = 6,
    SoundItem = 7,
    QuitItem = 8,
};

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

// The pulse of the hover marks (the editor's cell frame, the ghost of a move by click); called
// after each drawing of such a mark, so it only runs while one is shown.
void advanceHoverPulse(GameState& g);
