// assets.cpp -- loads the sounds and pictures in their fixed order, making every derived sprite
// (copies and display sizes) as soon as its source exists.
#include "render/assets.h"

#include <iterator>
#include <span>

#include "core/asset_ids.h"
#include "core/embedded.h"
#include "platform/platform.h"
#include "platform/sound_count.h"

namespace {

// Volume of each sound, set once after all of them are loaded.
constexpr int soundVolumes[platform::soundCount + 1] = {0, 7, 6, 15, 15, 15, 15, 7, 10, 7, 15, 15, 10, 10, 16, 20, 15, 9, 10};

enum class Op { Load, Copy, Size };

// One step of the picture loading: Load ids first..last; Copy first to last; Size first to w x h.
struct Step {
    Op op;
    int first;
    int last;
    int width = 0;
    int height = 0;
};

constexpr Step load(int first, int last) { return {Op::Load, first, last}; }
constexpr Step load(int id) { return {Op::Load, id, id}; }
constexpr Step copy(int source, int target) { return {Op::Copy, source, target}; }
constexpr Step size(int id, int width, int height) { return {Op::Size, id, id, width, height}; }

// The catalogue order. The small arrows of the dialogs are copies of the toolbar's undo and redo
// arrows; copies always start at their source's pixel size, hence a size right after each.
constexpr Step pictureSteps[] = {
    // 1. cursor and the dimming overlay
    load(CursorSprite), load(DimOverlaySprite), size(DimOverlaySprite, screenWidth, screenHeight),
    // 2. frames, HUD word bars, badge and the time-bonus gauge
    load(CzechFrameBase + 1, EditorFrameBase + 5), load(HudWordBarFirst, HudWordBarFirst + 24), load(ShieldSprite),
    load(GaugeTopSprite, GaugeFillSprite),
    size(GaugeFillSprite, 10, 485), copy(GaugeFillSprite, GaugeBackSprite), size(GaugeBackSprite, 10, 485),
    // 3. wide buttons, wall tile, credit banner, the title letter and the unsolved mark
    load(WideButtonFirst, WideButtonFirst + 21), load(WallSprite), load(CreditBannerSprite), load(TitleLetterSprite),
    copy(TitleLetterSprite, UnsolvedMarkSprite), size(UnsolvedMarkSprite, 30, 30),
    // 4. flags, level-set names, the wavy line, tiles and the travelling boxes
    load(FlagBase + 1, FlagBase + 6), load(SetNameFirst), load(SetNameFirst + 6, SetNameFirst + 10),
    load(SetNameFirst + 1, SetNameFirst + 5), load(NoNumberSprite), load(BoxSprite),
    copy(BoxSprite, TravellingBoxSprite), load(GoalSprite), load(BoxOnGoalSprite),
    copy(BoxOnGoalSprite, TravellingBoxOnGoalSprite),
    // 5. random labels, the hover frame, separators and their ticks, editor grid lines
    load(RandomLabelFirst, HoverFrameSprite), size(HoverFrameSprite, 30, 32), load(SeparatorSprite),
    copy(SeparatorSprite, SeparatorTickSprite), size(SeparatorTickSprite, 9, 1),
    load(GridRowSprite), size(GridRowSprite, 951, 1), copy(GridRowSprite, GridColumnSprite), size(GridColumnSprite, 1, 500),
    // 6. solved tick, tooltips, palette labels, characters, digits and the small digits
    load(SolvedTickSprite), load(TooltipFirst, TooltipFirst + 10), copy(TooltipFirst + 1, TooltipFirst + 11),
    load(TooltipFirst + 12, TooltipFirst + 59), load(PaletteLabelFirst, PaletteLabelFirst + 47), load(BoyFirst, BoyFirst + 15),
    load(GirlFirst, GirlFirst + 15), load(LargeDigitBase, LargeDigitBase + 9),
    copy(LargeDigitBase + 0, SmallDigitBase + 0), copy(LargeDigitBase + 1, SmallDigitBase + 1),
    copy(LargeDigitBase + 2, SmallDigitBase + 2), copy(LargeDigitBase + 3, SmallDigitBase + 3),
    copy(LargeDigitBase + 4, SmallDigitBase + 4), copy(LargeDigitBase + 5, SmallDigitBase + 5),
    copy(LargeDigitBase + 6, SmallDigitBase + 6), copy(LargeDigitBase + 7, SmallDigitBase + 7),
    copy(LargeDigitBase + 8, SmallDigitBase + 8), copy(LargeDigitBase + 9, SmallDigitBase + 9),
    size(SmallDigitBase + 0, 36, 70), size(SmallDigitBase + 1, 24, 70), size(SmallDigitBase + 2, 31, 70),
    size(SmallDigitBase + 3, 31, 70), size(SmallDigitBase + 4, 34, 70), size(SmallDigitBase + 5, 31, 70),
    size(SmallDigitBase + 6, 33, 70), size(SmallDigitBase + 7, 30, 70), size(SmallDigitBase + 8, 36, 70),
    size(SmallDigitBase + 9, 33, 70),
    // 7. dialog panels, smoke, the first toolbar buttons and the dialogs' small arrows
    load(DialogPanelBase + 1, DialogPanelBase + 5), load(DialogPanelBase + 11, DialogPanelBase + 15),
    load(DialogPanelBase + 21, DialogPanelBase + 25), load(DialogPanelBase + 31, DialogPanelBase + 35),
    load(DialogPanelBase + 41, DialogPanelBase + 45), load(DialogPanelBase + 51, DialogPanelBase + 55),
    load(SmokeBase + 1, SmokeBase + 36), load(SettingsButtonSprite, UndoButtonSprite),
    copy(UndoButtonSprite, LevelArrowLeftSprite), size(LevelArrowLeftSprite, 50, 44),
    copy(UndoButtonSprite, SettingsArrowLeftSprite), size(SettingsArrowLeftSprite, 50, 44),
    load(UndoButtonSprite + 2), copy(UndoButtonSprite + 2, SettingsArrowLeftPressedSprite),
    size(SettingsArrowLeftPressedSprite, 50, 44), copy(UndoButtonSprite + 2, LevelArrowLeftPressedSprite),
    size(LevelArrowLeftPressedSprite, 50, 44),
    load(RedoButtonSprite), copy(RedoButtonSprite, LevelArrowRightSprite), size(LevelArrowRightSprite, 50, 44),
    copy(RedoButtonSprite, SettingsArrowRightSprite), size(SettingsArrowRightSprite, 50, 44),
    load(SettingsArrowRightPressedSprite), size(SettingsArrowRightPressedSprite, 50, 44), load(RedoButtonSprite + 2),
    copy(RedoButtonSprite + 2, LevelArrowRightPressedSprite), size(LevelArrowRightPressedSprite, 50, 44),
    load(RandomButtonSprite), size(RandomButtonSprite, 70, 62),
    // 8. the rest of the toolbar, yes and no buttons, the difficulty bar
    load(RandomButtonSprite + 1, YesNoButtonFirst + 17), load(YesNoButtonFirst + 20), load(YesNoButtonFirst + 21),
    load(YesNoButtonFirst + 18), load(YesNoButtonFirst + 19), load(YesNoButtonFirst + 22), load(YesNoButtonFirst + 23),
    load(DifficultyTroughSprite), load(DifficultyFillSprite), size(DifficultyFillSprite, 0, 24),
    // 9. editor palette and the save and load buttons
    load(PaletteButtonFirst, FileButtonFirst + 2), load(FileButtonFirst + 7), load(FileButtonFirst + 3),
    load(FileButtonFirst + 8), load(FileButtonFirst + 4), load(FileButtonFirst + 9), load(FileButtonFirst + 5),
    load(FileButtonFirst + 10), load(FileButtonFirst + 6), load(FileButtonFirst + 11),
};

void loadPicture(int id) {
    const std::span<const uint8_t> png = embeddedSprite(id);
    platform::loadSpriteFromMemory(id, png.data(), png.size());
}

}  // namespace

void loadAssets() {
    for (int id = 1; id <= platform::soundCount; ++id) {
        const std::span<const uint8_t> wav = embeddedSound(id);
        platform::loadSoundFromMemory(id, wav.data(), wav.size());
    }
    for (int id = 1; id <= platform::soundCount; ++id) platform::setSoundVolume(id, soundVolumes[id]);

    // Decode every picture ahead, on all cores; the sprites are then made in catalogue order.
    platform::SpriteSource sources[400];
    size_t count = 0;
    for (const Step& step : pictureSteps)
        if (step.op == Op::Load)
            for (int id = step.first; id <= step.last && count < std::size(sources); ++id) {
                const std::span<const uint8_t> png = embeddedSprite(id);
                sources[count++] = {png.data(), png.size()};
            }
    platform::prepareSprites(sources, count);

    for (const Step& step : pictureSteps) {
        switch (step.op) {
            case Op::Load:
                for (int id = step.first; id <= step.last; ++id) loadPicture(id);
                break;
            case Op::Copy: platform::duplicateSprite(step.first, step.last); break;
            case Op::Size: platform::setSpriteDisplaySize(step.first, step.width, step.height); break;
        }
    }
}

void setProgramIcon() {
    const std::span<const uint8_t> icon = embeddedIcon();
    if (!icon.empty()) platform::setWindowIcon(icon.data(), icon.size());
}
