// tooltips.cpp -- the label under a toolbar button and above an editor palette button while the
// mouse rests on it, in the active language.
#include "render/tooltips.h"

#include "core/controls.h"
#include "platform/platform.h"
#include "render/language.h"

namespace {

// The memory and sound buttons name what a click would do.
int toolbarLabel(const GameState& g, int item) {
    const ToolbarButton& b = toolbarButtons[item];
    if (item == MemoryItem) return g.memoryState == MemoryEmpty ? b.label : b.otherLabel;
    if (item == SoundItem) return g.soundOn == 1 ? b.label : b.otherLabel;
    return b.label;
}

}  // namespace

// The two rows do not overlap, so at most one label shows.
void drawTooltipLayer(const GameState& g) {
    if (!noDialogUp(g)) return;
    const int language = activeLanguage(g);
    const LanguagePack& pack = languagePack(language);

    for (int item = SettingsItem; item <= QuitItem; ++item) {
        const ToolbarButton& b = toolbarButtons[item];
        if (!pointerIn(g, b.tooltip)) continue;
        platform::drawSprite(pack.toolbarLabelBase + toolbarLabel(g, item), b.labelX[language], toolbarLabelY, 255);
        break;
    }

    if (g.levelSet != EditorSet) return;
    for (int item = 1; item <= 8; ++item) {
        const PaletteButton& b = paletteButtons[item];
        if (!pointerIn(g, b.click)) continue;
        platform::drawSprite(pack.paletteLabelBase + b.label, b.labelX[language], paletteLabelY, 255);
        break;
    }
}
