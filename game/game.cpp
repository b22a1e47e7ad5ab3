// game.cpp -- start-up, the presentation start-up and the frame loop with its ten phases.
#include "game/game.h"

#include <cstring>

#include "core/animation.h"
#include "core/asset_ids.h"
#include "core/level.h"
#include "core/movement.h"
#include "core/progress.h"
#include "platform/platform.h"
#include "render/ahead.h"
#include "render/assets.h"
#include "render/dialogs.h"
#include "render/language.h"
#include "render/pointer_marks.h"
#include "render/scene.h"
#include "render/tooltips.h"
#include "ui/mouse.h"
#include "ui/settings.h"
#include "ui/teleport.h"

namespace {

// Start values of every field that does not start at 0, and the start contents of the arrays.
void setStartValues(GameState& g) {
    g.levelCount = 100;

    g.facing = DirRight;
    g.stepFramesLeft = 1;
    g.score = 5000;

    g.boardFade = 2;
    g.unsolvedMarkerX = 451;

    g.panelX = 1033;
    g.panelHomeX = 1033;
    g.panelFastStep = 20;
    g.panelSlowStep = 4;
    g.flagBright = 220;
    g.flagDim = 70;

    // The start speed and colour theme; what each sets comes from the settings' own tables.
    g.speed = 3;
    applySpeed(g);
    g.colourTheme = 3;
    applyColourTheme(g);  // a theme of its own colour, so it draws no random numbers
    g.character = Boy;
    g.soundOn = 1;

    g.teleportFrameTimer = 10;
    g.teleportAlpha = 255;

    for (int i = 1; i <= 100; ++i) {
        g.timeBonusClassic[i] = 100000;
        g.timeBonusQuarvex[i] = 100000;
    }
    g.editorTool[1] = 1;
    g.dialogState[LevelSelect] = SlidingIn;  // the level-select dialog greets the player
    g.languageFlags[Czech] = 1;
    g.flagIntensity[Czech] = 220;
    for (int i = 2; i <= 6; ++i) g.flagIntensity[i] = 70;
    g.editorBoard.at(4, 5) = Player;
}

// Phase 8: the time bonus of the level being played drains while no dialog is up.
void countDownTimeBonus(GameState& g) {
    if (!noDialogUp(g)) return;
    int32_t* bonus = timeBonus(g, g.levelSet, g.levelNumber);
    if (bonus == nullptr) return;
    if (*solvedFlag(g, g.levelSet, g.levelNumber) == 0 && *bonus > 0) *bonus -= 1;
}

}  // namespace

void startUp(GameState& g) {
    // All bits zero is 0 for every field, floats included; the record is too large to assign
    // from a temporary on the stack.
    // cppcheck-suppress memsetClassFloat
    std::memset(&g, 0, sizeof g);
    platform::startServices();
    setStartValues(g);

    // The first level is a random built-in one, over a random frame colour.
    g.levelSet = static_cast<int8_t>(platform::randomRange(2, 1));
    g.backgroundVariant = static_cast<int8_t>(platform::randomRange(5, 1));
    g.levelNumber = static_cast<uint16_t>(platform::randomRange(g.levelCount, 1));

    platform::startSubsystems();
    loadLevel(g);
}

void startPresentation(GameState& g) {
    g.restartPending = 0;
    g.presentations += 1;
    platform::createMainWindow(1, screenWidth, screenHeight, " Quarvex " QUARVEX_VERSION);
    platform::setWindowTopmost(1, true);
    platform::createDrawingSurface(screenWidth, screenHeight);
    platform::setFullscreen(g.fullscreen != 0);  // a window made again keeps filling its display
    loadAssets();
    setProgramIcon();
    g.scoreOffsetX = 155;
    g.scoreY = 351;
    g.buttonRowShift = 7;
}

void runFrame(GameState& g) {
    if (g.ended) return;
    if (g.restartPending) startPresentation(g);
    g.frames += 1;

    // 1. Window event: a close request ends the program at once, without a question.
    if (platform::pollWindowEvent()) {
        endProgram(g);
        return;
    }

    // 2. Clear with the colour of the theme; it shows through the frame's glass. In fullscreen the
    //    bars beside the picture take the frame's colour.
    platform::clearSurface(g.clearRed, g.clearGreen, g.clearBlue);
    showFrameColour(g);

    // 3. The scene: the shown score, the unsolved mark and the difficulty bar move first and show
    //    at once; the scene ends with the dimming overlay; the editor grid's pulse shows next frame.
    advanceSceneAnimations(g);
    drawScene(g);
    advanceEditorGrid(g);

    // 4. Dialogs, in the language the layer starts with. Between the level selection's flags and
    //    its other controls the flags react to the mouse of the frame before; a flag chosen there
    //    shows in the dialogs from the next frame on, and already in the tooltips.
    const int layerLanguage = activeLanguage(g);
    drawDialogLayer(g, layerLanguage);
    if (g.dialogState[LevelSelect] != Closed) {
        handleFlagRow(g);
        drawLevelSelectControls(g, layerLanguage);
    }
    drawTooltipLayer(g);

    // 5. Keyboard: the dialog slide, then walking.
    platform::snapshotKeyboard();
    stepDialogSlide(g);
    moveCharacter(g);

    // 6. Mouse: the editor's cell frame over the cell under the pointer, then every hit region; a
    //    confirmed quit or a custom level load leaves the frame here.
    readMouse(g);
    if (g.levelSet == EditorSet) drawEditorHover(g);
    handleMouse(g);
    if (g.ended || g.restartPending) return;

    // 7. Click-to-move in the Quarvex set: the ghost, the move, the smoke over everything but the
    //    cursor.
    if (g.levelSet == QuarvexSet) {
        drawMoveGhost(g);
        runTeleport(g);
        drawSmoke(g);
        fadeSmoke(g);
    }

    // 8. Time bonus.
    countDownTimeBonus(g);

    // 9. Our own cursor, on top of everything.
    platform::drawSpriteOpaque(CursorSprite, g.mouseX, g.mouseY);

    // 10. Present; waits for the vertical blank. The pictures the next action may show for the
    //     first time are named first, for the platform to decode while the frames rest.
    namePicturesAhead(g);
    platform::presentFrame();
}

void runGame(GameState& g) {
    startPresentation(g);
    while (!g.ended) runFrame(g);
}
