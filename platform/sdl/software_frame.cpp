// software_frame.cpp -- the frame without a graphics card: SDL's software renderer draws into a
// canvas of the game's screen kept in memory, only within the areas where the frame changed, and
// only those areas are copied (at the game's own size) or stretched (at another, stretch.cpp) into
// the window's own pixels, which are sent to the display area by area. A resting pointer or a
// walking keeper then costs in proportion to the little that changes, at any window size.
#include "platform/sdl/software_frame.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/drawing_check.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/screen_size.h"
#include "platform/sdl/solid_blend.h"
#include "platform/sdl/stretch.h"

namespace sdlplatform {
namespace {

struct SoftwareFrame {
    bool on = false;
    SDL_Surface* canvas = nullptr;  // the game's screen; the software renderer draws into it
    bool canvasHolds = false;       // it holds the frame on screen
    SDL_Surface* shownOn = nullptr; // the window surface that holds the canvas, shown
    int shownWidth = 0, shownHeight = 0;
    ScreenFit shownFit;
    std::vector<SDL_Rect> areas;       // of the canvas, kept so that a frame allocates nothing
    std::vector<SDL_Rect> windowAreas; // of the window, sent to the display at the present
    std::vector<uint32_t> plain;  // for the drawing check: the picture stretched whole
};
SoftwareFrame sw;

// The canvas stretched over the picture of the fit, within the area a of it, into pixels whose
// first is the picture's top-left.
void stretchCanvas(const ScreenFit& fit, const SDL_Rect& a, uint8_t* to, int pitch) {
    stretchArea(static_cast<const uint8_t*>(sw.canvas->pixels), sw.canvas->pitch, fit.width, fit.height, a, to, pitch);
}

// The drawing check of a stretch done in parts: the picture in the window against the canvas
// stretched whole.
void checkStretch(SDL_Surface* window, const ScreenFit& fit) {
    sw.plain.resize(static_cast<size_t>(fit.width) * fit.height);
    stretchCanvas(fit, {0, 0, fit.width, fit.height}, reinterpret_cast<uint8_t*>(sw.plain.data()), fit.width * 4);
    std::vector<uint32_t> drawn(sw.plain.size());
    for (int y = 0; y < fit.height; ++y)
        std::memcpy(&drawn[size_t(y) * size_t(fit.width)],
                    static_cast<const uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(fit.y + y) * window->pitch + fit.x * 4,
                    static_cast<size_t>(fit.width) * 4);
    countCheckedPixels(drawn, sw.plain);
}

}  // namespace

SDL_Renderer* startSoftwareFrame() {
    // The window's own pixels, not a texture of another renderer, and sent to the display as they are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = canvas != nullptr ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    SDL_Surface* window = software != nullptr ? SDL_GetWindowSurface(screen().window) : nullptr;
    if (window == nullptr || window->format->BytesPerPixel != 4 || window->format->Rmask != 0xFF0000u ||
        window->format->Gmask != 0xFF00u || window->format->Bmask != 0xFFu) {
        if (software != nullptr) SDL_DestroyRenderer(software);
        SDL_FreeSurface(canvas);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);  // copied onto the window as it is
    sw = SoftwareFrame{};
    sw.on = true;
    sw.canvas = canvas;
    return software;
}

bool drawsInSoftware() { return sw.on; }

void windowPixelSize(int& width, int& height) {
    if (sw.on) SDL_GetWindowSizeInPixels(screen().window, &width, &height);
    else SDL_GetRendererOutputSize(screen().renderer, &width, &height);
}

void drawSoftwareFrame(bool shownOne, const ScreenFit& fit, SDL_Color bars) {
    SDL_Renderer* r = screen().renderer;
    SDL_Surface* window = SDL_GetWindowSurface(screen().window);
    sw.windowAreas.clear();
    if (window == nullptr) {
        forgetSoftwareFrame();
        return;
    }
    int width = 0, height = 0;
    windowPixelSize(width, height);
    width = std::min(width, window->w);
    height = std::min(height, window->h);
    if (fit.x < 0 || fit.y < 0 || fit.x + fit.width > window->w || fit.y + fit.height > window->h) {
        forgetSoftwareFrame();  // a size not yet the window's own: all drawn again once it is
        return;
    }
    // The canvas: drawn whole when it does not hold the frame on screen, else only where it changed.
    bool whole = !sw.canvasHolds;
    if (shownOne) sw.areas.clear();
    else if (!whole) whole = !changedAreas(sw.areas);
    if (whole) drawFrameList(shownOne);
    else if (!sw.areas.empty()) drawFrameListWithin(sw.areas);
    SDL_RenderFlush(r);
    sw.canvasHolds = true;
    // The window: all of it when it holds something else (another size, another surface, lost).
    const bool windowWhole = whole || window != sw.shownOn || width != sw.shownWidth || height != sw.shownHeight ||
                             fit.x != sw.shownFit.x || fit.y != sw.shownFit.y || fit.width != sw.shownFit.width ||
                             fit.height != sw.shownFit.height;
    const bool natural = fit.width == screenWidth && fit.height == screenHeight;
    auto* picture = static_cast<uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(fit.y) * window->pitch + fit.x * 4;
    const auto show = [&](const SDL_Rect& a) {  // an area of the canvas, or of the stretched picture
        if (natural) {
            SDL_Rect from = a, to{fit.x + a.x, fit.y + a.y, a.w, a.h};
            SDL_BlitSurface(sw.canvas, &from, window, &to);
        } else {
            stretchCanvas(fit, a, picture, window->pitch);
        }
    };
    if (windowWhole) {
        if (fit.width != width || fit.height != height) {
            const Uint32 colour = SDL_MapRGB(window->format, bars.r, bars.g, bars.b);
            SDL_FillRect(window, nullptr, colour);
        }
        show({0, 0, fit.width, fit.height});
        sw.windowAreas.push_back({0, 0, width, height});
    } else {
        for (const SDL_Rect& a : sw.areas) {
            const SDL_Rect p = natural ? a : stretchedRect(a, fit.width, fit.height);
            show(p);
            sw.windowAreas.push_back({fit.x + p.x, fit.y + p.y, p.w, p.h});
        }
        if (!natural && !sw.areas.empty() && drawingChecked()) checkStretch(window, fit);
    }
    sw.shownOn = window;
    sw.shownWidth = width;
    sw.shownHeight = height;
    sw.shownFit = fit;
}

bool blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha) {
    SDL_Renderer* r = screen().renderer;
    if (!sw.on || SDL_GetRenderTarget(r) != nullptr) return false;
    SDL_RenderFlush(r);  // what was drawn before it, first
    SDL_Rect clip{0, 0, sw.canvas->w, sw.canvas->h}, area;
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(r, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return true;
    }
    if (!SDL_IntersectRect(&rect, &clip, &area)) return true;
    auto* pixels = static_cast<uint8_t*>(sw.canvas->pixels) + static_cast<ptrdiff_t>(area.y) * sw.canvas->pitch + area.x * 4;
    blendSolid(pixels, sw.canvas->pitch, area.w, area.h, colour[0], colour[1], colour[2], alpha);
    return true;
}

void presentSoftwareFrame() {
    if (!sw.windowAreas.empty())
        SDL_UpdateWindowSurfaceRects(screen().window, sw.windowAreas.data(), static_cast<int>(sw.windowAreas.size()));
    sw.windowAreas.clear();
}

void forgetSoftwareFrame() {
    sw.canvasHolds = false;
    sw.shownOn = nullptr;
}

void forgetSoftwareWindow() { sw.shownOn = nullptr; }

void freeSoftwareFrame() {
    if (sw.canvas != nullptr) SDL_FreeSurface(sw.canvas);
    sw = SoftwareFrame{};
}

}  // namespace sdlplatform
