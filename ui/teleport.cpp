// teleport.cpp -- click-to-move in the Quarvex set: the move with its cost, and the run of the
// puff of smoke on the character's new cell.
#include "ui/teleport.h"

#include "core/pointer.h"
#include "core/sound.h"
#include "platform/platform.h"

namespace {

constexpr int moveCost = 10;
constexpr int lastSmokeFrame = 36;
constexpr int framesPerSmokePicture = 2;
constexpr int smokeFadeStep = 150;  // the last picture is shown at 255, then at 105
constexpr int smokeGoneBelow = 20;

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
    playSoundIfOn(g, SmokeSound);
}

// The smoke advances one picture every second frame and stands on the character's cell. The
// timer is not reset between effects.
void advanceSmoke(GameState& g) {
    if (g.teleportEffectActive == 1) {
        g.teleportFrameTimer = static_cast<int8_t>(g.teleportFrameTimer + 1);
        if (g.teleportFrameTimer >= framesPerSmokePicture) {
            g.teleportFrame = static_cast<int8_t>(g.teleportFrame + 1);
            g.teleportFrameTimer = 0;
        }
    }
    if (g.teleportFrame > lastSmokeFrame) g.teleportFrame = lastSmokeFrame;
}

}  // namespace

void runTeleport(GameState& g) {
    if (clickMoveLive(g)) {
        const int column = columnUnderMouse(g);
        const int row = rowUnderMouse(g);
        const bool free = isMoveDestination(g, column, row);
        if (g.teleportFrame == 0 && free) advanceHoverPulse(g);  // the ghost was drawn
        if (platform::isMouseButtonDown(1) && g.teleportEffectActive == 0 && free)
            moveCharacterTo(g, column, row);
    }
    advanceSmoke(g);
}

void fadeSmoke(GameState& g) {
    if (g.teleportFrame != lastSmokeFrame) return;
    const int alpha = g.teleportAlpha - smokeFadeStep;
    g.teleportAlpha = static_cast<uint8_t>(alpha < 0 ? 0 : alpha);
    if (alpha < smokeGoneBelow) {
        g.teleportFrame = 0;
        g.teleportEffectActive = 0;
    }
}
