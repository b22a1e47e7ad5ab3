// sprites.cpp -- the game's sprite and drawing calls: loads and copies go to the texture store (and
// the frames collected so far no longer hold), the clear and the drawing calls to the frame being
// collected.
#include <algorithm>

#include "platform/platform.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/texture_store.h"

namespace sdlplatform {
namespace {

void draw(int id, int x, int y, int opacity) {
    if (opacity <= 0) return;
    const Sprite* s = spriteAt(id);
    if (s == nullptr || !s->image || s->displayWidth <= 0 || s->displayHeight <= 0 || screen().renderer == nullptr)
        return;
    collectDrawCall({s->image.get(), x, y, s->displayWidth, s->displayHeight, std::min(opacity, 255)});
}

}  // namespace
}  // namespace sdlplatform

namespace platform {

void loadSpriteFromMemory(int id, const uint8_t* png, size_t size) {
    if (sdlplatform::loadSprite(id, png, size)) sdlplatform::forgetFrameLists();
}

void setSpriteDisplaySize(int id, int width, int height) { sdlplatform::setSpriteSize(id, width, height); }

void duplicateSprite(int source, int target) {
    if (sdlplatform::copySprite(source, target)) sdlplatform::forgetFrameLists();
}

void clearSurface(uint8_t red, uint8_t green, uint8_t blue) {
    if (sdlplatform::screen().renderer == nullptr) return;
    sdlplatform::startFrameList(red, green, blue);
}

void expectSprites(const int* ids, size_t count) { sdlplatform::expectDrawing(ids, count); }

void drawSprite(int id, int x, int y, int opacity) { sdlplatform::draw(id, x, y, opacity); }
void drawSpriteOpaque(int id, int x, int y) { sdlplatform::draw(id, x, y, 255); }

}  // namespace platform
