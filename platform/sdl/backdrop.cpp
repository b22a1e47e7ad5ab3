// backdrop.cpp -- the beginning of a frame shared with the frames before, drawn once into a
// texture and copied after. Kept only where the beginning costs more to draw than the copy:
// pixels of more than a few screens, counting blended ones twice.
#include "platform/sdl/backdrop.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

// The backdrop's pixels within one area of the screen.
struct AreaPixels {
    SDL_Rect area;
    std::vector<uint32_t> pixels;
};

struct Backdrop {
    SDL_Texture* texture = nullptr;
    FrameList list;  // the clear colour and the calls it holds
    bool valid = false;
    unsigned long framesUnused = 0;  // frames since it was last drawn with
    std::vector<AreaPixels> areas;   // read back from the texture, while it holds
    long areaPixels = 0;             // in all of them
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
// The areas' pixels kept at most: an eighth of the screen (the editor's grid needs a thirty-third).
constexpr long mostAreaPixels = long{platform::screenWidth} * platform::screenHeight / 8;

void forgetAreas() {
    backdrop.areas.clear();
    backdrop.areaPixels = 0;
}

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
    forgetAreas();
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

const uint32_t* backdropPixelsWithin(const SDL_Rect& area) {
    if (!backdrop.valid || area.w <= 0 || area.h <= 0) return nullptr;
    for (const AreaPixels& a : backdrop.areas)
        if (SDL_RectEquals(&a.area, &area)) return a.pixels.data();
    const long pixels = long{area.w} * area.h;
    if (pixels > mostAreaPixels) return nullptr;
    if (backdrop.areaPixels + pixels > mostAreaPixels) forgetAreas();  // the areas changed: begin again
    SDL_Renderer* r = screen().renderer;
    SDL_Texture* target = SDL_GetRenderTarget(r);
    AreaPixels read{area, std::vector<uint32_t>(static_cast<size_t>(pixels))};
    const bool readBack = SDL_SetRenderTarget(r, backdrop.texture) == 0 &&
                          SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, read.pixels.data(), area.w * 4) == 0;
    SDL_SetRenderTarget(r, target);
    if (!readBack) return nullptr;
    backdrop.areaPixels += pixels;
    backdrop.areas.push_back(std::move(read));
    return backdrop.areas.back().pixels.data();
}

void ageBackdrop() {
    ++backdrop.framesUnused;
    if (backdrop.texture != nullptr && backdrop.framesUnused > restingFrames) freeBackdrop();
}

void forgetBackdrop() {
    backdrop.valid = false;
    forgetAreas();
}

void freeBackdrop() {
    if (backdrop.texture != nullptr && screen().renderer != nullptr) SDL_DestroyTexture(backdrop.texture);
    backdrop.texture = nullptr;
    backdrop.valid = false;
    forgetAreas();
}

}  // namespace sdlplatform
