// controls.h -- the toolbar along the top and the editor's palette along the bottom: one row per
// button, with its pictures, where it is drawn, where a click finds it and where its label shows.
#pragma once

#include "core/asset_ids.h"
#include "core/pointer.h"

// The eight round buttons of the toolbar along the top edge, from the left.
enum ToolbarItem : int {
    SettingsItem = 1,
    MenuItem = 2,
    UndoItem = 3,
    RedoItem = 4,
    RandomLevelItem = 5,
    MemoryItem = 6,
    SoundItem = 7,
    QuitItem = 8,
};

// A toolbar button. Its faces are indexed by what it shows (render/scene.cpp): pressed or not,
// and for the memory and the sound button the state of their request. The label band is the
// game's own and sits a pixel or two off the click rectangle. The memory and sound buttons name
// what a click would do, so they have a second label: load while a position is held or waiting,
// sound on while it is off.
struct ToolbarButton {
    int x;             // the picture's left, at y toolbarY
    int faces[4];
    HitRect click;     // where a click works it
    HitRect tooltip;   // where the resting pointer shows its label
    int label;         // its place in the language's block of ten toolbar labels
    int otherLabel;
    int labelX[7];     // the label's left by Language 1..6, at y toolbarLabelY
};

constexpr int toolbarY = 20;
constexpr int toolbarLabelY = 70;

constexpr ToolbarButton toolbarButtons[9] = {
    {},
    // x, faces; click rectangle, label band; labels; label x in Czech, English, Spanish, French, Russian, Portuguese
    {54, {SettingsButtonSprite, SettingsButtonSprite + 1},  // settings
     {49, 116, 21, 79}, {51, 115, 23, 78}, 0, 0, {0, 75, 75, 70, 70, 70, 70}},
    {184, {MenuButtonSprite, MenuButtonSprite + 1},  // menu: the level selection
     {180, 246, 21, 79}, {179, 245, 23, 78}, 1, 1, {0, 195, 195, 195, 195, 195, 195}},
    {314, {UndoButtonSprite, UndoButtonSprite + 2},  // undo
     {310, 375, 21, 79}, {309, 376, 23, 78}, 2, 2, {0, 253, 298, 253, 253, 253, 253}},
    {394, {RedoButtonSprite, RedoButtonSprite + 2},  // redo
     {389, 456, 21, 79}, {389, 456, 23, 78}, 3, 3, {0, 377, 377, 377, 377, 377, 377}},
    {524, {RandomButtonSprite, RandomButtonSprite + 1},  // random level
     {520, 585, 21, 79}, {519, 586, 23, 78}, 4, 4, {0, 521, 521, 521, 521, 521, 521}},
    // position memory: faces by MemoryState (empty, saving, holding, restoring); labels save, load
    {654, {MemoryEmptySprite, MemoryBusySprite, MemoryHoldingSprite, MemoryBusySprite},
     {650, 715, 21, 79}, {650, 715, 23, 78}, 5, 6, {0, 600, 600, 600, 600, 600, 600}},
    // sound: faces on, switching off, switching on, off; labels sound off, sound on
    {784, {SoundOnSprite, SoundSwitchingOffSprite, SoundSwitchingOnSprite, SoundOffSprite},
     {779, 845, 21, 79}, {779, 845, 23, 78}, 7, 8, {0, 701, 731, 731, 731, 731, 731}},
    {914, {QuitButtonSprite, QuitButtonSprite + 1},  // quit
     {909, 975, 21, 79}, {909, 976, 23, 78}, 9, 9, {0, 860, 900, 900, 900, 900, 900}},
};

// A button of the editor's palette, one per paint tool and the clear button (editorTool 1..8).
// It is drawn buttonRowShift left of its base; its label shows over the same rectangle a click
// finds. The labels of a language come in another order than the buttons.
struct PaletteButton {
    int sprite;      // the face; the lit face, shown while the tool is chosen, is the next id
    int baseX;       // at y paletteY
    HitRect click;   // and where the resting pointer shows its label
    int label;       // its place in the language's block of eight palette labels
    int labelX[7];   // the label's left by Language 1..6, at y paletteLabelY
};

constexpr int paletteY = 610;
constexpr int paletteLabelY = 569;

constexpr PaletteButton paletteButtons[9] = {
    {},
    // face, base x; click rectangle; label; label x in Czech, English, Spanish, French, Russian, Portuguese
    {PaletteButtonFirst, 75, {64, 121, 609, 661}, 2, {0, 79, 50, 50, 50, 50, 50}},             // character
    {PaletteButtonFirst + 2, 155, {142, 200, 609, 661}, 3, {0, 100, 100, 100, 100, 100, 100}},  // character on a goal
    {PaletteButtonFirst + 4, 235, {222, 279, 609, 661}, 0, {0, 220, 220, 220, 220, 220, 220}},  // wall
    {PaletteButtonFirst + 6, 315, {302, 361, 609, 661}, 1, {0, 280, 310, 310, 310, 310, 310}},  // box
    {PaletteButtonFirst + 8, 395, {383, 439, 609, 661}, 7, {0, 365, 365, 365, 365, 365, 365}},  // goal
    {PaletteButtonFirst + 10, 475, {462, 521, 609, 661}, 6, {0, 420, 420, 420, 420, 420, 420}}, // box on goal
    {PaletteButtonFirst + 12, 575, {562, 620, 609, 661}, 4, {0, 580, 569, 569, 569, 569, 569}}, // eraser
    {PaletteButtonFirst + 14, 655, {642, 701, 609, 661}, 5, {0, 640, 640, 640, 640, 640, 640}}, // clear
};

// The editor's save and load buttons to the right of the palette (editorTool 9 and 10): their
// pictures are the language's, drawn buttonRowShift left of their base; they have no label.
struct FileButton {
    int baseX, y;
    HitRect click;
};

constexpr FileButton saveFileButton{755, 596, {744, 847, 609, 661}};
constexpr FileButton loadFileButton{872, 596, {861, 965, 609, 661}};
