// draw_calls.cpp -- the calls of a frame onto the renderer's target: each picture's texture, or a
// rectangle of its colour for a picture of one opaque colour; blended only where it shows, by
// the way onto the window itself where it can.
#include "platform/sdl/draw_calls.h"

#include <algorithm>

#include "platform/sdl/screen.h"
#include "platform/screen_size.h"
#include "platform/sdl/window_frame.h"

namespace sdlplatform {
namespace {

bool blended(const DrawCall& c) { return !(c.image->opaque && c.opacity == 255); }

}  // namespace

void clearIn(const FrameList& list) {
    SDL_SetRenderDrawColor(screen().renderer, list.red, list.green, list.blue, 255);
    SDL_RenderClear(screen().renderer);
}

void clearWithin(const FrameList& list, const SDL_Rect& area) {
    SDL_Renderer* r = screen().renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, list.red, list.green, list.blue, 255);
    SDL_RenderFillRect(r, &area);
}

bool drawCalls(const DrawCall* from, const DrawCall* to, bool plainly, const SDL_Rect* within) {
    SDL_Renderer* r = screen().renderer;
    bool solidDrawn = false;
    for (const DrawCall* c = from; c != to; ++c) {
        SDL_Texture* texture = c->image->texture;
        if (texture == nullptr) continue;
        const SDL_Rect rect{c->x, c->y, c->width, c->height};
        if (within != nullptr && !SDL_HasIntersection(&rect, within)) continue;  // draws nothing there
        if (c->image->solid && !plainly) {
            const uint8_t* colour = c->image->colour;
            solidDrawn = true;
            if (blended(*c) && blendOntoCanvas(rect, colour, static_cast<uint8_t>(c->opacity))) continue;
            SDL_SetRenderDrawBlendMode(r, blended(*c) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, colour[0], colour[1], colour[2], static_cast<Uint8>(c->opacity));
            SDL_RenderFillRect(r, &rect);
            continue;
        }
        if (c->width != c->image->width || c->height != c->image->height) c->image->drawnScaled = true;
        else if (!plainly && blended(*c) && c->opacity == 255 && !c->image->drawnScaled &&
                 blendPictureOntoCanvas(texture, rect)) {
            solidDrawn = true;  // a shortcut, checked as the solid pictures are
            continue;
        }
        // Blending a fully opaque picture at full opacity gives its own pixels: skip the reading back.
        SDL_SetTextureBlendMode(texture, blended(*c) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(c->opacity));
        SDL_RenderCopy(r, texture, nullptr, &rect);
    }
    return solidDrawn;
}

size_t sameStart(const FrameList& a, const FrameList& b) {
    if (a.red != b.red || a.green != b.green || a.blue != b.blue) return 0;
    const size_t n = std::min(a.calls.size(), b.calls.size());
    return static_cast<size_t>(std::mismatch(a.calls.begin(), a.calls.begin() + static_cast<long>(n), b.calls.begin()).first -
                               a.calls.begin());
}

double screensOf(const FrameList& list, size_t from, size_t to) {
    double pixels = 0;
    for (size_t i = from; i < to; ++i) {
        const DrawCall& c = list.calls[i];
        if (c.image->texture != nullptr) pixels += double(c.width) * c.height * (blended(c) ? 2 : 1);
    }
    return pixels / (double(platform::screenWidth) * platform::screenHeight);
}

}  // namespace sdlplatform
