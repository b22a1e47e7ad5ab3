// backdrop.cpp -- the beginning of a frame shared with the frames before, drawn once into a
// texture and copied after. Kept only where the beginning costs more to draw than the copy:
// pixels of more than a few screens, counting blended ones twice.
#include "platform/sdl/backdrop.h"

#include <algorithm>

#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

struct Backdrop {
    SDL_Texture* texture = nullptr;
    FrameList list;  // the clear colour and the calls it holds
    bool valid = false;
    unsigned long framesUnused = 0;  // frames since it was last drawn with
};
Backdrop backdrop;

constexpr double backdropScreens = 2.5;  // what a beginning must cost to be drawn once
constexpr unsigned long restingFrames = 120;  // unused that long, its texture goes
// Frames drawn in areas that must find the same beginning before it is made a backdrop: while the
// editor's board is painted a cell changes every few frames, and drawing the board anew into the
// backdrop each time (a whole screen) costs more than the areas of those frames save by it.
constexpr int settlingFrames = 10;
size_t settling = 0;   // the beginning, in calls, last seen by a frame drawn in areas
int settledFor = 0;    // frames in a row that saw it

// Draws the first `count` calls of the list into the backdrop; false when there is no backdrop.
bool makeBackdrop(const FrameList& list, size_t count) {
    SDL_Renderer* r = screen().renderer;
    if (backdrop.texture == nullptr) {
        backdrop.texture =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, platform::screenWidth, platform::screenHeight);
        if (backdrop.texture == nullptr) return false;
        SDL_SetTextureBlendMode(backdrop.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(backdrop.texture, SDL_ScaleModeNearest);
    }
    SDL_Texture* target = SDL_GetRenderTarget(r);
    const bool drawing = SDL_SetRenderTarget(r, backdrop.texture) == 0;
    if (drawing) {
        clearIn(list);
        drawCalls(list.calls.data(), list.calls.data() + count, false);
        backdrop.list.red = list.red;
        backdrop.list.green = list.green;
        backdrop.list.blue = list.blue;
        backdrop.list.calls.assign(list.calls.begin(), list.calls.begin() + static_cast<long>(count));
    }
    SDL_SetRenderTarget(r, target);
    if (!drawing) freeBackdrop();
    backdrop.valid = drawing;
    return drawing;
}

}  // namespace

size_t backdropFor(const FrameList& list, const FrameList* shown, const FrameList* shownBefore, bool inAreas) {
    size_t held = backdrop.list.calls.size();
    if (!backdrop.valid || held > list.calls.size() || sameStart(list, backdrop.list) != held) held = 0;
    if (shown == nullptr || shownBefore == nullptr) return held;
    const size_t same = std::min(sameStart(list, *shown), sameStart(list, *shownBefore));
    if (inAreas) {
        settledFor = same == settling ? settledFor + 1 : 0;
        settling = same;
    }
    if (same <= held || same == list.calls.size()) return held;
    if (screensOf(list, held, same) < (held == 0 ? backdropScreens : 1.0)) return held;
    if (inAreas && settledFor < settlingFrames) return held;
    return makeBackdrop(list, same) ? same : 0;
}

void drawBackdrop() {
    const SDL_Rect whole{0, 0, platform::screenWidth, platform::screenHeight};
    SDL_RenderCopy(screen().renderer, backdrop.texture, nullptr, &whole);
    backdrop.framesUnused = 0;
}

void ageBackdrop() {
    ++backdrop.framesUnused;
    if (backdrop.texture != nullptr && backdrop.framesUnused > restingFrames) freeBackdrop();
}

void forgetBackdrop() { backdrop.valid = false; }

void freeBackdrop() {
    if (backdrop.texture != nullptr && screen().renderer != nullptr) SDL_DestroyTexture(backdrop.texture);
    backdrop.texture = nullptr;
    backdrop.valid = false;
}

}  // namespace sdlplatform
