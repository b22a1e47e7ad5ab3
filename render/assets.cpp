// assets.cpp -- loads the sounds and pictures in their fixed order, making every derived sprite
// (copies and display sizes) as soon as its source exists.
#include "render/assets.h"

#include <iterator>
#include <span>

#include "core/asset_ids.h"
#include "core/embedded.h"
#include "platform/platform.h"

namespace {

// Volume of sounds 1..18, set once after all of them are loaded.
constexpr int soundVolumes[soundCount + 1] = {0, 7, 6, 15, 15, 15, 15, 7, 10, 7, 15, 15, 10, 10, 16, 20, 15, 9, 10};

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
    load(128, 137), load(102, 126), load(219), load(303, 305),
    size(305, 10, 485), copy(305, 306), size(306, 10, 485),
    // 3. wide buttons, wall tile, credit banner, the title letter and the unsolved mark
    load(195, 216), load(139), load(300), load(302), copy(302, 301), size(301, 30, 30),
    // 4. flags, level-set names, the wavy line, tiles and the travelling boxes
    load(7001, 7006), load(287), load(293, 297), load(288, 292), load(298), load(140),
    copy(140, 1020), load(141), load(142), copy(142, 1021),
    // 5. random labels, the hover frame, separators and their ticks, editor grid lines
    load(220, 226), size(226, 30, 32), load(391), copy(391, 392), size(392, 9, 1),
    load(335), size(335, 951, 1), copy(335, 336), size(336, 1, 500),
    // 6. solved tick, tooltips, palette labels, characters, digits and the small digits
    load(299), load(227, 237), copy(228, 238), load(239, 286), load(337, 384), load(1001, 1016),
    load(5001, 5016), load(3000, 3009),
    copy(3000, 4000), copy(3001, 4001), copy(3002, 4002), copy(3003, 4003), copy(3004, 4004),
    copy(3005, 4005), copy(3006, 4006), copy(3007, 4007), copy(3008, 4008), copy(3009, 4009),
    size(4000, 36, 70), size(4001, 24, 70), size(4002, 31, 70), size(4003, 31, 70), size(4004, 34, 70),
    size(4005, 31, 70), size(4006, 33, 70), size(4007, 30, 70), size(4008, 36, 70), size(4009, 33, 70),
    // 7. dialog panels, smoke, the first toolbar buttons and the dialogs' small arrows
    load(2001, 2005), load(2011, 2015), load(2021, 2025), load(2031, 2035), load(2041, 2045),
    load(2051, 2055), load(6001, 6036), load(143, 147),
    copy(147, 148), size(148, 50, 44), copy(147, 150), size(150, 50, 44),
    load(149), copy(149, 151), size(151, 50, 44), copy(149, 152), size(152, 50, 44),
    load(153), copy(153, 154), size(154, 50, 44), copy(153, 156), size(156, 50, 44),
    load(157), size(157, 50, 44), load(155), copy(155, 158), size(158, 50, 44),
    load(159), size(159, 70, 62),
    // 8. the rest of the toolbar, yes and no buttons, the difficulty bar
    load(160, 188), load(191), load(192), load(189), load(190), load(193), load(194), load(217),
    load(218), size(218, 0, 24),
    // 9. editor palette and the save and load buttons
    load(307, 325), load(330), load(326), load(331), load(327), load(332), load(328), load(333),
    load(329), load(334),
};

void loadPicture(int id) {
    const std::span<const uint8_t> png = embeddedSprite(id);
    platform::loadSpriteFromMemory(id, png.data(), png.size());
}

}  // namespace

void loadAssets() {
    for (int id = 1; id <= soundCount; ++id) {
        const std::span<const uint8_t> wav = embeddedSound(id);
        platform::loadSoundFromMemory(id, wav.data(), wav.size());
    }
    for (int id = 1; id <= soundCount; ++id) platform::setSoundVolume(id, soundVolumes[id]);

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
