// teleport.cpp -- click-to-move in the Quarvex set: the ghost over a free cell, the move with
// its cost, and the puff of smoke on the character's new cell.
#include "ui/teleport.h"

#include "core/game.h"
#include "platform/platform.h"
#include "ui/mouse.h"

namespace {

constexpr int moveCost = 10;
constexpr int smokeSound = 16;
constexpr int firstSmokePicture = 6000;  // pictures 6001..6036
constexpr int lastSmokeFrame = 36;
constexpr int framesPerSmokePicture = 2;
constexpr int smokeFadeStep = 150;  // the last picture is shown at 255, then at 105
constexpr int smokeGoneBelow = 20;

int standingPicture(const GameState& g) { return g.character == 1 ? 1001 : 5001; }

// Free floor and uncovered goals can take the character, wherever they are, also outside the
// walls; the character's own cell is no destination.
bool isDestination(const GameState& g, int column, int row) {
    if (column == g.playerColumn && row == g.playerRow) return false;
    const int8_t code = g.playBoard.at(column, row);
    return code == Empty || code == Goal;
}

void moveCharacterTo(GameState& g, int column, int row) {
    g.teleportEffectActive = 1;
    g.teleportAlpha = 255;

    int8_t& target = g.playBoard.at(column, row);
    target = target == Goal ? PlayerOnGoal : Player;
    int8_t& old = g.playBoard.at(g.playerColumn, g.playerRow);
    if (old == Player)
        old = Empty;
    else if (old == PlayerOnGoal)
        old = Goal;

    g.playerColumn = static_cast<int8_t>(column);
    g.playerRow = static_cast<int8_t>(row);
    g.playerPixelX = cellPixelX(column);
    g.playerPixelY = cellPixelY(row);
    g.score -= moveCost;
    playSoundIfOn(g, smokeSound);
}

// The smoke advances one picture every second frame and stands on the character's cell; its
// last picture fades out. The timer is not reset between effects.
void stepSmoke(GameState& g) {
    if (g.teleportEffectActive == 1) {
        g.teleportFrameTimer = static_cast<int8_t>(g.teleportFrameTimer + 1);
        if (g.teleportFrameTimer >= framesPerSmokePicture) {
            g.teleportFrame = static_cast<int8_t>(g.teleportFrame + 1);
            g.teleportFrameTimer = 0;
        }
    }
    if (g.teleportFrame > 0) {
        if (g.teleportFrame > lastSmokeFrame) g.teleportFrame = lastSmokeFrame;
        platform::drawSprite(firstSmokePicture + g.teleportFrame, g.playerColumn * 50 - 16,
                             g.playerRow * 50 - 110, g.teleportAlpha);
    }
    if (g.teleportFrame == lastSmokeFrame) {
        const int alpha = g.teleportAlpha - smokeFadeStep;
        g.teleportAlpha = static_cast<uint8_t>(alpha < 0 ? 0 : alpha);
        if (alpha < smokeGoneBelow) {
            g.teleportFrame = 0;
            g.teleportEffectActive = 0;
        }
    }
}

}  // namespace

void runTeleport(GameState& g) {
    if (pointerIn(g, boardArea) && g.moveDirection == 0 && noDialogUp(g)) {
        const int column = columnUnderMouse(g);
        const int row = rowUnderMouse(g);
        const bool free = isDestination(g, column, row);
        if (g.teleportFrame == 0 && free) {
            platform::drawSprite(standingPicture(g), column * 50 - 6, row * 50 + 49, g.hoverPulse);
            advanceHoverPulse(g);
        }
        if (platform::isMouseButtonDown(1) && g.teleportEffectActive == 0 && free)
            moveCharacterTo(g, column, row);
    }
    stepSmoke(g);
}
