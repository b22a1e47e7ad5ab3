// language.h -- the pictures and label positions of each interface language.
#pragma once

#include "core/game_state.h"

struct Position {
    int x;
    int y;
};

// One record per Language: which picture shows each labelled role, and the few label
// positions of the dialogs that differ between languages. Relative positions are added to panelX.
struct LanguagePack {
    int panelBase;  // dialog panel of DialogId d is panelBase + d
    int yesButton, yesButtonPressed, noButton, noButtonPressed;
    int startButton, startButtonPressed;
    int continueButton, continueButtonPressed;
    int randomLabel;
    Position randomLabelPos;  // relative
    int classicLabel;
    Position classicLabelPos;  // relative
    int quarvexLabel;
    Position quarvexLabelPos;  // relative
    int editorLabel;
    Position editorLabelPos;  // relative
    int toolbarLabelBase;     // ten tooltip pictures, roles 0..9 (core/controls.h places them)
    int paletteLabelBase;     // eight palette tooltip pictures, roles 0..7
    int hudBarBase;           // first of the five HUD word bars; 0 for Czech (none)
    int saveLabel, loadLabel; // the editor's save and load buttons
};

// The active language: the lowest index whose languageFlags element is 1 (Czech if none).
int activeLanguage(const GameState& g);
const LanguagePack& languagePack(int language);
inline const LanguagePack& activePack(const GameState& g) { return languagePack(activeLanguage(g)); }
