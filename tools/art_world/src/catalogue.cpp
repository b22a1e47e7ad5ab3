// catalogue.cpp -- maps every world sprite id to its size, its PNG form and the painter that draws it.
#include "catalogue.h"

#include <cstdio>
#include <cstdlib>

#include "core/asset_ids.h"
#include "hud_layout.h"
#include "sprites.h"

namespace art_world {

namespace {

// Describes the world sprites from two sides: worldSprites() lists ids with their size and
// interlace flag, and paintSprite() turns one id into a picture by testing it against single ids
// and id ranges. Only the toolbar buttons come from a table that both functions read. Any other id
// added to the list also needs a branch in paintSprite(), or painting it ends the program. The
// widths here are indexed by the digit itself, so 1 is 39 pixels wide and 4 is 54.
constexpr int digitWidths[10] = {57, 39, 50, 50, 54, 49, 52, 48, 57, 52};

// One row per toolbar button state. Listing and painting both walk the table, so a new row is
// enough to give a button its size, its flag and its drawing.
struct RoundButton {
    int id;
    ToolIcon icon;
    bool highlighted;
};
// The highlighted form is not always the next id: settings, menu, random and quit use + 1, but
// undo and redo use + 2. Keep the ids unique, because painting stops at the first row that
// matches.
constexpr RoundButton roundButtons[] = {
    {SettingsButtonSprite, ToolIcon::Gear, false},
    {SettingsButtonSprite + 1, ToolIcon::Gear, true},
    {MenuButtonSprite, ToolIcon::Menu, false},
    {MenuButtonSprite + 1, ToolIcon::Menu, true},
    {UndoButtonSprite, ToolIcon::ArrowLeft, false},
    {UndoButtonSprite + 2, ToolIcon::ArrowLeft, true},
    {RedoButtonSprite, ToolIcon::ArrowRight, false},
    {RedoButtonSprite + 2, ToolIcon::ArrowRight, true},
    {SettingsArrowRightPressedSprite, ToolIcon::ArrowRight, true},
    {RandomButtonSprite, ToolIcon::Question, false},
    {RandomButtonSprite + 1, ToolIcon::Question, true},
    {MemoryEmptySprite, ToolIcon::Padlock, false},
    {MemoryHoldingSprite, ToolIcon::PadlockHeld, false},
    {MemoryBusySprite, ToolIcon::Padlock, true},
    {SoundOnSprite, ToolIcon::Speaker, false},
    {SoundSwitchingOffSprite, ToolIcon::Speaker, true},
    {SoundOffSprite, ToolIcon::SpeakerOff, false},
    {SoundSwitchingOnSprite, ToolIcon::SpeakerOff, true},
    {QuitButtonSprite, ToolIcon::Cross, false},
    {QuitButtonSprite + 1, ToolIcon::Cross, true},
};

}  // namespace

std::vector<SpriteEntry> worldSprites() {
    std::vector<SpriteEntry> s;
    s.push_back({CursorSprite, 29, 29, false});
    for (int id = HudWordBarFirst; id < HudWordBarFirst + 25; ++id) s.push_back({id, barWidth, barHeight, false});
    s.push_back({DimOverlaySprite, 53, 49, false});
    // One loop covers both frame sets, which relies on EditorFrameBase being CzechFrameBase + 5.
    // With a gap between them, ids would be listed that neither frame test in paintSprite()
    // accepts.
    for (int id = CzechFrameBase + 1; id <= EditorFrameBase + 5; ++id) s.push_back({id, frameWidth, frameHeight, false});
    s.push_back({WallSprite, 50, 50, false});
    s.push_back({BoxSprite, 50, 50, false});
    s.push_back({GoalSprite, 20, 20, false});
    s.push_back({BoxOnGoalSprite, 50, 50, false});
    for (const RoundButton& b : roundButtons) s.push_back({b.id, 70, 62, true});
    s.push_back({CloseButtonSprite, 50, 51, false});
    s.push_back({DifficultyTroughSprite, 198, 30, false});
    s.push_back({DifficultyFillSprite, 1031, 114, false});
    s.push_back({ShieldSprite, 46, 49, false});
    s.push_back({HoverFrameSprite, 60, 64, false});
    s.push_back({NoNumberSprite, 116, 84, false});
    s.push_back({SolvedTickSprite, 32, 32, false});
    s.push_back({TitleLetterSprite, 48, 48, false});
    s.push_back({GaugeTopSprite, 10, 6, false});
    s.push_back({GaugeBottomSprite, 10, 6, false});
    s.push_back({GaugeFillSprite, 10, 2, false});
    for (int id = PaletteButtonFirst; id < PaletteButtonFirst + 16; ++id) s.push_back({id, 60, 53, true});
    s.push_back({GridRowSprite, 2, 2, false});
    s.push_back({SeparatorSprite, 1, 40, false});
    for (int id = BoyFirst; id < BoyFirst + 16; ++id) s.push_back({id, 48, 48, true});
    for (int d = 0; d <= 9; ++d) s.push_back({LargeDigitBase + d, digitWidths[d], 110, true});
    for (int id = GirlFirst; id < GirlFirst + 16; ++id) s.push_back({id, 48, 48, true});
    // Smoke and flags are numbered from 1, so the base id itself is not listed and the upper bound
    // is inclusive, unlike the ranges that start at a First id.
    for (int id = SmokeBase + 1; id <= SmokeBase + 36; ++id) s.push_back({id, 90, 219, true});
    for (int id = FlagBase + 1; id <= FlagBase + 6; ++id) s.push_back({id, 40, 40, true});
    return s;
}

// The first matching test wins, so the id ranges must not overlap. The bounds repeat those in
// worldSprites() and have to change together with them.
Picture paintSprite(int id) {
    if (id == CursorSprite) return paintCursor();
    // The 25 bars form five groups of five: the quotient picks the group, counted from 2, and the
    // remainder the place in it, counted from 1. Offset 7 gives paintHudBar(3, 3).
    if (id >= HudWordBarFirst && id < HudWordBarFirst + 25)
        return paintHudBar(2 + (id - HudWordBarFirst) / 5, 1 + (id - HudWordBarFirst) % 5);
    if (id == DimOverlaySprite) return paintDimSquare();
    if (id > CzechFrameBase && id <= CzechFrameBase + 5) return paintFrame(id - CzechFrameBase, FrameKind::CzechHud);
    if (id > EditorFrameBase && id <= EditorFrameBase + 5) return paintFrame(id - EditorFrameBase, FrameKind::Editor);
    if (id == WallSprite) return paintWall();
    if (id == BoxSprite) return paintBox();
    if (id == GoalSprite) return paintGoal();
    if (id == BoxOnGoalSprite) return paintBoxOnGoal();
    for (const RoundButton& b : roundButtons)
        if (b.id == id) return paintRoundButton(b.icon, b.highlighted);
    if (id == CloseButtonSprite) return paintCloseButton();
    if (id == DifficultyTroughSprite) return paintTrough();
    if (id == DifficultyFillSprite) return paintDifficultyFill();
    if (id == ShieldSprite) return paintShield();
    if (id == HoverFrameSprite) return paintHoverFrame();
    if (id == NoNumberSprite) return paintWavyLine();
    if (id == SolvedTickSprite) return paintSolvedTick();
    if (id == TitleLetterSprite) return paintTitleX();
    if (id == GaugeTopSprite || id == GaugeBottomSprite) return paintGaugeCap(id == GaugeTopSprite);
    if (id == GaugeFillSprite) return paintGaugeStrip();
    // Palette ids come in pairs, one pair per icon, with the odd offset passing true. Offset 5
    // gives icon 2 and true, so the order of PaletteIcon must follow the order of the ids.
    if (id >= PaletteButtonFirst && id < PaletteButtonFirst + 16)
        return paintPaletteButton(static_cast<PaletteIcon>((id - PaletteButtonFirst) / 2), (id - PaletteButtonFirst) % 2 == 1);
    if (id == GridRowSprite) return paintWhite();
    if (id == SeparatorSprite) return paintSeparator();
    // Four frames per facing: offset 6 is facing 2, frame 2. Facings count from 1 and frames from
    // 0.
    if (id >= BoyFirst && id < BoyFirst + 16) return paintCharacter(1, 1 + (id - BoyFirst) / 4, (id - BoyFirst) % 4);
    if (id >= LargeDigitBase && id <= LargeDigitBase + 9) return paintDigit(id - LargeDigitBase);
    if (id >= GirlFirst && id < GirlFirst + 16) return paintCharacter(2, 1 + (id - GirlFirst) / 4, (id - GirlFirst) % 4);
    if (id > SmokeBase && id <= SmokeBase + 36) return paintSmoke(id - SmokeBase);
    if (id > FlagBase && id <= FlagBase + 6) return paintFlag(id - FlagBase);
    // An id without a painter stops the run with a message instead of yielding a blank picture.
    std::fprintf(stderr, "quarvex-art-world: no painter for sprite %d\n", id);
    std::abort();
}

}  // namespace art_world
