// ahead.cpp -- the pictures one action of the player away: a click on the flag under the pointer
// shows the dialogs in its language, a click on the set arrow the editor's frame and palette (or
// the built-in sets' frame), the settings button (or its key) the settings, a push the question
// of a lost level or the solved level's dialog. The largest come
// first, since they take the longest to decode; the platform decodes them while the frames rest.
#include "render/ahead.h"

#include <cstddef>

#include "core/asset_ids.h"
#include "core/controls.h"
#include "core/dialog_layout.h"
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

// The language of the flag under the pointer, other than the one shown (a flag is chosen only by
// a click on it); 0 for none.
int hoveredLanguage(const GameState& g) {
    if (g.mouseY <= languageFlag(1).hit.top || g.mouseY >= languageFlag(1).hit.bottom) return 0;
    for (int j = Czech; j <= Portuguese; ++j)
        if (g.mouseX > languageFlag(j).hit.left && g.mouseX < languageFlag(j).hit.right)
            return j != activeLanguage(g) ? j : 0;
    return 0;
}

// The level selection is up: the other sets' frame, the editor's palette and its save and load
// buttons, and the words of the language whose flag is under the pointer.
void nameLevelSelectAhead(const GameState& g, Names& n) {
    n.add(g.levelSet == EditorSet ? CzechFrameBase + g.backgroundVariant : EditorFrameBase + g.backgroundVariant);
    if (const int language = hoveredLanguage(g)) {
        const LanguagePack& pack = languagePack(language);
        n.add(pack.panelBase + LevelSelect);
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

// A push may leave the level lost (the question whether to play on) or solve it.
void nameMoveOutcomesAhead(const GameState& g, Names& n) {
    const LanguagePack& pack = activePack(g);
    n.add(pack.panelBase + Unsolvable);
    n.add(pack.panelBase + LevelComplete);
    n.add(pack.yesButton);
    n.add(pack.noButton);
}

}  // namespace

void namePicturesAhead(const GameState& g) {
    Names n;
    if (g.dialogState[LevelSelect] != Closed) {
        nameLevelSelectAhead(g, n);
    } else if (noDialogUp(g)) {
        nameSettingsAhead(g, n);
        nameMoveOutcomesAhead(g, n);
    }
    platform::expectSprites(n.ids, n.count);
}
