// language.cpp -- the six language packs: which picture shows each labelled role, and where.
#include "render/language.h"

#include "core/asset_ids.h"

namespace {

// The word pictures, counted in the ranges of core/asset_ids.h. The yes and no buttons go by
// language, four each, but Russian and Portuguese have their two yes buttons first, then their no
// buttons. The wide buttons are six start buttons, then five continue buttons. The set names are
// Czech's classic set, the product name in Latin and in Cyrillic letters, the editor's three names
// and the other languages' classic sets. The editor's file buttons are Czech's pair, then the
// others' save buttons and their load buttons.
constexpr int continueButtons = WideButtonFirst + 12;
constexpr int quarvexLatin = SetNameFirst + 1;  // every language but Russian
constexpr int quarvexCyrillic = SetNameFirst + 2;
constexpr int editorNames = SetNameFirst + 3;   // the first, "EDITOR", serves four languages
constexpr int classicNames = SetNameFirst + 6;  // English .. Portuguese
constexpr int saveButtons = FileButtonFirst + 2;  // English .. Portuguese
constexpr int loadButtons = FileButtonFirst + 7;

// Czech, English, Spanish, French, Russian, Portuguese (Language 1..6); element 0 is unused.
// Portuguese has no continue picture of its own and shows the English one.
const LanguagePack packs[7] = {
    {},
    // Czech
    {DialogPanelBase,
     YesNoButtonFirst, YesNoButtonFirst + 1, YesNoButtonFirst + 2, YesNoButtonFirst + 3,
     WideButtonFirst, WideButtonFirst + 1, continueButtons, continueButtons + 1,
     RandomLabelFirst, {84, 263}, SetNameFirst, {96, 264}, quarvexLatin, {97, 267}, editorNames, {115, 267},
     TooltipFirst, PaletteLabelFirst, 0, FileButtonFirst, FileButtonFirst + 1},
    // English
    {DialogPanelBase + 10,
     YesNoButtonFirst + 4, YesNoButtonFirst + 5, YesNoButtonFirst + 6, YesNoButtonFirst + 7,
     WideButtonFirst + 2, WideButtonFirst + 3, continueButtons + 2, continueButtons + 3,
     RandomLabelFirst + 1, {101, 263}, classicNames, {112, 267}, quarvexLatin, {97, 267}, editorNames, {115, 267},
     TooltipFirst + 10, PaletteLabelFirst + 8, HudWordBarFirst, saveButtons, loadButtons},
    // Spanish
    {DialogPanelBase + 20,
     YesNoButtonFirst + 8, YesNoButtonFirst + 9, YesNoButtonFirst + 10, YesNoButtonFirst + 11,
     WideButtonFirst + 4, WideButtonFirst + 5, continueButtons + 4, continueButtons + 5,
     RandomLabelFirst + 2, {72, 262}, classicNames + 1, {108, 264}, quarvexLatin, {97, 267}, editorNames, {115, 267},
     TooltipFirst + 20, PaletteLabelFirst + 16, HudWordBarFirst + 5, saveButtons + 1, loadButtons + 1},
    // French
    {DialogPanelBase + 30,
     YesNoButtonFirst + 12, YesNoButtonFirst + 13, YesNoButtonFirst + 14, YesNoButtonFirst + 15,
     WideButtonFirst + 6, WideButtonFirst + 7, continueButtons + 6, continueButtons + 7,
     RandomLabelFirst + 3, {74, 259}, classicNames + 2, {80, 264}, quarvexLatin, {97, 267}, editorNames + 1, {105, 264},
     TooltipFirst + 30, PaletteLabelFirst + 24, HudWordBarFirst + 10, saveButtons + 2, loadButtons + 2},
    // Russian
    {DialogPanelBase + 40,
     YesNoButtonFirst + 16, YesNoButtonFirst + 17, YesNoButtonFirst + 20, YesNoButtonFirst + 21,
     WideButtonFirst + 8, WideButtonFirst + 9, continueButtons + 8, continueButtons + 9,
     RandomLabelFirst + 4, {83, 274}, classicNames + 3, {75, 281}, quarvexCyrillic, {95, 280}, editorNames + 2, {107, 278},
     TooltipFirst + 40, PaletteLabelFirst + 32, HudWordBarFirst + 15, saveButtons + 3, loadButtons + 3},
    // Portuguese
    {DialogPanelBase + 50,
     YesNoButtonFirst + 18, YesNoButtonFirst + 19, YesNoButtonFirst + 22, YesNoButtonFirst + 23,
     WideButtonFirst + 10, WideButtonFirst + 11, continueButtons + 2, continueButtons + 3,
     RandomLabelFirst + 5, {73, 259}, classicNames + 4, {94, 265}, quarvexLatin, {97, 267}, editorNames, {115, 267},
     TooltipFirst + 50, PaletteLabelFirst + 40, HudWordBarFirst + 20, saveButtons + 4, loadButtons + 4},
};

}  // namespace

int activeLanguage(const GameState& g) {
    for (int l = Czech; l <= Portuguese; ++l)
        if (g.languageFlags[l] == 1) return l;
    return Czech;
}

const LanguagePack& languagePack(int language) {
    return packs[language >= Czech && language <= Portuguese ? language : Czech];
}
