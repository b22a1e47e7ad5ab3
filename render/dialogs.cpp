// dialogs.cpp -- the five sliding dialogs: the dimming overlay and the dialog layer.
#include "render/dialogs.h"

#include "core/asset_ids.h"
#include "core/dialog_layout.h"
#include "core/progress.h"
#include "render/draw.h"
#include "render/language.h"

namespace {

// --- Numbers ---

// Digit places for each range of values, as x offsets; one digit sits a pixel higher, 100..199
// close up behind their narrow "1". Five and six digits are centred while the dialog is up
// (ladder A) and left-aligned while it leaves (ladder B), so they jump right on dismissal.
struct ScoreRow {
    // Exclusive upper end of the range: the row with 10000 holds the four-digit values 1000 to
    // 9999.
    int32_t below;
    int count;
    int dy;
    int showingX[6];
    int leavingX[6];
};
// Rows must stay in ascending order of their limit. Places beyond count are zero-filled and not
// meant to be drawn.
constexpr ScoreRow scoreDigits[] = {
    {10, 1, -1, {0}, {0}},
    {100, 2, 0, {0, 25}, {0, 25}},
    {200, 3, 0, {0, 23, 47}, {0, 23, 47}},
    {1000, 3, 0, {0, 25, 50}, {0, 25, 50}},
    {10000, 4, 0, {0, 25, 50, 75}, {0, 25, 50, 75}},
    {100000, 5, 0, {-12, 13, 38, 63, 88}, {0, 25, 50, 75, 100}},
    {1000000, 6, 0, {-22, 3, 28, 53, 78, 103}, {0, 25, 50, 75, 100, 125}},
};
struct LevelRow {
    int below;
    int count;
    int x[3];
    // Where the solved tick goes, to the right of the last digit; it shifts with the number of
    // digits.
    int tickX;
};
constexpr LevelRow levelDigits[] = {
    {10, 1, {183}, 239},
    {100, 2, {164, 196}, 249},
    {1000, 3, {157, 178, 210}, 260},
};

// ladderA picks the places for a dialog that is up; false picks those for one that is leaving.
void drawScoreMark(const GameState& g, bool ladderA) {
    if (g.levelSet == EditorSet) {
        drawPicture(NoNumberSprite, g.panelX + 149, 390);  // the editor keeps no score
        return;
    }
    const int32_t value = shownScoreInRange(g);
    // A value that no row covers draws nothing at all.
    if (const ScoreRow* row = digitRowFor(scoreDigits, value))
        drawNumber(value, ladderA ? row->showingX : row->leavingX, row->count, g.panelX + g.scoreOffsetX,
                   g.scoreY + row->dy, SmallDigitBase);
}

// --- The five dialogs' contents ---

void drawUnsolvable(const GameState& g, const LanguagePack& pack, int phase) {
    const int x = g.panelX;
    // While the dialog shows, both buttons stay at rest whatever unsolvableAnswer holds. Once it
    // leaves, exactly one is pressed, and any answer but PlayOnAnswer counts as no.
    const bool yesChosen = dialogLeaving(phase) && g.unsolvableAnswer == PlayOnAnswer;
    const bool noChosen = dialogLeaving(phase) && g.unsolvableAnswer != PlayOnAnswer;
    drawPicture(yesChosen ? pack.yesButtonPressed : pack.yesButton, x + yesButton.x, yesButton.y);
    drawPicture(noChosen ? pack.noButtonPressed : pack.noButton, x + noButton.x, noButton.y);
}

void drawQuitConfirm(const GameState& g, const LanguagePack& pack, int phase) {
    const int x = g.panelX;
    if (dialogShowing(phase)) {
        drawPicture(pack.yesButton, x + yesButton.x, yesButton.y);
        drawPicture(pack.noButton, x + noButton.x, noButton.y);
        // Drawn after the buttons here but before them while leaving, so the order decides which
        // is on top wherever they overlap.
        drawPicture(CreditBannerSprite, x + 70, 577, 199);
        return;
    }
    drawPicture(CreditBannerSprite, x + 70, 577, 199);
    // Any answer other than 1 shows the no button pressed.
    const bool yes = g.quitAnswer == 1;
    drawPicture(yes ? pack.yesButtonPressed : pack.yesButton, x + yesButton.x, yesButton.y);
    drawPicture(yes ? pack.noButton : pack.noButtonPressed, x + noButton.x, noButton.y);
}

void drawLevelComplete(const GameState& g, const LanguagePack& pack, int phase) {
    // Every phase but showing gives the pressed button, and the same test picks the score's digit
    // places.
    drawPicture(dialogShowing(phase) ? pack.continueButton : pack.continueButtonPressed, g.panelX + wideButton.x, wideButton.y);
    drawScoreMark(g, dialogShowing(phase));
}

int leftArrowSprite(bool pressed) { return pressed ? SettingsArrowLeftPressedSprite : SettingsArrowLeftSprite; }
int rightArrowSprite(bool pressed) { return pressed ? SettingsArrowRightPressedSprite : SettingsArrowRightSprite; }

void drawThemeValue(const GameState& g, const LanguagePack& pack) {
    // Themes 0 to 5 appear as their digit. Anything higher means random and shows a label, whose
    // place comes from the language pack along with its picture.
    if (g.colourTheme < 6) drawPicture(LargeDigitBase + g.colourTheme, g.panelX + 183, 250);
    else drawPicture(pack.randomLabel, g.panelX + pack.randomLabelPos.x, pack.randomLabelPos.y);
}

void drawSettings(const GameState& g, const LanguagePack& pack, int phase) {
    const int x = g.panelX;
    // Any character other than Boy gets the girl's preview.
    const int preview = g.character == Boy ? BoyPreviewSprite : GirlPreviewSprite;
    if (dialogShowing(phase)) {
        drawPicture(pack.continueButton, x + wideButton.x, wideButton.y);
        drawPicture(preview, x + 180, 406);
        // The flag must be exactly 1 to show the arrow pressed; other values leave it at rest.
        drawPicture(leftArrowSprite(g.characterLeftPressed == 1), x + characterLeftArrow.x, characterLeftArrow.y);
        drawPicture(rightArrowSprite(g.characterRightPressed == 1), x + characterRightArrow.x, characterRightArrow.y);
        drawPicture(leftArrowSprite(g.speedLeftPressed == 1), x + speedLeftArrow.x, speedLeftArrow.y);
        drawPicture(leftArrowSprite(g.themeLeftPressed == 1), x + themeLeftArrow.x, themeLeftArrow.y);
        drawPicture(rightArrowSprite(g.speedRightPressed == 1), x + speedRightArrow.x, speedRightArrow.y);
        drawPicture(rightArrowSprite(g.themeRightPressed == 1), x + themeRightArrow.x, themeRightArrow.y);
    } else {
        // Leaving, the arrows no longer answer: all six show at rest.
        drawPicture(preview, x + 180, 406);
        drawPicture(pack.continueButtonPressed, x + wideButton.x, wideButton.y);
        drawPicture(SettingsArrowLeftSprite, x + speedLeftArrow.x, speedLeftArrow.y);
        drawPicture(SettingsArrowLeftSprite, x + themeLeftArrow.x, themeLeftArrow.y);
        drawPicture(SettingsArrowRightSprite, x + speedRightArrow.x, speedRightArrow.y);
        drawPicture(SettingsArrowRightSprite, x + themeRightArrow.x, themeRightArrow.y);
        drawPicture(SettingsArrowLeftSprite, x + characterLeftArrow.x, characterLeftArrow.y);
        drawPicture(SettingsArrowRightSprite, x + characterRightArrow.x, characterRightArrow.y);
    }
    // The speed is added straight to the sprite id, so it must stay a single digit: 10 would pick
    // a sprite past the digit pictures. Shared by both phases, like the theme below.
    drawPicture(LargeDigitBase + g.speed, x + 183, 123);
    drawThemeValue(g, pack);
}

void drawLevelSetName(const GameState& g, const LanguagePack& pack) {
    // The tests stand alone, so a set that matches none of them simply shows no name.
    if (g.levelSet == ClassicSet) drawPicture(pack.classicLabel, g.panelX + pack.classicLabelPos.x, pack.classicLabelPos.y);
    if (g.levelSet == QuarvexSet) drawPicture(pack.quarvexLabel, g.panelX + pack.quarvexLabelPos.x, pack.quarvexLabelPos.y);
    if (g.levelSet == EditorSet) drawPicture(pack.editorLabel, g.panelX + pack.editorLabelPos.x, pack.editorLabelPos.y);
}

void drawLevelMark(const GameState& g) {
    const int x = g.panelX;
    if (g.levelSet == EditorSet) {
        drawPicture(NoNumberSprite, x + 149, 390);  // the editor's one level has no number
        return;
    }
    // Level 12 takes the two-digit row: digits at 164 and 196, tick at 249. When no row fits, the
    // number and the tick are both left out.
    if (const LevelRow* row = digitRowFor(levelDigits, g.levelNumber)) {
        drawNumber(g.levelNumber, row->x, row->count, x, 370, LargeDigitBase);
        if (currentLevelSolved(g)) drawPicture(SolvedTickSprite, x + row->tickX, 408, 200);
    }
}

// These two serve the level arrows and the level-set arrows alike.
int levelLeftArrowSprite(bool pressed) { return pressed ? LevelArrowLeftPressedSprite : LevelArrowLeftSprite; }
int levelRightArrowSprite(bool pressed) { return pressed ? LevelArrowRightPressedSprite : LevelArrowRightSprite; }

// The top of the level selection, up to its flags, which show the intensities of the frame before.
void drawLevelSelectFlags(const GameState& g) {
    const int x = g.panelX;
    drawPicture(TitleLetterSprite, x + 249, 39);
    // One index from 1 to 6 picks the sprite, the place and the intensity, so all three must list
    // the languages in the same order.
    for (int j = 1; j <= 6; ++j) drawPicture(FlagBase + j, x + languageFlag(j).x, languageFlag(j).y, g.flagIntensity[j]);
}

}  // namespace

// Completes the level selection that drawDialogLayer begins with the panel, the title and the
// flags. It has to come after that call in a frame, or the panel would be painted over these
// controls.
void drawLevelSelectControls(const GameState& g, int language) {
    const int phase = g.dialogState[LevelSelect];
    // Checked again here because this is called on its own, outside the loop that skips closed
    // dialogs.
    if (phase == Closed) return;
    const LanguagePack& pack = languagePack(language);
    const int x = g.panelX;
    drawPicture(levelLeftArrowSprite(g.levelLeftPressed == 1), x + levelLeftArrow.x, levelLeftArrow.y);
    drawPicture(levelRightArrowSprite(g.levelRightPressed == 1), x + levelRightArrow.x, levelRightArrow.y);
    drawPicture(levelLeftArrowSprite(g.setLeftPressed == 1), x + setLeftArrow.x, setLeftArrow.y);
    drawPicture(levelRightArrowSprite(g.setRightPressed == 1), x + setRightArrow.x, setRightArrow.y);
    // Leaving with the start button shows it pressed; closing it without starting does not.
    const bool startPressed = dialogLeaving(phase) && g.levelSelectDismissed == 0;
    drawPicture(startPressed ? pack.startButtonPressed : pack.startButton, x + wideButton.x, wideButton.y);
    drawLevelSetName(g, pack);
    drawLevelMark(g);
}

// loadAssets sizes this sprite to the whole screen, so drawing it at (0, 0) covers everything
// beneath; dimLevel sets how strongly.
void drawDimOverlay(const GameState& g) { drawPicture(DimOverlaySprite, 0, 0, g.dimLevel); }

// Draws every dialog that is not closed, in the order of their numbers, so a higher one lies over
// a lower one. They all share g.panelX.
void drawDialogLayer(const GameState& g, int language) {
    const LanguagePack& pack = languagePack(language);
    for (int i = 1; i <= 5; ++i) {
        const int phase = g.dialogState[i];
        if (phase == Closed) continue;
        // The pack's panels follow one another in dialog order, so dialog 3 uses panelBase + 3.
        // Only x slides while y stays fixed, which is why everything on a panel adds panelX to its
        // x.
        drawPicture(pack.panelBase + i, g.panelX, 9);
        drawPicture(CloseButtonSprite, g.panelX + closeButton.x, closeButton.y);
        switch (i) {
            case Unsolvable: drawUnsolvable(g, pack, phase); break;
            case QuitConfirm: drawQuitConfirm(g, pack, phase); break;
            case LevelComplete: drawLevelComplete(g, pack, phase); break;
            case Settings: drawSettings(g, pack, phase); break;
            // Only the upper part; the arrows, start button, set name and level number wait for
            // drawLevelSelectControls.
            case LevelSelect: drawLevelSelectFlags(g); break;
            default: break;
        }
    }
}
