// scene.cpp -- the play scene: background, HUD, board, character, buttons, editor grid, gauge.
#include "render/scene.h"

#include <cmath>

#include "platform/platform.h"
#include "render/dialogs.h"
#include "render/language.h"

namespace {

int rounded(float value) { return static_cast<int>(std::lround(value)); }
int rounded(double value) { return static_cast<int>(std::lround(value)); }
int clampOpacity(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

void draw(int id, int x, int y, int opacity = 255) { platform::drawSprite(id, x, y, clampOpacity(opacity)); }

bool builtinSet(const GameState& g) { return g.levelSet == ClassicSet || g.levelSet == QuarvexSet; }

bool levelMarkedSolved(const GameState& g) {
    const int n = g.levelNumber;
    if (n < 1 || n > 100) return false;
    if (g.levelSet == ClassicSet) return g.solvedClassic[n] == 1;
    if (g.levelSet == QuarvexSet) return g.solvedQuarvex[n] == 1;
    return false;
}

// --- Background and the words of the bottom bar ---

void drawBackground(const GameState& g) {
    // The built-in sets' frames carry the Czech HUD words; the editor's frames have a bare bar.
    const int first = builtinSet(g) ? 127 : 132;
    draw(first + g.backgroundVariant, 1, -30);
}

void drawHudWords(const GameState& g) {
    for (int language = English; language <= Portuguese; ++language) {
        if (g.languageFlags[language] != 1) continue;
        draw(languagePack(language).hudBarBase + g.backgroundVariant - 1, 1, 603);
    }
}

// The editor's paint tools along the bottom, lit while selected.
struct PaletteButton {
    int normal;  // the highlighted face is the next id
    int baseX;
};
constexpr PaletteButton paletteButtons[9] = {
    {0, 0},
    {307, 75},   // character
    {309, 155},  // character on a goal
    {311, 235},  // wall
    {313, 315},  // box
    {315, 395},  // goal
    {317, 475},  // box on goal
    {319, 575},  // eraser
    {321, 655},  // clear
};
constexpr int saveButtonBaseX = 755;
constexpr int loadButtonBaseX = 872;

void drawEditorPalette(const GameState& g) {
    for (int tool = 1; tool <= 8; ++tool) {
        const PaletteButton& b = paletteButtons[tool];
        draw(g.editorTool[tool] != 0 ? b.normal + 1 : b.normal, b.baseX - g.buttonRowShift, 610);
    }
    for (int language = Czech; language <= Portuguese; ++language) {
        if (g.languageFlags[language] != 1) continue;
        const LanguagePack& pack = languagePack(language);
        draw(pack.saveLabel, saveButtonBaseX - g.buttonRowShift, 596);
        draw(pack.loadLabel, loadButtonBaseX - g.buttonRowShift, 596);
    }
}

// Drawn before the difficulty trough, which covers their middles: they show as tick marks.
void drawSeparators() {
    for (int x : {849, 898, 947}) draw(391, x, 615);
}

// --- The unsolved mark of the Quarvex set ---

void advanceUnsolvedMarkSlide(GameState& g) {
    if (g.unsolvedMarkerSlide == 1) {
        g.unsolvedMarkerX = 1100;  // starts off screen to the right
        g.unsolvedMarkerSlide = 2;
    }
    if (g.unsolvedMarkerSlide == 2) g.unsolvedMarkerX -= 15;
    if (g.unsolvedMarkerX < 435) g.unsolvedMarkerSlide = 3;  // overshoots, then settles back
    if (g.unsolvedMarkerSlide == 3) g.unsolvedMarkerX += 4;
    if (g.unsolvedMarkerX > 451 && g.unsolvedMarkerSlide == 3) {
        g.unsolvedMarkerX = 451;
        g.unsolvedMarkerSlide = 0;
    }
}

void drawUnsolvedMark(GameState& g) {
    advanceUnsolvedMarkSlide(g);
    if (g.levelSet != QuarvexSet || levelMarkedSolved(g)) return;
    // It sits right after the level number, whose width depends on its digits.
    const int offset = g.levelNumber < 10 ? 44 : (g.levelNumber < 100 ? 70 : 86);
    draw(301, g.unsolvedMarkerX + offset, 620, 220);
}

// --- Difficulty bar ---

constexpr int barGrowth = 8;
constexpr int barGrowthLimit = 187;  // the trough holds at most 192 pixels of fill

void drawDifficultyBar(GameState& g) {
    draw(217, 800, 621);
    draw(218, 803, 623, g.boardFade - 20);
    draw(219, 766, 610);
    if (g.enteredFromLevelSelect == 1) return;  // frozen while the level was started from the menu
    if (g.difficultyBarWidth < rounded(g.difficulty) && g.difficultyBarWidth < barGrowthLimit)
        g.difficultyBarWidth = static_cast<uint8_t>(g.difficultyBarWidth + barGrowth);
    platform::setSpriteDisplaySize(218, g.difficultyBarWidth, 24);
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
constexpr int32_t largestShownScore = 999999;  // six places; there is no digit above 9

void advanceShownScore(GameState& g) {
    if (g.shownScore < g.score) {
        const int64_t gap = static_cast<int64_t>(g.score) - g.shownScore;
        g.shownScore += gap >= 1000 ? 1000 : (gap > 100 ? 50 : 1);
    } else if (g.shownScore > g.score) {
        g.shownScore -= 1;
        if (g.shownScore < 0) g.shownScore = 0;
    }
}

void drawNumber(int32_t value, const int* x, int count, int y, int spriteBase) {
    int32_t divisor = 1;
    for (int i = 1; i < count; ++i) divisor *= 10;
    for (int i = 0; i < count; ++i) {
        draw(spriteBase + (value / divisor) % 10, x[i], y);
        divisor /= 10;
    }
}

void drawScore(GameState& g) {
    advanceShownScore(g);
    int32_t value = g.shownScore;
    if (value < 0) value = 0;
    if (value > largestShownScore) value = largestShownScore;
    for (const DigitRow& row : scoreDigits) {
        if (value >= row.below) continue;
        drawNumber(value, row.x, row.count, row.y, 4000);
        break;
    }
}

// --- Level number and solved mark ---

struct LevelRow {
    int below;
    int count;
    int x[3];
    int markX;
};
constexpr LevelRow levelDigits[] = {
    {10, 1, {460}, 500},
    {100, 2, {460, 485}, 523},
    {1000, 3, {464, 482, 506}, 542},
};

void drawLevelNumber(const GameState& g) {
    const bool solved = levelMarkedSolved(g);
    for (const LevelRow& row : levelDigits) {
        if (g.levelNumber >= row.below) continue;
        // The three-digit number is wide enough to reach the mark's place: the mark goes under it.
        const bool markFirst = row.count == 3;
        if (solved && markFirst) draw(299, row.markX, 619, 250);
        drawNumber(g.levelNumber, row.x, row.count, 599, 4000);
        if (solved && !markFirst) draw(299, row.markX, 619, 250);
        break;
    }
}

// --- Board and character ---

void drawTiles(const GameState& g) {
    for (int column = 1; column <= 19; ++column) {
        for (int row = 1; row <= 10; ++row) {
            const int x = rounded(cellPixelX(column));
            const int y = rounded(cellPixelY(row));
            switch (g.playBoard.at(column, row)) {
                case Wall: draw(139, x, y, g.boardFade + 45); break;
                case Box: draw(140, x, y, g.boardFade); break;
                case Goal: draw(141, 50 * column + 9, 50 * row + 63, g.boardFade); break;
                case BoxOnGoal: draw(142, x, y, g.boardFade); break;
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
    const int base = g.character == 1 ? 1001 : 5001;
    if (g.moveDirection >= DirRight && g.moveDirection <= DirDown) {
        const int d = g.moveDirection;
        draw(base + 4 * (d - 1) + walkFrame(g, d), rounded(g.playerPixelX), rounded(g.playerPixelY));
        return;
    }
    const int facing = g.facing >= DirRight && g.facing <= DirDown ? static_cast<int>(g.facing) : 1;
    // Facing right, the standing character fades in with the walls; the other views are opaque.
    const int opacity = facing == DirRight ? g.boardFade + 45 : 255;
    draw(base + 4 * (facing - 1), rounded(cellPixelX(g.playerColumn)), rounded(cellPixelY(g.playerRow)),
         opacity);
}

void drawPushedBox(const GameState& g) {
    if (g.pushedBox != 1 && g.pushedBox != 2) return;
    // A box pushed off a goal keeps its goal look until it lands.
    draw(g.pushedBox == 1 ? 1020 : 1021, rounded(g.pushedBoxPixelX), rounded(g.pushedBoxPixelY), 210);
}

// --- Round buttons along the top ---

enum class ButtonFace { SettingsDialog, LevelSelectDialog, Undo, Redo, RandomLevel, Memory, Sound, Quit };
struct RoundButton {
    int x;
    ButtonFace face;
    int faces[4];  // indexed by faceIndex
};
constexpr RoundButton roundButtons[] = {
    {54, ButtonFace::SettingsDialog, {143, 144}},
    {184, ButtonFace::LevelSelectDialog, {145, 146}},
    {314, ButtonFace::Undo, {147, 149}},
    {394, ButtonFace::Redo, {153, 155}},
    {524, ButtonFace::RandomLevel, {159, 160}},
    {654, ButtonFace::Memory, {161, 163, 162, 163}},  // empty, saving, holding, restoring
    {784, ButtonFace::Sound, {164, 165, 167, 166}},   // on, switching off, switching on, off
    {914, ButtonFace::Quit, {168, 169}},
};

int faceIndex(const GameState& g, ButtonFace face) {
    switch (face) {
        case ButtonFace::SettingsDialog: return g.dialogState[Settings] != 0;
        case ButtonFace::LevelSelectDialog: return g.dialogState[LevelSelect] != 0;
        case ButtonFace::Undo: return g.undoPressed != 0;
        case ButtonFace::Redo: return g.redoPressed != 0;
        case ButtonFace::RandomLevel: return g.randomLevelPressed != 0;
        case ButtonFace::Memory: return g.memoryState >= 0 && g.memoryState <= 3 ? g.memoryState : 0;
        case ButtonFace::Sound:
            if (g.soundButtonPressed == 1 || g.soundButtonPressed == 2) return g.soundButtonPressed;
            return g.soundOn == 1 ? 0 : 3;
        case ButtonFace::Quit: return g.dialogState[QuitConfirm] > 0;
    }
    return 0;
}

void drawRoundButtons(const GameState& g) {
    bool first = true;
    for (const RoundButton& b : roundButtons) {
        draw(b.faces[faceIndex(g, b.face)], b.x, 20);
        // The travelling box is drawn here so that it lies over the tiles and the character.
        if (first) drawPushedBox(g);
        first = false;
    }
}

// --- Editor grid ---

void drawEditorGrid(GameState& g) {
    const int opacity = rounded(g.gridOpacity);
    for (int k = 1; k <= 11; ++k) draw(335, 43, 50 * k + 48, opacity);
    for (int k = 1; k <= 20; ++k) draw(336, 50 * k - 7, 98, opacity);
    // The grid pulses while the level is edited and stays hidden once it is being played.
    if (g.gridFading == 0) {
        g.gridOpacity += 0.8f;
        if (g.gridOpacity > 75.0f) g.gridFading = 1;
    } else {
        g.gridOpacity -= 0.4f;
        if (g.gridOpacity < 1.0f) {
            if (g.editorPlaytesting == 0) g.gridFading = 0;
            else g.gridOpacity = 0.0f;
        }
    }
}

// --- Time-bonus gauge ---

constexpr int gaugeBottom = 591;
constexpr double gaugePixelsPerPoint = 0.00485;  // a full bonus of 100000 fills 485 pixels

void drawTimeBonusGauge(const GameState& g) {
    draw(303, 1006, 100);
    draw(304, 1006, gaugeBottom);
    draw(306, 1006, 106, 100);
    for (int y : {348, 227, 469}) draw(392, 1006, y, 240);
    if (!builtinSet(g) || g.levelNumber < 1 || g.levelNumber > 100) return;
    const int32_t bonus =
        g.levelSet == ClassicSet ? g.timeBonusClassic[g.levelNumber] : g.timeBonusQuarvex[g.levelNumber];
    const int top = rounded(gaugeBottom - gaugePixelsPerPoint * bonus);
    platform::setSpriteDisplaySize(305, 10, gaugeBottom - top);
    draw(305, 1006, top);
}

}  // namespace

void drawScene(GameState& g) {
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
