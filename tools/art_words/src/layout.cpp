// layout.cpp -- the live elements of each dialog and the positions of the word pictures the game places.
#include "layout.h"

#include "core/controls.h"
#include "render/language.h"

namespace art_words {

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// a dialog is added.
const char* dialogName(Dialog d) {
    switch (d) {
        case Dialog::Unsolvable: return "unsolvable";
        case Dialog::QuitConfirm: return "quit";
        case Dialog::LevelComplete: return "complete";
        case Dialog::Settings: return "settings";
        case Dialog::LevelSelect: return "select";
    }
    // Reached only for a value that is none of the enumerators.
    return "?";
}

namespace {

constexpr Rect arrowAt(double x, double y) { return {x, y, 50, 44}; }
// The two question dialogs share this pair: yes covers x 25 to 195 and no 222 to 392, leaving 27
// px between them.
constexpr Rect yesButton{25, 410, 170, 104};
constexpr Rect noButton{222, 410, 170, 104};
// Serves as "continue" in two dialogs and as "start" in the level selection, so moving it moves
// all three.
constexpr Rect wideButton{52, 477, 300, 97};
constexpr Rect wavyLine{149, 390, 116, 84};

// The game's Language 1..6 of one of ours.
int gameLanguage(Lang lang) { return languageIndex(lang) + 1; }

Placement placed(Position p) { return {p.x, p.y}; }

}  // namespace

// These four read the game's own language packs, so a position changed there carries over here
// without a second table to keep in step.
Placement randomLabelAt(Lang lang) { return placed(languagePack(gameLanguage(lang)).randomLabelPos); }
Placement classicLabelAt(Lang lang) { return placed(languagePack(gameLanguage(lang)).classicLabelPos); }
Placement quarvexLabelAt(Lang lang) { return placed(languagePack(gameLanguage(lang)).quarvexLabelPos); }
Placement editorLabelAt(Lang lang) { return placed(languagePack(gameLanguage(lang)).editorLabelPos); }

// The labelX arrays are indexed by the game's language number, which starts at 1, hence
// gameLanguage. The item is used as an index unchecked.
int toolbarLabelX(Lang lang, int item) { return toolbarButtons[item].labelX[gameLanguage(lang)]; }
int paletteLabelX(Lang lang, int item) { return paletteButtons[item].labelX[gameLanguage(lang)]; }

// A button can carry two labels, and either one finds it. The result is 0 when no button has the
// role, so test for that before using it as an item.
int toolbarItemOfRole(int role) {
    for (int item = SettingsItem; item <= QuitItem; ++item)
        if (toolbarButtons[item].label == role || toolbarButtons[item].otherLabel == role) return item;
    return 0;
}

// Palette buttons are matched by their single label, over items 1 to 8; 0 again means that none
// matched.
int paletteItemOfRole(int role) {
    for (int item = 1; item <= 8; ++item)
        if (paletteButtons[item].label == role) return item;
    return 0;
}

// The live elements sit in the same places in every language; only the word pictures the game
// places itself (set names, the random word) have positions of their own per language.
std::vector<LiveSpot> liveSpots(Dialog dialog) {
    // Every dialog has the close button, so it always comes first. Names are not unique: "arrow"
    // occurs six times in the settings, so a lookup by name alone is ambiguous.
    std::vector<LiveSpot> s = {{"close", {380, 15, 50, 51}}};
    switch (dialog) {
        case Dialog::Unsolvable:
            s.push_back({"yes", yesButton});
            s.push_back({"no", noButton});
            break;
        case Dialog::QuitConfirm:
            s.push_back({"yes", yesButton});
            s.push_back({"no", noButton});
            s.push_back({"credit", {70, 577, 299, 60}});
            break;
        case Dialog::LevelComplete:
            s.push_back({"continue", wideButton});
            // Up to six small digits; five- and six-digit scores start up to 22 px further left.
            s.push_back({"score", {133, 350, 183, 71}});
            s.push_back({"wavy", wavyLine});
            break;
        case Dialog::Settings:
            // One pair of arrows for each of the three settings, in rows 129 px apart.
            for (double y : {156.0, 285.0, 414.0}) {
                s.push_back({"arrow", arrowAt(50, y)});
                s.push_back({"arrow", arrowAt(322, y)});
            }
            s.push_back({"speed", {183, 123, 57, 110}});
            s.push_back({"theme", {183, 250, 57, 110}});
            s.push_back({"random", {slots::theme.x, slots::theme.y, slots::theme.w, slots::theme.h}});
            s.push_back({"player", {180, 406, 48, 48}});
            s.push_back({"continue", wideButton});
            break;
        case Dialog::LevelSelect:
            s.push_back({"title X", {249, 39, 48, 48}});
            // The flags start at x 35, 97 and so on to 345, a step of 62 px, which leaves 22 px
            // between neighbours.
            for (int j = 1; j <= 6; ++j) s.push_back({"flag", {62.0 * j - 27, 593, 40, 40}});
            s.push_back({"arrow", arrowAt(65, 403)});
            s.push_back({"arrow", arrowAt(301, 403)});
            s.push_back({"arrow", arrowAt(65, 288)});
            s.push_back({"arrow", arrowAt(301, 288)});
            s.push_back({"start", wideButton});
            s.push_back({"set name", slots::levelSet});
            s.push_back({"level", {157, 370, 110, 110}});
            // Spots may overlap: the tick starts at x 239, inside the level number's area, which
            // runs to 267.
            s.push_back({"tick", {239, 408, 53, 32}});
            s.push_back({"wavy", wavyLine});
            break;
    }
    return s;
}

}  // namespace art_words
