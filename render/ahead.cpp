// ahead.cpp -- the pictures one action of the player away: a click on a flag shows the dialogs
// in another language, a click on the set arrow the editor's frame and palette (or the built-in
// sets' frame), a click on the toolbar's settings button the settings. The largest come first,
// since they take the longest to decode; the platform decodes them while the frames rest.
#include "render/ahead.h"

#include <cstddef>

#include "core/asset_ids.h"
#include "core/controls.h"
#include "platform/platform.h"
#include "render/language.h"

namespace {

struct Names {
    int ids[96];
    size_t count = 0;
    void add(int id) {
        if (id > 0 && count < std::size(ids)) ids[count++] = id;
    }
};

// The level selection is up: its words in every other language, and the other sets' frames,
// the editor's palette and its save and load buttons.
void nameLevelSelectAhead(const GameState& g, Names& n) {
    const int language = activeLanguage(g);
    for (int other = Czech; other <= Portuguese; ++other)
        if (other != language) n.add(languagePack(other).panelBase + LevelSelect);
    n.add(g.levelSet == EditorSet ? CzechFrameBase + g.backgroundVariant : EditorFrameBase + g.backgroundVariant);
    for (int other = Czech; other <= Portuguese; ++other) {
        if (other == language) continue;
        const LanguagePack& pack = languagePack(other);
        n.add(pack.startButton);
        n.add(pack.classicLabel);
        n.add(pack.quarvexLabel);
        n.add(pack.editorLabel);
        if (pack.hudBarBase != 0) n.add(pack.hudBarBase + g.backgroundVariant - 1);
    }
    if (g.levelSet == EditorSet) return;
    const LanguagePack& pack = activePack(g);
    for (int tool = 1; tool <= 8; ++tool) {
        n.add(paletteButtons[tool].sprite);
        n.add(paletteButtons[tool].sprite + 1);
    }
    n.add(pack.saveLabel);
    n.add(pack.loadLabel);
    n.add(pack.editorLabel);
    n.add(NoNumberSprite);
    n.add(GridRowSprite);
    n.add(GridColumnSprite);
    n.add(HoverFrameSprite);
}

// The toolbar's settings button opens the settings.
void nameSettingsAhead(const GameState& g, Names& n) {
    const LanguagePack& pack = activePack(g);
    n.add(pack.panelBase + Settings);
    n.add(SettingsButtonSprite + 1);
    n.add(pack.continueButton);
    n.add(pack.continueButtonPressed);
    n.add(g.character == Boy ? BoyPreviewSprite : GirlPreviewSprite);
    n.add(SettingsArrowLeftSprite);
    n.add(SettingsArrowRightSprite);
    n.add(LargeDigitBase + g.speed);
    n.add(g.colourTheme < 6 ? LargeDigitBase + g.colourTheme : pack.randomLabel);
}

}  // namespace

void namePicturesAhead(const GameState& g) {
    Names n;
    if (g.dialogState[LevelSelect] != Closed) nameLevelSelectAhead(g, n);
    else if (g.dialogState[Settings] == Closed) nameSettingsAhead(g, n);
    platform::expectSprites(n.ids, n.count);
}
