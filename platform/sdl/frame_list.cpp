// frame_list.cpp -- the collected frame, the one on screen and the one before it: compared, so that
// a frame the same as the one on screen is not drawn again and one that differs in places is drawn
// only there; drawn with the backdrop where they share a still beginning.
#include "platform/sdl/frame_list.h"

#include <utility>
#include <vector>

#include "platform/sdl/backdrop.h"
#include "platform/sdl/change_finder.h"
#include "platform/sdl/drawing_check.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/solid_area.h"
#include "platform/sdl/window_frame.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

// The frame being collected, the one on screen (valid once one was shown since the pictures last
// changed) and the one shown before it.
FrameList collecting, shown, shownBefore;
bool shownValid = false;
ChangeFinder changes;
std::vector<SolidRect> solidRects;  // of an area drawn in one pass, kept so that a frame allocates nothing

// A texture's scaling applies to every call of it that is still queued, so it is chosen for the
// whole frame before the first call: sampled plainly where the picture is only ever drawn at its
// own size (the same pixels, at less cost), smoothly where it is stretched.
void chooseScaling(const FrameList& list) {
    for (const DrawCall& c : list.calls) c.image->scaledNow = false;
    for (const DrawCall& c : list.calls)
        if (c.width != c.image->width || c.height != c.image->height) c.image->scaledNow = true;
    for (const DrawCall& c : list.calls) {
        Image& image = *c.image;
        const SDL_ScaleMode mode = image.scaledNow ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        if (image.texture != nullptr && image.scaleMode != mode) {
            SDL_SetTextureScaleMode(image.texture, mode);
            image.scaleMode = mode;
        }
    }
}

// Whether the calls after the backdrop that reach the area are all pictures of one colour: if so,
// solidRects holds them, in order.
bool onlySolidsWithin(const FrameList& list, size_t held, const SDL_Rect& area) {
    solidRects.clear();
    for (size_t i = held; i < list.calls.size(); ++i) {
        const DrawCall& c = list.calls[i];
        const SDL_Rect rect{c.x, c.y, c.width, c.height};
        if (c.image->texture == nullptr || !SDL_HasIntersection(&rect, &area)) continue;
        if (!c.image->solid) return false;
        const uint8_t* colour = c.image->colour;
        solidRects.push_back({rect, colour[0], colour[1], colour[2], static_cast<uint8_t>(c.opacity)});
    }
    return true;
}

void drawList(const FrameList& list, const std::vector<SDL_Rect>* areas) {
    SDL_Renderer* r = screen().renderer;
    chooseScaling(list);
    bool solidDrawn = false;  // a solid picture was drawn as a rectangle in this frame
    // Before any clip: making the backdrop changes the target, and with it SDL's clip.
    const bool collected = &list == &collecting && shownValid;
    const size_t held = backdropFor(list, collected ? &shown : nullptr, collected ? &shownBefore : nullptr, areas != nullptr);
    const SDL_Rect whole{0, 0, platform::screenWidth, platform::screenHeight};
    const size_t passes = areas != nullptr ? areas->size() : 1;
    for (size_t i = 0; i < passes; ++i) {
        const SDL_Rect& area = areas != nullptr ? (*areas)[i] : whole;
        if (areas != nullptr && held > 0 && onlySolidsWithin(list, held, area)) {
            const uint32_t* pixels = backdropPixelsWithin(area);
            if (pixels != nullptr && drawSolidAreaOntoCanvas(area, pixels, solidRects)) {
                solidDrawn = true;
                continue;
            }
        }
        if (areas != nullptr) SDL_RenderSetClipRect(r, &area);
        if (held > 0) drawBackdrop();
        else if (areas != nullptr) clearWithin(list, area);
        else clearIn(list);
        // Within an area, only the calls that reach it: the rest would draw nothing there.
        const SDL_Rect* within = areas != nullptr ? &area : nullptr;
        if (drawCalls(list.calls.data() + held, list.calls.data() + list.calls.size(), false, within)) solidDrawn = true;
    }
    if (areas != nullptr) SDL_RenderSetClipRect(r, nullptr);
    if ((held > 0 || solidDrawn || areas != nullptr) && drawingChecked()) checkDrawing(list);
}

// SDL's software renderer draws a picture at another size than its own by sampling anew the part
// of it that the clip leaves, which gives other pixels than drawing all of it: an area that
// reaches part of such a call grows to hold the whole call (within the screen), and so on for
// what it reaches then. Pictures of one colour are drawn as rectangles, which clip alike.
void holdScaledCallsWhole(std::vector<SDL_Rect>& areas, const FrameList& list) {
    const SDL_Rect screenRect{0, 0, platform::screenWidth, platform::screenHeight};
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& area : areas)
            for (const DrawCall& c : list.calls) {
                if (c.image->texture == nullptr || c.image->solid || (c.width == c.image->width && c.height == c.image->height))
                    continue;
                SDL_Rect whole{c.x, c.y, c.width, c.height}, reached;
                if (!SDL_IntersectRect(&whole, &screenRect, &whole) || !SDL_IntersectRect(&whole, &area, &reached)) continue;
                if (SDL_RectEquals(&reached, &whole)) continue;
                SDL_UnionRect(&area, &whole, &area);
                grown = true;
            }
    }
}

}  // namespace

void startFrameList(uint8_t red, uint8_t green, uint8_t blue) {
    collecting.red = red;
    collecting.green = green;
    collecting.blue = blue;
    collecting.calls.clear();
}

void collectDrawCall(const DrawCall& call) { collecting.calls.push_back(call); }

bool frameListChanged() {
    // The pictures drawn for the first time: decoded side by side, each made a texture (and its
    // decoded pixels let go) as soon as it is ready, so that few are held as pixels at a time.
    countTextureFrame();
    for (const DrawCall& c : collecting.calls) noteDrawn(*c.image);
    makeWaitingTextures();
    ageBackdrop();
    return !shownValid || !(collecting == shown);
}

void drawFrameList(bool shownOne) { drawList(shownOne ? shown : collecting, nullptr); }

bool changedAreas(std::vector<SDL_Rect>& areas) {
    areas.clear();
    const FrameList& a = shown;
    const FrameList& b = collecting;
    if (!shownValid || a.red != b.red || a.green != b.green || a.blue != b.blue) return false;
    for (const Area& area : changes.changedAreas(a.calls, b.calls)) areas.push_back({area.x, area.y, area.w, area.h});
    holdScaledCallsWhole(areas, b);
    return true;
}

void drawFrameListWithin(const std::vector<SDL_Rect>& areas) { drawList(collecting, &areas); }

const FrameList& collectedFrameList() { return collecting; }

bool frameListShown() { return shownValid; }

void noteFrameListShown() {
    std::swap(shownBefore, shown);
    std::swap(shown, collecting);
    shownValid = true;
}

void forgetFrameLists() {
    collecting.calls.clear();
    shown.calls.clear();
    shownBefore.calls.clear();
    shownValid = false;
    forgetBackdrop();
}

}  // namespace sdlplatform
