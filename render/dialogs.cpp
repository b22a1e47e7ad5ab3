// dialogs.cpp -- the five sliding dialogs: slide step, dimming overlay and the dialog layer.
#include "render/dialogs.h"

#include "core/game.h"
#include "platform/platform.h"
#include "render/language.h"

namespace {

constexpr int dimMax = 140;
constexpr int dimStep = 2;
constexpr int slideInStop = 279;   // a sliding-in panel turns Open once it is at or left of this
constexpr int settleStop = 319;    // the settle right stops here (rest at 321)
constexpr int windUpStop = 359;    // a leaving panel winds up to the right until here (361)
constexpr int offScreen = -450;    // a panel this far left has gone

bool showing(int phase) { return phase == SlidingIn || phase == Open; }
bool leaving(int phase) { return phase == Leaving || phase == SlidingOut; }

void draw(int id, int x, int y, int opacity = 255) { platform::drawSprite(id, x, y, opacity); }

// --- Numbers ---

// Digit places for each range of values, as x offsets; one digit sits a pixel higher, 100..199
// close up behind their narrow "1". Five and six digits are centred while the dialog is up
// (ladder A) and left-aligned while it leaves (ladder B), so they jump right on dismissal.
struct ScoreRow {
    int32_t below;
    int count;
    int dy;
    int showingX[6];
    int leavingX[6];
};
constexpr ScoreRow scoreDigits[] = {
    {10, 1, -1, {0}, {0}},
    {100, 2, 0, {0, 25}, {0, 25}},
    {200, 3, 0, {0, 23, 47}, {0, 23, 47}},
    {1000, 3, 0, {0, 25, 50}, {0, 25, 50}},
    {10000, 4, 0, {0, 25, 50, 75}, {0, 25, 50, 75}},
    {100000, 5, 0, {-12, 13, 38, 63, 88}, {0, 25, 50, 75, 100}},
    {1000000, 6, 0, {-22, 3, 28, 53, 78, 103}, {0, 25, 50, 75, 100, 125}},
};
constexpr int32_t largestShownScore = 999999;  // six places; there is no digit above 9

struct LevelRow {
    int below;
    int count;
    int x[3];
    int tickX;
};
constexpr LevelRow levelDigits[] = {
    {10, 1, {183}, 239},
    {100, 2, {164, 196}, 249},
    {1000, 3, {157, 178, 210}, 260},
};

void drawNumber(int32_t value, const int* x, int count, int left, int y, int spriteBase) {
    int32_t divisor = 1;
    for (int i = 1; i < count; ++i) divisor *= 10;
    for (int i = 0; i < count; ++i) {
        draw(spriteBase + (value / divisor) % 10, left + x[i], y);
        divisor /= 10;
    }
}

void drawScoreMark(const GameState& g, bool ladderA) {
    if (g.levelSet == EditorSet) {
        draw(298, g.panelX + 149, 390);  // the editor keeps no score
        return;
    }
    int32_t value = g.shownScore;
    if (value < 0) value = 0;
    if (value > largestShownScore) value = largestShownScore;
    for (const ScoreRow& row : scoreDigits) {
        if (value >= row.below) continue;
        drawNumber(value, ladderA ? row.showingX : row.leavingX, row.count, g.panelX + g.scoreOffsetX,
                   g.scoreY + row.dy, 4000);
        break;
    }
}

bool levelMarkedSolved(const GameState& g) {
    const int n = g.levelNumber;
    if (n < 1 || n > 100) return false;
    if (g.levelSet == ClassicSet) return g.solvedClassic[n] == 1;
    if (g.levelSet == QuarvexSet) return g.solvedQuarvex[n] == 1;
    return false;
}

// --- The five dialogs' contents ---

void drawUnsolvable(const GameState& g, const LanguagePack& pack, int phase) {
    const int x = g.panelX;
    const bool yesChosen = leaving(phase) && g.unsolvableAnswer == 1;
    const bool noChosen = leaving(phase) && g.unsolvableAnswer != 1;
    draw(yesChosen ? pack.yesButtonPressed : pack.yesButton, x + 25, 410);
    draw(noChosen ? pack.noButtonPressed : pack.noButton, x + 222, 410);
}

void drawQuitConfirm(const GameState& g, const LanguagePack& pack, int phase) {
    const int x = g.panelX;
    if (showing(phase)) {
        draw(pack.yesButton, x + 25, 410);
        draw(pack.noButton, x + 222, 410);
        draw(300, x + 70, 577, 199);
        return;
    }
    draw(300, x + 70, 577, 199);
    const bool yes = g.quitAnswer == 1;
    draw(yes ? pack.yesButtonPressed : pack.yesButton, x + 25, 410);
    draw(yes ? pack.noButton : pack.noButtonPressed, x + 222, 410);
}

void drawLevelComplete(const GameState& g, const LanguagePack& pack, int phase) {
    draw(showing(phase) ? pack.continueButton : pack.continueButtonPressed, g.panelX + 52, 477);
    drawScoreMark(g, showing(phase));
}

int leftArrow(bool pressed) { return pressed ? 151 : 150; }
int rightArrow(bool pressed) { return pressed ? 157 : 156; }

void drawThemeValue(const GameState& g, const LanguagePack& pack) {
    if (g.colourTheme < 6) draw(3000 + g.colourTheme, g.panelX + 183, 250);
    else draw(pack.randomLabel, g.panelX + pack.randomLabelPos.x, pack.randomLabelPos.y);
}

void drawSettings(const GameState& g, const LanguagePack& pack, int phase) {
    const int x = g.panelX;
    const int preview = g.character == 1 ? 1013 : 5013;
    if (showing(phase)) {
        draw(pack.continueButton, x + 52, 477);
        draw(preview, x + 180, 406);
        draw(leftArrow(g.characterLeftPressed == 1), x + 50, 414);
        draw(rightArrow(g.characterRightPressed == 1), x + 322, 414);
        draw(leftArrow(g.speedLeftPressed == 1), x + 50, 156);
        draw(leftArrow(g.themeLeftPressed == 1), x + 50, 285);
        draw(rightArrow(g.speedRightPressed == 1), x + 322, 156);
        draw(rightArrow(g.themeRightPressed == 1), x + 322, 285);
    } else {
        // Leaving, the arrows no longer answer: all six show at rest.
        draw(preview, x + 180, 406);
        draw(pack.continueButtonPressed, x + 52, 477);
        draw(150, x + 50, 156);
        draw(150, x + 50, 285);
        draw(156, x + 322, 156);
        draw(156, x + 322, 285);
        draw(150, x + 50, 414);
        draw(156, x + 322, 414);
    }
    draw(3000 + g.speed, x + 183, 123);
    drawThemeValue(g, pack);
}

// The flag row reacts to the mouse wherever the panel is: its boxes are window coordinates
// (those of the panel at rest, a few pixels left of the drawn flags), not panel offsets.
void updateFlagRow(GameState& g) {
    if (g.mouseY > 597 && g.mouseY < 629) {
        for (int j = 1; j <= 6; ++j) {
            if (g.mouseX > 62 * j + 287 && g.mouseX < 62 * j + 328) {
                if (platform::isMouseButtonDown(1)) {
                    playSoundIfOn(g, 15);
                    for (int l = 1; l <= 6; ++l) g.languageFlags[l] = 0;
                    g.languageFlags[j] = 1;
                }
                if (g.flagIntensity[j] < g.flagBright) g.flagIntensity[j] += 8;
            } else if (g.flagIntensity[j] > g.flagDim) {
                g.flagIntensity[j] -= 2;  // in the row, even the chosen flag gives way to the hovered one
            }
        }
        return;
    }
    for (int j = 1; j <= 6; ++j) {
        if (g.languageFlags[j] == 0) {
            if (g.flagIntensity[j] > g.flagDim) g.flagIntensity[j] -= 2;
        } else if (g.flagIntensity[j] < g.flagBright) {
            g.flagIntensity[j] += 8;
        }
    }
}

void drawLevelSetName(const GameState& g, const LanguagePack& pack) {
    if (g.levelSet == ClassicSet) draw(pack.classicLabel, g.panelX + pack.classicLabelPos.x, pack.classicLabelPos.y);
    if (g.levelSet == QuarvexSet) draw(pack.quarvexLabel, g.panelX + pack.quarvexLabelPos.x, pack.quarvexLabelPos.y);
    if (g.levelSet == EditorSet) draw(pack.editorLabel, g.panelX + pack.editorLabelPos.x, pack.editorLabelPos.y);
}

void drawLevelMark(const GameState& g) {
    const int x = g.panelX;
    if (g.levelSet == EditorSet) {
        draw(298, x + 149, 390);  // the editor's one level has no number
        return;
    }
    for (const LevelRow& row : levelDigits) {
        if (g.levelNumber >= row.below) continue;
        drawNumber(g.levelNumber, row.x, row.count, x, 370, 3000);
        if (levelMarkedSolved(g)) draw(299, x + row.tickX, 408, 200);
        break;
    }
}

void drawLevelSelect(GameState& g, const LanguagePack& pack, int phase) {
    const int x = g.panelX;
    draw(302, x + 249, 39);  // the last letter of the title, with its eyes
    for (int j = 1; j <= 6; ++j) draw(7000 + j, x + 62 * j - 27, 593, g.flagIntensity[j]);
    updateFlagRow(g);  // shows from the next frame on
    draw(g.levelLeftPressed == 1 ? 152 : 148, x + 65, 403);
    draw(g.levelRightPressed == 1 ? 158 : 154, x + 301, 403);
    draw(g.setLeftPressed == 1 ? 152 : 148, x + 65, 288);
    draw(g.setRightPressed == 1 ? 158 : 154, x + 301, 288);
    // Leaving with the start button shows it pressed; closing it without starting does not.
    const bool startPressed = leaving(phase) && g.levelSelectDismissed == 0;
    draw(startPressed ? pack.startButtonPressed : pack.startButton, x + 52, 477);
    drawLevelSetName(g, pack);
    drawLevelMark(g);
}

}  // namespace

void stepDialogSlide(GameState& g) {
    bool anyShowing = false;
    bool anyLeaving = false;
    for (int i = 1; i <= 5; ++i) {
        anyShowing = anyShowing || showing(g.dialogState[i]);
        anyLeaving = anyLeaving || leaving(g.dialogState[i]);
    }
    // The scene darkens while a dialog comes or is up, and brightens as soon as one leaves.
    if (anyShowing && !anyLeaving) {
        if (g.dimLevel < dimMax) g.dimLevel += dimStep;
    } else if (g.dimLevel > 0) {
        g.dimLevel -= dimStep;
    }

    // All dialogs share one panel position; each active one steps it, in id order.
    for (int i = 1; i <= 5; ++i) {
        int8_t& phase = g.dialogState[i];
        if (phase == SlidingIn) {
            if (g.panelX > slideInStop) g.panelX -= g.panelFastStep;
            else phase = Open;  // the frame it turns Open does not move it
        } else if (phase == Open) {
            if (g.panelX < settleStop) g.panelX += g.panelSlowStep;
        }
        if (phase == Leaving) {
            if (g.panelX < windUpStop) g.panelX += g.panelSlowStep;
            else phase = SlidingOut;
        }
        if (phase == SlidingOut) {
            if (g.panelX > offScreen) g.panelX -= g.panelFastStep;
            if (g.panelX <= offScreen) {
                phase = Closed;
                g.panelX = static_cast<int16_t>(g.panelHomeX);
                g.levelSelectDismissed = 0;
                // Two dialogs can be up at once (a level solved by a step that was still running
                // when the quit question opened). One that is Open when the shared panel goes
                // home would stay open off screen for good, taking every key and click with it;
                // it slides in again instead.
                for (int j = 1; j <= 5; ++j)
                    if (g.dialogState[j] == Open) g.dialogState[j] = SlidingIn;
            }
        }
    }
}

void drawDimOverlay(const GameState& g) { draw(127, 0, 0, g.dimLevel); }

void drawDialogLayer(GameState& g) {
    // The whole layer keeps the language it started with; a flag clicked now shows next frame.
    const LanguagePack& pack = activePack(g);
    for (int i = 1; i <= 5; ++i) {
        const int phase = g.dialogState[i];
        if (phase == Closed) continue;
        draw(pack.panelBase + i, g.panelX, 9);
        draw(170, g.panelX + 380, 15);
        switch (i) {
            case Unsolvable: drawUnsolvable(g, pack, phase); break;
            case QuitConfirm: drawQuitConfirm(g, pack, phase); break;
            case LevelComplete: drawLevelComplete(g, pack, phase); break;
            case Settings: drawSettings(g, pack, phase); break;
            case LevelSelect: drawLevelSelect(g, pack, phase); break;
            default: break;
        }
    }
}
