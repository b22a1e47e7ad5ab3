// sprite_table_test.cpp -- the real window's sprite table without a window: it grows to the ids
// loaded and copied to, refuses an id below 0 or from 65536 on, and an id beyond it holds nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/texture_store.h"

namespace {

// The signature and the IHDR chunk's start: all that a load reads of a picture before it is drawn.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    return png;
}

struct TableCase {
    const char* what;
    std::function<void()> call;
    int id;                    // the id looked at after the call
    bool holds;                // it holds a picture
    int width = 0, height = 0;  // its display size
};

TEST(SpriteTable, GrowsToTheIdsLoadedAndRefusesThoseOutOfRange) {
    const std::vector<uint8_t> wide = pngHeader(40, 30), tall = pngHeader(12, 50);
    const TableCase cases[] = {
        {"the game's largest id", [&] { platform::loadSpriteFromMemory(7006, wide.data(), wide.size()); }, 7006, true,
         40, 30},
        {"an id past it", [&] { platform::loadSpriteFromMemory(9000, tall.data(), tall.size()); }, 9000, true, 12, 50},
        {"a negative id", [&] { platform::loadSpriteFromMemory(-1, wide.data(), wide.size()); }, -1, false},
        {"an id past the ceiling", [&] { platform::loadSpriteFromMemory(65536, wide.data(), wide.size()); }, 65536,
         false},
        {"a copy to a new id", [] { platform::duplicateSprite(9000, 12000); }, 12000, true, 12, 50},
        {"a copy of an id never loaded", [] { platform::duplicateSprite(30000, 7006); }, 7006, false},
        {"a display size", [] { platform::setSpriteDisplaySize(9000, 24, 100); }, 9000, true, 24, 100},
        {"a display size beyond the table", [] { platform::setSpriteDisplaySize(40000, 5, 5); }, 40000, false},
        {"the largest id loaded holds on", [] {}, 12000, true, 12, 50},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        const sdlplatform::Sprite* s = sdlplatform::spriteAt(c.id);
        EXPECT_EQ(s != nullptr && s->image != nullptr, c.holds);
        if (!c.holds || s == nullptr) continue;
        EXPECT_EQ(s->displayWidth, c.width);
        EXPECT_EQ(s->displayHeight, c.height);
    }
    sdlplatform::freeTextures();
}

}  // namespace
