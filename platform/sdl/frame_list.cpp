// frame_list.cpp -- the collected frame, the one on screen and the one before it: compared, so that
// a frame the same as the one on screen is not drawn again and one that differs in places is drawn
// only there; drawn with the backdrop where they share a still beginning.
#include "platform/sdl/frame_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sdl/backdrop.h"
#include "platform/sdl/drawing_check.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

// The frame being collected, the one on screen (valid once one was shown since the pictures last
// changed) and the one shown before it.
FrameList collecting, shown, shownBefore;
bool shownValid = false;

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

void drawList(const FrameList& list, const std::vector<SDL_Rect>* areas) {
    SDL_Renderer* r = screen().renderer;
    chooseScaling(list);
    bool solidDrawn = false;  // a solid picture was drawn as a rectangle in this frame
    // Before any clip: making the backdrop changes the target, and with it SDL's clip.
    const bool collected = &list == &collecting && shownValid;
    const size_t held = backdropFor(list, collected ? &shown : nullptr, collected ? &shownBefore : nullptr);
    const SDL_Rect whole{0, 0, platform::screenWidth, platform::screenHeight};
    const size_t passes = areas != nullptr ? areas->size() : 1;
    for (size_t i = 0; i < passes; ++i) {
        const SDL_Rect& area = areas != nullptr ? (*areas)[i] : whole;
        if (areas != nullptr) SDL_RenderSetClipRect(r, &area);
        if (held > 0) drawBackdrop();
        else if (areas != nullptr) clearWithin(list, area);
        else clearIn(list);
        if (drawCalls(list.calls.data() + held, list.calls.data() + list.calls.size(), false)) solidDrawn = true;
    }
    if (areas != nullptr) SDL_RenderSetClipRect(r, nullptr);
    if ((held > 0 || solidDrawn || areas != nullptr) && drawingChecked()) checkDrawing(list);
}

SDL_Rect areaOf(const DrawCall& c) { return {c.x, c.y, c.width, c.height}; }

// What one more area costs against a larger one, in pixels: a pass over the frame's calls.
constexpr long areaCost = 64 * 64;

long pixelsOf(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// What drawing the rectangle around two areas costs beyond drawing the two.
long mergeCost(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return pixelsOf(both) - pixelsOf(a) - pixelsOf(b);
}

// Adds the part of the rectangle within the screen to the areas, merged with any it touches where
// the rectangle around both costs little more than the two (cells side by side, not the crossing
// lines of a grid, whose rectangle would be the whole grid).
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect rect) {
    const SDL_Rect whole{0, 0, platform::screenWidth, platform::screenHeight};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            SDL_Rect grown{areas[i].x - 1, areas[i].y - 1, areas[i].w + 2, areas[i].h + 2};
            if (!SDL_HasIntersection(&grown, &rect) || mergeCost(areas[i], rect) > areaCost) continue;
            SDL_UnionRect(&areas[i], &rect, &rect);
            areas.erase(areas.begin() + static_cast<long>(i));
            merged = true;
            break;
        }
    }
    areas.push_back(rect);
}

// The longest run of calls alike in both lists in the same order, between [fromA, toA) of a and
// [fromB, toB) of b: alikeA and alikeB mark the calls in it. False where the lists are too long
// between for the table (the table and the marks are kept, so that a frame allocates nothing).
std::vector<uint16_t> runTable;
std::vector<char> alikeA, alikeB;
constexpr size_t mostTableCells = size_t{1} << 18;

bool matchCalls(const FrameList& a, size_t fromA, size_t toA, const FrameList& b, size_t fromB, size_t toB) {
    const size_t n = toA - fromA, m = toB - fromB;
    if ((n + 1) * (m + 1) > mostTableCells) return false;
    // runTable[i][j]: the longest run in a's calls from fromA + i on and b's from fromB + j on.
    runTable.assign((n + 1) * (m + 1), 0);
    const auto at = [&](size_t i, size_t j) -> uint16_t& { return runTable[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            at(i, j) = a.calls[fromA + i] == b.calls[fromB + j] ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                                                                : std::max(at(i + 1, j), at(i, j + 1));
    alikeA.assign(n, 0);
    alikeB.assign(m, 0);
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (a.calls[fromA + i] == b.calls[fromB + j]) {
            alikeA[i++] = 1;
            alikeB[j++] = 1;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return true;
}

// Each area is a pass over the frame's calls: beyond some, the two whose rectangle around both
// adds the fewest pixels become that rectangle, until no more are left than that.
void fewerAreas(std::vector<SDL_Rect>& areas) {
    constexpr size_t mostAreas = 32;
    if (areas.size() > 4 * mostAreas) {
        // So many apart that choosing pairs would cost more than it saves: one rectangle around all.
        SDL_Rect all = areas.front();
        for (const SDL_Rect& rect : areas) SDL_UnionRect(&all, &rect, &all);
        areas.assign(1, all);
        return;
    }
    while (areas.size() > mostAreas) {
        size_t bestI = 0, bestJ = 1;
        long bestCost = -1;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const long cost = mergeCost(areas[i], areas[j]);
                if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        SDL_Rect both;
        SDL_UnionRect(&areas[bestI], &areas[bestJ], &both);
        areas.erase(areas.begin() + static_cast<long>(bestJ));
        areas.erase(areas.begin() + static_cast<long>(bestI));
        areas.push_back(both);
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
    // A pixel that no differing call covers, in either list, is drawn by the same calls in both,
    // in the same order: the calls the lists begin and end with alike, and between them the
    // longest run of calls alike in both in the same order (a call that only moved in the list,
    // as the keeper among the tiles, then differs by itself). Where that is too long to work out,
    // the calls between pair by pair where both have as many, else all of them.
    const size_t start = sameStart(a, b);
    size_t endA = a.calls.size(), endB = b.calls.size();
    while (endA > start && endB > start && a.calls[endA - 1] == b.calls[endB - 1]) --endA, --endB;
    if (matchCalls(a, start, endA, b, start, endB)) {
        for (size_t i = start; i < endA; ++i)
            if (!alikeA[i - start]) addArea(areas, areaOf(a.calls[i]));
        for (size_t i = start; i < endB; ++i)
            if (!alikeB[i - start]) addArea(areas, areaOf(b.calls[i]));
    } else {
        const bool paired = endA - start == endB - start;
        for (size_t i = start; i < endA; ++i)
            if (!paired || !(a.calls[i] == b.calls[i])) addArea(areas, areaOf(a.calls[i]));
        for (size_t i = start; i < endB; ++i)
            if (!paired || !(a.calls[i] == b.calls[i])) addArea(areas, areaOf(b.calls[i]));
    }
    fewerAreas(areas);
    return true;
}

void drawFrameListWithin(const std::vector<SDL_Rect>& areas) { drawList(collecting, &areas); }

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
