// scene.cpp -- the play scene: background, HUD, board, character, buttons, editor grid, gauge.
#include "render/scene.h"

#include <cmath>
#include <iterator>

#include "core/asset_ids.h"
#include "core/controls.h"
#include "core/progress.h"
#include "platform/platform.h"
#include "render/dialogs.h"
#include "render/draw.h"
#include "render/language.h"

namespace {

int rounded(float value) { return static_cast<int>(std::lround(value)); }
int rounded(double value) { return static_cast<int>(std::lround(value)); }

bool builtinSet(const GameState& g) { return isBuiltInSet(g.levelSet); }

// --- Background and the words of the bottom bar ---

void drawBackground(const GameState& g) {
    // The built-in sets' frames carry the Czech HUD words; the editor's frames have a bare bar.
    const int first = builtinSet(g) ? CzechFrameBase : EditorFrameBase;
    drawPicture(first + g.backgroundVariant, 1, -30);
}

// The colour of each frame picture along its sides, by background variant 1..5 (the built-in
// sets' frames and the editor's share it).
struct FrameColour {
    uint8_t red, green, blue;
};
constexpr FrameColour frameColours[6] = {
    {}, {94, 173, 128}, {151, 116, 194}, {82, 167, 168}, {92, 135, 198}, {216, 170, 82},
};

void drawHudWords(const GameState& g) {
    for (int language = English; language <= Portuguese; ++language) {
        if (g.languageFlags[language] != 1) continue;
        drawPicture(languagePack(language).hudBarBase + g.backgroundVariant - 1, 1, 603);
    }
}

// The editor's palette along the bottom, each tool lit while chosen, and the save and load buttons.
void drawEditorPalette(const GameState& g) {
    for (int tool = 1; tool <= 8; ++tool) {
        const PaletteButton& b = paletteButtons[tool];
        drawPicture(g.editorTool[tool] != 0 ? b.sprite + 1 : b.sprite, b.baseX - g.buttonRowShift, paletteY);
    }
    for (int language = Czech; language <= Portuguese; ++language) {
        if (g.languageFlags[language] != 1) continue;
        const LanguagePack& pack = languagePack(language);
        drawPicture(pack.saveLabel, saveFileButton.baseX - g.buttonRowShift, saveFileButton.y);
        drawPicture(pack.loadLabel, loadFileButton.baseX - g.buttonRowShift, loadFileButton.y);
    }
}

// Drawn before the difficulty trough, which covers their middles: they show as tick marks.
void drawSeparators() {
    for (int x : {849, 898, 947}) drawPicture(SeparatorSprite, x, 615);
}

// The level number's digit places for each range of numbers, the solved mark's place and how far
// the unsolved mark of the Quarvex set sits after the number's start.
struct LevelRow {
    int below;
    int count;
    int x[3];
    int markX;
    int unsolvedOffset;
};
constexpr LevelRow levelDigits[] = {
    {10, 1, {460}, 500, 44},
    {100, 2, {460, 485}, 523, 70},
    {1000, 3, {464, 482, 506}, 542, 86},
};

// --- The unsolved mark of the Quarvex set ---

void drawUnsolvedMark(const GameState& g) {
    if (g.levelSet != QuarvexSet || currentLevelSolved(g)) return;
    // It sits right after the level number, whose width depends on its digits; a wider number
    // than the table knows keeps the widest row's place.
    const LevelRow* row = digitRowFor(levelDigits, g.levelNumber);
    const int offset = (row ? *row : levelDigits[std::size(levelDigits) - 1]).unsolvedOffset;
    drawPicture(UnsolvedMarkSprite, g.unsolvedMarkerX + offset, 620, 220);
}

// --- Difficulty bar ---

// The fill is drawn at the width of the frame before: its new width is set after the draw.
void drawDifficultyBar(const GameState& g) {
    drawPicture(DifficultyTroughSprite, 800, 621);
    drawPicture(DifficultyFillSprite, 803, 623, g.boardFade - 20);
    drawPicture(ShieldSprite, 766, 610);
    if (g.enteredFromLevelSelect == 1) return;  // frozen while the level was started from the menu
    platform::setSpriteDisplaySize(DifficultyFillSprite, g.difficultyBarWidth, 24);
}

// --- Score ---

// Digit places of a number, most significant first, for each range of values. Numbers of one
// digit sit a pixel higher; 100..199 have a narrow "1" in front and close up.
struct DigitRow {
    int32_t below;  // the row serves values below this
    int count;
    int y;
    int x[6];
};
constexpr DigitRow scoreDigits[] = {
    {10, 1, 598, {156}},
    {100, 2, 599, {156, 181}},
    {200, 3, 599, {156, 179, 203}},
    {1000, 3, 599, {156, 181, 206}},
    {10000, 4, 599, {156, 181, 206, 231}},
    {100000, 5, 599, {156, 181, 206, 231, 256}},
    {1000000, 6, 599, {156, 181, 206, 231, 256, 281}},
};
void drawScore(const GameState& g) {
    const int32_t value = shownScoreInRange(g);
    if (const DigitRow* row = digitRowFor(scoreDigits, value))
        drawNumber(value, row->x, row->count, 0, row->y, SmallDigitBase);
}

// --- Level number and solved mark ---

void drawLevelNumber(const GameState& g) {
    const bool solved = currentLevelSolved(g);
    const LevelRow* row = digitRowFor(levelDigits, g.levelNumber);
    if (!row) return;
    // The three-digit number is wide enough to reach the mark's place: the mark goes under it.
    const bool markFirst = row->count == 3;
    if (solved && markFirst) drawPicture(SolvedTickSprite, row->markX, 619, 250);
    drawNumber(g.levelNumber, row->x, row->count, 0, 599, SmallDigitBase);
    if (solved && !markFirst) drawPicture(SolvedTickSprite, row->markX, 619, 250);
}

// --- Board and character ---

void drawTiles(const GameState& g) {
    // Column by column: the draw order of the tiles is part of the picture's record.
    for (int column = 1; column <= playColumns; ++column) {
        for (int row = 1; row <= playRows; ++row) {
            const int x = rounded(cellPixelX(column));
            const int y = rounded(cellPixelY(row));
            switch (g.playBoard.at(column, row)) {
                case Wall: drawPicture(WallSprite, x, y, g.boardFade + 45); break;
                case Box: drawPicture(BoxSprite, x, y, g.boardFade); break;
                case Goal: drawPicture(GoalSprite, 50 * column + 9, 50 * row + 63, g.boardFade); break;
                case BoxOnGoal: drawPicture(BoxOnGoalSprite, x, y, g.boardFade); break;
                default: break;  // floor is the background; the character is drawn on its own
            }
        }
    }
}

int walkFrame(const GameState& g, int direction) {
    switch (direction) {
        case DirRight: return g.walkFrameRight;
        case DirLeft: return g.walkFrameLeft;
        case DirUp: return g.walkFrameUp;
        default: return g.walkFrameDown;
    }
}

void drawCharacter(const GameState& g) {
    const int base = g.character == Boy ? BoyFirst : GirlFirst;
    if (g.moveDirection >= DirRight && g.moveDirection <= DirDown) {
        const int d = g.moveDirection;
        drawPicture(base + 4 * (d - 1) + walkFrame(g, d), rounded(g.playerPixelX), rounded(g.playerPixelY));
        return;
    }
    const int facing = g.facing >= DirRight && g.facing <= DirDown ? static_cast<int>(g.facing) : 1;
    // Facing right, the standing character fades in with the walls; the other views are opaque.
    const int opacity = facing == DirRight ? g.boardFade + 45 : 255;
    drawPicture(base + 4 * (facing - 1), rounded(cellPixelX(g.playerColumn)), rounded(cellPixelY(g.playerRow)),
         opacity);
}

void drawPushedBox(const GameState& g) {
    if (g.pushedBox != PushedFromFloor && g.pushedBox != PushedFromGoal) return;
    // A box pushed off a goal keeps its goal look until it lands.
    drawPicture(g.pushedBox == PushedFromFloor ? TravellingBoxSprite : TravellingBoxOnGoalSprite, rounded(g.pushedBoxPixelX),
         rounded(g.pushedBoxPixelY), 210);
}

// --- Round buttons along the top ---

// The face each button shows: pressed or not; the memory by its MemoryState; the sound switch on,
// switching off, switching on or off.
int faceIndex(const GameState& g, int item) {
    switch (item) {
        case SettingsItem: return g.dialogState[Settings] != 0;
        case MenuItem: return g.dialogState[LevelSelect] != 0;
        case UndoItem: return g.undoPressed != 0;
        case RedoItem: return g.redoPressed != 0;
        case RandomLevelItem: return g.randomLevelPressed != 0;
        case MemoryItem:
            return g.memoryState >= MemoryEmpty && g.memoryState <= MemoryRestoreRequested ? g.memoryState : 0;
        case SoundItem:
            if (g.soundButtonPressed == 1 || g.soundButtonPressed == 2) return g.soundButtonPressed;
            return g.soundOn == 1 ? 0 : 3;
        case QuitItem: return g.dialogState[QuitConfirm] > 0;
    }
    return 0;
}

void drawRoundButtons(const GameState& g) {
    for (int item = SettingsItem; item <= QuitItem; ++item) {
        const ToolbarButton& b = toolbarButtons[item];
        drawPicture(b.faces[faceIndex(g, item)], b.x, toolbarY);
        // The travelling box is drawn here so that it lies over the tiles and the character.
        if (item == SettingsItem) drawPushedBox(g);
    }
}

// --- Editor grid ---

void drawEditorGrid(const GameState& g) {
    const int opacity = rounded(g.gridOpacity);
    for (int k = 1; k <= 11; ++k) drawPicture(GridRowSprite, 43, 50 * k + 48, opacity);
    for (int k = 1; k <= 20; ++k) drawPicture(GridColumnSprite, 50 * k - 7, 98, opacity);
}

// --- Time-bonus gauge ---

constexpr int gaugeBottom = 591;
constexpr double gaugePixelsPerPoint = 0.00485;  // a full bonus of 100000 fills 485 pixels

void drawTimeBonusGauge(const GameState& g) {
    drawPicture(GaugeTopSprite, 1006, 100);
    drawPicture(GaugeBottomSprite, 1006, gaugeBottom);
    drawPicture(GaugeBackSprite, 1006, 106, 100);
    for (int y : {348, 227, 469}) drawPicture(SeparatorTickSprite, 1006, y, 240);
    const int32_t* bonus = timeBonus(g, g.levelSet, g.levelNumber);
    if (bonus == nullptr) return;
    const int top = rounded(gaugeBottom - gaugePixelsPerPoint * *bonus);
    platform::setSpriteDisplaySize(GaugeFillSprite, 10, gaugeBottom - top);
    drawPicture(GaugeFillSprite, 1006, top);
}

}  // namespace

// The colour of the dimming overlay's picture, which darkens the frame behind a dialog.
constexpr FrameColour dimColour{89, 62, 40};

void showFrameColour(const GameState& g) {
    if (g.backgroundVariant < 1 || g.backgroundVariant > 5) return;
    const FrameColour& c = frameColours[g.backgroundVariant];
    // Dimmed as the frame is, so that the bars stay one with it while a dialog is up.
    const int dim = g.dimLevel;
    auto blend = [dim](uint8_t frame, uint8_t over) {
        return static_cast<uint8_t>((frame * (255 - dim) + over * dim + 127) / 255);
    };
    platform::setFrameColour(blend(c.red, dimColour.red), blend(c.green, dimColour.green),
                             blend(c.blue, dimColour.blue));
}

void drawScene(const GameState& g) {
    drawBackground(g);
    if (builtinSet(g)) drawHudWords(g);
    else if (g.levelSet == EditorSet) drawEditorPalette(g);
    if (builtinSet(g)) {
        drawSeparators();
        drawUnsolvedMark(g);
        drawDifficultyBar(g);
        drawScore(g);
        drawLevelNumber(g);
    }
    drawTiles(g);
    drawCharacter(g);
    drawRoundButtons(g);
    if (g.levelSet == EditorSet) drawEditorGrid(g);
    drawTimeBonusGauge(g);
    drawDimOverlay(g);
}
