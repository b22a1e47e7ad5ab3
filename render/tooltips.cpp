// tooltips.cpp -- the label under a toolbar button and above an editor palette button while the
// mouse rests on it, in the active language.
#include "render/tooltips.h"

#include "platform/platform.h"
#include "render/language.h"

namespace {

// A horizontal band of the mouse: the label shows while left < mouseX < right.
struct Band {
    int left, right;
};

// Toolbar tooltip bands and the label each button shows (its place in the language's block of
// ten toolbar labels). The memory and sound buttons name what a click would do, so they have
// a second label: load while a position is held or waiting, sound on while it is off.
struct ToolbarTip {
    Band band;
    int label;
    int otherLabel;
};
constexpr int toolbarRowTop = 23, toolbarRowBottom = 78;
constexpr int toolbarLabelY = 70;
constexpr ToolbarTip toolbarTips[9] = {
    {},
    {{51, 115}, 0, 0},    // 1 settings
    {{179, 245}, 1, 1},   // 2 menu
    {{309, 376}, 2, 2},   // 3 undo
    {{389, 456}, 3, 3},   // 4 redo
    {{519, 586}, 4, 4},   // 5 random level
    {{650, 715}, 5, 6},   // 6 save position / load position
    {{779, 845}, 7, 8},   // 7 sound off / sound on
    {{909, 976}, 9, 9},   // 8 quit
};
constexpr int memoryItem = 6;
constexpr int soundItem = 7;

// Palette tooltip bands (editor set only) and the label each button shows; the labels of a
// language come in a different order from the buttons.
struct PaletteTip {
    Band band;
    int label;
};
constexpr int paletteRowTop = 609, paletteRowBottom = 661;
constexpr int paletteLabelY = 569;
constexpr PaletteTip paletteTips[9] = {
    {},
    {{64, 121}, 2},   // 1 player
    {{142, 200}, 3},  // 2 player on goal
    {{222, 279}, 0},  // 3 wall
    {{302, 361}, 1},  // 4 box
    {{383, 439}, 7},  // 5 goal
    {{462, 521}, 6},  // 6 box on goal
    {{562, 620}, 4},  // 7 eraser
    {{642, 701}, 5},  // 8 clear
};

bool inBand(const Band& b, int x) { return b.left < x && x < b.right; }

int toolbarLabel(const GameState& g, int item) {
    const ToolbarTip& tip = toolbarTips[item];
    if (item == memoryItem) return g.memoryState == MemoryEmpty ? tip.label : tip.otherLabel;
    if (item == soundItem) return g.soundOn == 1 ? tip.label : tip.otherLabel;
    return tip.label;
}

}  // namespace

void drawTooltipLayer(const GameState& g) {
    if (!noDialogUp(g)) return;
    const LanguagePack& pack = activePack(g);

    if (toolbarRowTop < g.mouseY && g.mouseY < toolbarRowBottom) {
        for (int item = 1; item <= 8; ++item) {
            if (!inBand(toolbarTips[item].band, g.mouseX)) continue;
            platform::drawSprite(pack.toolbarLabelBase + toolbarLabel(g, item), pack.toolbarLabelX[item],
                                 toolbarLabelY, 255);
            break;
        }
    }

    if (g.levelSet == EditorSet && paletteRowTop < g.mouseY && g.mouseY < paletteRowBottom) {
        for (int item = 1; item <= 8; ++item) {
            if (!inBand(paletteTips[item].band, g.mouseX)) continue;
            platform::drawSprite(pack.paletteLabelBase + paletteTips[item].label, pack.paletteLabelX[item],
                                 paletteLabelY, 255);
            break;
        }
    }
}
