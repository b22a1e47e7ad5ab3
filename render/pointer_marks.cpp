// pointer_marks.cpp -- the editor's cell frame, the ghost of a move by click and the smoke.
#include "render/pointer_marks.h"

#include "core/asset_ids.h"
#include "core/pointer.h"
#include "platform/platform.h"

void drawEditorHover(const GameState& g) {
    if (!editorHoverShown(g)) return;
    platform::drawSprite(HoverFrameSprite, columnUnderMouse(g) * 50 + 4, rowUnderMouse(g) * 50 + 56, g.hoverPulse);
}

void drawMoveGhost(const GameState& g) {
    if (!moveGhostShown(g)) return;
    const int standing = g.character == Boy ? BoyFirst : GirlFirst;
    platform::drawSprite(standing, columnUnderMouse(g) * 50 - 6, rowUnderMouse(g) * 50 + 49, g.hoverPulse);
}

void drawSmoke(const GameState& g) {
    if (g.teleportFrame <= 0) return;
    platform::drawSprite(SmokeBase + g.teleportFrame, g.playerColumn * 50 - 16, g.playerRow * 50 - 110, g.teleportAlpha);
}
