// asset_ids.h -- the name of every sound and sprite id. The game plays and draws by these names,
// and so does the generator that paints the pictures (tools/art_world); docs/sprites.md says which
// of its functions paints each picture, docs/sounds.md what each sound is.
#pragma once

#include "platform/sound_count.h"

// The sounds 1..platform::soundCount, assets/sounds/NN.wav.
enum SoundId : int {
    StepSound = 1,          // a step begins
    DeadlockSound = 2,      // the level can no longer be completed
    WideButtonSound = 3,    // a dialog left through its wide button or Enter
    DialogClosedSound = 4,  // a dialog closed with its close button or Escape
    PlayOnSound = 5,        // the answer that keeps the player in the game
    GiveUpSound = 6,        // the answer that gives up the level or the game
    LevelSolvedSound = 7,
    DialogOpensSound = 8,   // the settings or the level selection opened
    UndoRedoSound = 9,      // also when there was nothing to undo or redo
    RandomLevelSound = 10,
    SwitchClickSound = 11,  // the sound switch's own click, heard both ways
    ArrowSound = 12,        // an arrow of the settings or the level selection
    MemorySound = 13,       // a position saved or restored
    LevelStartSound = 14,
    PopSound = 15,          // a language flag clicked, the quit question
    SmokeSound = 16,        // a move by click
    ShimmerSound = 17,      // loaded, never played
    SwellSound = 18,        // loaded, never played
};
static_assert(SwellSound == platform::soundCount, "every sound has a name");

// Sprite ids. A range is named by its first id or by the base its members are counted from;
// the per-language pictures (panels, buttons, labels, tooltips) are listed in render/language.cpp.
enum SpriteId : int {
    CursorSprite = 101,
    HudWordBarFirst = 102,       // 102..126: five frame colours each of the five non-Czech word bars
    DimOverlaySprite = 127,      // one dark square, stretched over the whole screen
    CzechFrameBase = 127,        // 128..132: the built-in sets' frames, by background variant 1..5
    EditorFrameBase = 132,       // 133..137: the editor's frames, by background variant 1..5
    WallSprite = 139,
    BoxSprite = 140,
    GoalSprite = 141,
    BoxOnGoalSprite = 142,

    // The toolbar's round buttons; each face's highlighted form follows it.
    SettingsButtonSprite = 143,     // and 144 while its dialog is up
    MenuButtonSprite = 145,         // and 146
    UndoButtonSprite = 147,         // and 149 while an undo waits
    RedoButtonSprite = 153,         // and 155 while a redo waits
    RandomButtonSprite = 159,       // and 160
    MemoryEmptySprite = 161,
    MemoryHoldingSprite = 162,
    MemoryBusySprite = 163,         // a save or restore waiting
    SoundOnSprite = 164,
    SoundSwitchingOffSprite = 165,
    SoundOffSprite = 166,
    SoundSwitchingOnSprite = 167,
    QuitButtonSprite = 168,         // and 169 while the question is up

    // The small arrows of the dialogs: copies of the undo and redo arrows, sized 50 x 44.
    LevelArrowLeftSprite = 148,
    SettingsArrowLeftSprite = 150,
    SettingsArrowLeftPressedSprite = 151,
    LevelArrowLeftPressedSprite = 152,
    LevelArrowRightSprite = 154,
    SettingsArrowRightSprite = 156,
    SettingsArrowRightPressedSprite = 157,
    LevelArrowRightPressedSprite = 158,

    CloseButtonSprite = 170,

    // The pictures of each language; render/language.cpp says which is which.
    YesNoButtonFirst = 171,         // 171..194: the yes and no buttons, raised and pressed
    WideButtonFirst = 195,          // 195..216: the continue and start buttons, raised and pressed
    RandomLabelFirst = 220,         // 220..225: the colour theme's "random"
    TooltipFirst = 227,             // 227..286: the toolbar's tooltips, ten per language
    SetNameFirst = 287,             // 287..297: the level sets' names
    FileButtonFirst = 323,          // 323..334: the editor's save and load buttons
    PaletteLabelFirst = 337,        // 337..384: the editor palette's labels, eight per language

    DifficultyTroughSprite = 217,
    DifficultyFillSprite = 218,     // stretched to the bar's width
    ShieldSprite = 219,
    HoverFrameSprite = 226,         // the editor's frame around the cell under the pointer
    NoNumberSprite = 298,           // the wavy line where the editor has no score or number
    SolvedTickSprite = 299,
    CreditBannerSprite = 300,
    UnsolvedMarkSprite = 301,       // a 30 x 30 copy of the title letter
    TitleLetterSprite = 302,        // the last letter of the level selection's title, with eyes
    GaugeTopSprite = 303,
    GaugeBottomSprite = 304,
    GaugeFillSprite = 305,          // stretched to the time bonus left
    GaugeBackSprite = 306,
    PaletteButtonFirst = 307,       // 307..322: the editor's eight tools, each face then lit
    GridRowSprite = 335,            // a white pixel stretched into a grid row
    GridColumnSprite = 336,
    SeparatorSprite = 391,
    SeparatorTickSprite = 392,

    BoyFirst = 1001,                // 1001..1016: four views (right, left, up, down) of four pictures
    BoyPreviewSprite = 1013,
    TravellingBoxSprite = 1020,
    TravellingBoxOnGoalSprite = 1021,
    DialogPanelBase = 2000,         // 2001..2055: panels, counted by language and dialog
    LargeDigitBase = 3000,          // 3000..3009: the digits 0..9
    SmallDigitBase = 4000,          // 4000..4009: the same digits, narrower
    GirlFirst = 5001,               // 5001..5016, as the boy
    GirlPreviewSprite = 5013,
    SmokeBase = 6000,               // 6001..6036: the pictures of the smoke
    FlagBase = 7000,                // 7001..7006: the flag of each Language
};
