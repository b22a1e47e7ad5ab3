// pointer_marks.cpp -- the editor's cell frame, the ghost of a move by click and the smoke.
#include "render/pointer_marks.h"

#include "core/asset_ids.h"
#include "core/pointer.h"
#include "platform/platform.h"

namespace {

// The top-left pixel of a cell: a whole number for every cell.
int cellLeft(int column) { return static_cast<int>(cellPixelX(column)); }
int cellTop(int row) { return static_cast<int>(cellPixelY(row)); }

constexpr int hoverFrameInsetX = 10, hoverFrameInsetY = 7;  // the frame sits inside its cell
constexpr int smokeLeftOfCell = 10, smokeAboveCell = 159;   // the cloud rises above the character

}  // namespace

void drawEditorHover(const GameState& g) {
    if (!editorHoverShown(g)) return;
    platform::drawSprite(HoverFrameSprite, cellLeft(columnUnderMouse(g)) + hoverFrameInsetX,
                         cellTop(rowUnderMouse(g)) + hoverFrameInsetY, g.hoverPulse);
}

void drawMoveGhost(const GameState& g) {
    if (!moveGhostShown(g)) return;
    const int standing = g.character == Boy ? BoyFirst : GirlFirst;
    platform::drawSprite(standing, cellLeft(columnUnderMouse(g)), cellTop(rowUnderMouse(g)), g.hoverPulse);
}

void drawSmoke(const GameState& g) {
    if (g.teleportFrame <= 0) return;
    platform::drawSprite(SmokeBase + g.teleportFrame, cellLeft(g.playerColumn) - smokeLeftOfCell,
                         cellTop(g.playerRow) - smokeAboveCell, g.teleportAlpha);
}
