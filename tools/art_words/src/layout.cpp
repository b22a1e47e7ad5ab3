// layout.cpp -- the live elements of each dialog and the positions of the word pictures the game places.
#include "layout.h"

namespace art_words {

// Answers position queries from fixed tables, chosen by dialog, language or toolbar item.
// Per-language lookups turn the language into a row through languageIndex, and item numbers start
// at 1, so they are lowered by one before indexing. liveSpots builds a new list on each call, in
// game positions: x from the panel's left edge, y as a window row. A caller drawing on the panel
// itself has to pass them through onPanel first.
const char* dialogName(Dialog d) {
    switch (d) {
        case Dialog::Unsolvable: return "unsolvable";
        case Dialog::QuitConfirm: return "quit";
        case Dialog::LevelComplete: return "complete";
        case Dialog::Settings: return "settings";
        case Dialog::LevelSelect: return "select";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new dialog is not handled.
    return "?";
}

namespace {

constexpr Rect arrowAt(double x, double y) { return {x, y, 50, 44}; }
constexpr Rect yesButton{25, 410, 170, 104};
constexpr Rect noButton{222, 410, 170, 104};
constexpr Rect wideButton{52, 477, 300, 97};
constexpr Rect wavyLine{149, 390, 116, 84};

// One entry per language in languageIndex order, here and in the tables below; a new language
// needs an entry in each of them.
const Placement randomAt[6] = {{84, 263}, {101, 263}, {72, 262}, {74, 259}, {83, 274}, {73, 259}};
const Placement classicAt[6] = {{96, 264}, {112, 267}, {108, 264}, {80, 264}, {75, 281}, {94, 265}};
const Placement quarvexAt[6] = {{97, 267}, {97, 267}, {97, 267}, {97, 267}, {95, 280}, {97, 267}};
const Placement editorAt[6] = {{115, 267}, {115, 267}, {115, 267}, {105, 264}, {107, 278}, {115, 267}};

const int toolbarX[6][8] = {
    {75, 195, 253, 377, 521, 600, 701, 860}, {75, 195, 298, 377, 521, 600, 731, 900},
    {70, 195, 253, 377, 521, 600, 731, 900}, {70, 195, 253, 377, 521, 600, 731, 900},
    {70, 195, 253, 377, 521, 600, 731, 900}, {70, 195, 253, 377, 521, 600, 731, 900},
};
const int paletteXCzech[8] = {79, 100, 220, 280, 365, 420, 580, 640};
const int paletteXOthers[8] = {50, 100, 220, 310, 365, 420, 569, 640};

// The index must lie in 0 to 5, as the tables are read without a range check.
std::size_t at(Lang lang) { return static_cast<std::size_t>(languageIndex(lang)); }

}  // namespace

Placement randomLabelAt(Lang lang) { return randomAt[at(lang)]; }
Placement classicLabelAt(Lang lang) { return classicAt[at(lang)]; }
Placement quarvexLabelAt(Lang lang) { return quarvexAt[at(lang)]; }
Placement editorLabelAt(Lang lang) { return editorAt[at(lang)]; }

// Items run from 1 to 8: item 3 of the first language reads column 2, which is 253.
int toolbarLabelX(Lang lang, int item) { return toolbarX[at(lang)][item - 1]; }
int paletteLabelX(Lang lang, int item) {
    // Czech differs from the other languages at items 1, 4 and 7 only.
    return lang == Lang::Czech ? paletteXCzech[item - 1] : paletteXOthers[item - 1];
}

// The live elements sit in the same places in every language; only the word pictures the game
// places itself (set names, the random word) have positions of their own per language.
std::vector<LiveSpot> liveSpots(Dialog dialog) {
    // The close button is common to all dialogs. Names such as "arrow" and "flag" repeat within a
    // list, so they cannot serve as unique keys.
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
            // Three rows 129 px apart, each with a left and a right arrow.
            for (double y : {156.0, 285.0, 414.0}) {
                s.push_back({"arrow", arrowAt(50, y)});
                s.push_back({"arrow", arrowAt(322, y)});
            }
            s.push_back({"speed", {183, 123, 57, 110}});
            s.push_back({"theme", {183, 250, 57, 110}});
            // The random word may use the whole theme slot, so this spot follows any change to
            // that slot.
            s.push_back({"random", {slots::theme.x, slots::theme.y, slots::theme.w, slots::theme.h}});
            s.push_back({"player", {180, 406, 48, 48}});
            s.push_back({"continue", wideButton});
            break;
        case Dialog::LevelSelect:
            s.push_back({"title X", {249, 39, 48, 48}});
            // Flags start at x = 35 and step by 62 to 345, so the last ends at 385, inside the
            // flags slot that ends at 393.
            for (int j = 1; j <= 6; ++j) s.push_back({"flag", {62.0 * j - 27, 593, 40, 40}});
            s.push_back({"arrow", arrowAt(65, 403)});
            s.push_back({"arrow", arrowAt(301, 403)});
            s.push_back({"arrow", arrowAt(65, 288)});
            s.push_back({"arrow", arrowAt(301, 288)});
            s.push_back({"start", wideButton});
            s.push_back({"set name", slots::levelSet});
            s.push_back({"level", {157, 370, 110, 110}});
            s.push_back({"tick", {239, 408, 53, 32}});
            s.push_back({"wavy", wavyLine});
            break;
    }
    return s;
}

}  // namespace art_words
