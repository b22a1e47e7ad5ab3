// software_frame.cpp -- the frame without a graphics card: SDL's software renderer draws into a
// canvas of the game's screen kept in memory, only within the areas where the frame changed, and
// only those areas are copied (at the game's own size) or stretched (at another, stretch.cpp) into
// the window's own pixels, which are sent to the display area by area. A resting pointer or a
// walking keeper then costs in proportion to the little that changes, at any window size.
#include "platform/sdl/software_frame.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sdl/drawing_check.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/picture_blend.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"
#include "platform/sdl/solid_area.h"
#include "platform/sdl/solid_blend.h"
#include "platform/sdl/stretch.h"
#include "platform/sdl/vector_width.h"

namespace sdlplatform {
namespace {

class SoftwareFrame final : public WindowWay {
public:
    explicit SoftwareFrame(SDL_Surface* drawnInto) : canvas(drawnInto) {}
    ~SoftwareFrame() override { SDL_FreeSurface(canvas); }
    void windowPixelSize(int& width, int& height) override {
        SDL_GetWindowSizeInPixels(screen().window, &width, &height);
    }
    void draw(bool shownOne, const ScreenFit& fit, SDL_Color bars) override;
    void present() override;
    bool blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha) override;
    bool drawSolidArea(const SDL_Rect& area, const uint32_t* pixels, std::span<const SolidRect> rects) override;
    bool blendPictureOntoCanvas(SDL_Texture* texture, const SDL_Rect& rect) override {
        return blendPictureOntoSoftwareCanvas(canvas, texture, rect);
    }
    void lost() override {
        canvasHolds = false;
        shownOn = nullptr;
    }

private:
    void stretchCanvas(const ScreenFit& fit, const SDL_Rect& a, uint8_t* to, int pitch);
    void checkStretch(SDL_Surface* window, const ScreenFit& fit);

    SDL_Surface* canvas;            // the game's screen; the software renderer draws into it
    bool canvasHolds = false;       // it holds the frame on screen
    SDL_Surface* shownOn = nullptr; // the window surface that holds the canvas, shown
    int shownWidth = 0, shownHeight = 0;
    ScreenFit shownFit;
    std::vector<SDL_Rect> areas;       // of the canvas, kept so that a frame allocates nothing
    std::vector<SDL_Rect> windowAreas; // of the window, sent to the display at the present
    std::vector<uint32_t> plain;  // for the drawing check: the picture stretched whole
};

// The canvas stretched over the picture of the fit, within the area a of it, into pixels whose
// first is the picture's top-left.
void SoftwareFrame::stretchCanvas(const ScreenFit& fit, const SDL_Rect& a, uint8_t* to, int pitch) {
    stretchArea(static_cast<const uint8_t*>(canvas->pixels), canvas->pitch, fit.width, fit.height, a, to, pitch);
}

// The drawing check of a stretch done in parts: the picture in the window against the canvas
// stretched whole.
void SoftwareFrame::checkStretch(SDL_Surface* window, const ScreenFit& fit) {
    plain.resize(static_cast<size_t>(fit.width) * fit.height);
    stretchCanvas(fit, {0, 0, fit.width, fit.height}, reinterpret_cast<uint8_t*>(plain.data()), fit.width * 4);
    std::vector<uint32_t> drawn(plain.size());
    for (int y = 0; y < fit.height; ++y)
        std::memcpy(&drawn[size_t(y) * size_t(fit.width)],
                    static_cast<const uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(fit.y + y) * window->pitch + fit.x * 4,
                    static_cast<size_t>(fit.width) * 4);
    countCheckedPixels(drawn, plain);
}

void SoftwareFrame::draw(bool shownOne, const ScreenFit& fit, SDL_Color bars) {
    SDL_Renderer* r = screen().renderer;
    SDL_Surface* window = SDL_GetWindowSurface(screen().window);
    windowAreas.clear();
    if (window == nullptr) {
        lost();
        return;
    }
    int width = 0, height = 0;
    windowPixelSize(width, height);
    width = std::min(width, window->w);
    height = std::min(height, window->h);
    if (fit.x < 0 || fit.y < 0 || fit.x + fit.width > window->w || fit.y + fit.height > window->h) {
        lost();  // a size not yet the window's own: all drawn again once it is
        return;
    }
    // The canvas: drawn whole when it does not hold the frame on screen, else only where it changed.
    bool whole = !canvasHolds;
    if (shownOne) areas.clear();
    else if (!whole) whole = !changedAreas(areas);
    if (whole) drawFrameList(shownOne);
    else if (!areas.empty()) drawFrameListWithin(areas);
    SDL_RenderFlush(r);
    canvasHolds = true;
    // The window: all of it when it holds something else (another size, another surface, lost).
    const bool windowWhole = whole || window != shownOn || width != shownWidth || height != shownHeight ||
                             fit.x != shownFit.x || fit.y != shownFit.y || fit.width != shownFit.width ||
                             fit.height != shownFit.height;
    const bool natural = fit.width == platform::screenWidth && fit.height == platform::screenHeight;
    auto* picture = static_cast<uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(fit.y) * window->pitch + fit.x * 4;
    const auto show = [&](const SDL_Rect& a) {  // an area of the canvas, or of the stretched picture
        if (natural) {
            SDL_Rect from = a, to{fit.x + a.x, fit.y + a.y, a.w, a.h};
            SDL_BlitSurface(canvas, &from, window, &to);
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
        windowAreas.push_back({0, 0, width, height});
    } else {
        for (const SDL_Rect& a : areas) {
            // Only the pixels that read the area: a line of the editor's grid is a strip 4 pixels
            // wide in a window of 1920 x 1080.
            const SDL_Rect p = natural ? a : stretchedReach(a, fit.width, fit.height);
            if (p.w <= 0 || p.h <= 0) continue;
            show(p);
            windowAreas.push_back({fit.x + p.x, fit.y + p.y, p.w, p.h});
        }
        if (!natural && !areas.empty() && drawingChecked()) checkStretch(window, fit);
    }
    shownOn = window;
    shownWidth = width;
    shownHeight = height;
    shownFit = fit;
}

bool SoftwareFrame::blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha) {
    return blendOntoSoftwareCanvas(canvas, rect, colour, alpha);
}

bool SoftwareFrame::drawSolidArea(const SDL_Rect& area, const uint32_t* pixels, std::span<const SolidRect> rects) {
    SDL_Renderer* r = screen().renderer;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    SDL_Rect within;
    if (SDL_GetRenderTarget(r) != nullptr || !SDL_IntersectRect(&area, &whole, &within) || !SDL_RectEquals(&within, &area))
        return false;
    SDL_RenderFlush(r);  // what was drawn before it, first
    sdlplatform::drawSolidArea(static_cast<uint8_t*>(canvas->pixels), canvas->pitch, area, pixels, rects);
    return true;
}

void SoftwareFrame::present() {
    // Draws nothing of its own (the renderer's target is the canvas), but ends the frame as SDL asks.
    SDL_RenderPresent(screen().renderer);
    if (!windowAreas.empty())
        SDL_UpdateWindowSurfaceRects(screen().window, windowAreas.data(), static_cast<int>(windowAreas.size()));
    windowAreas.clear();
}

}  // namespace

namespace {

// The part of rect on the canvas within the renderer's clip; false where none is.
bool onCanvas(SDL_Surface* canvas, const SDL_Rect& rect, SDL_Rect& area) {
    SDL_Renderer* r = screen().renderer;
    SDL_Rect clip{0, 0, canvas->w, canvas->h};
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(r, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return false;
    }
    return SDL_IntersectRect(&rect, &clip, &area);
}

uint8_t* canvasAt(SDL_Surface* canvas, const SDL_Rect& area) {
    return static_cast<uint8_t*>(canvas->pixels) + static_cast<ptrdiff_t>(area.y) * canvas->pitch + area.x * 4;
}

}  // namespace

bool blendOntoSoftwareCanvas(SDL_Surface* canvas, const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha) {
    SDL_Renderer* r = screen().renderer;
    if (SDL_GetRenderTarget(r) != nullptr) return false;
    SDL_RenderFlush(r);  // what was drawn before it, first
    SDL_Rect area;
    if (!onCanvas(canvas, rect, area)) return true;
    blendSolid(canvasAt(canvas, area), canvas->pitch, area.w, area.h, colour[0], colour[1], colour[2], alpha);
    return true;
}

bool blendPictureOntoSoftwareCanvas(SDL_Surface* canvas, SDL_Texture* texture, const SDL_Rect& rect) {
    SDL_Renderer* r = screen().renderer;
    // Eight pixels at a time or not at all: one at a time, SDL's own blit costs about as much.
    if (!wideVectors() || SDL_GetRenderTarget(r) != nullptr) return false;
    SDL_Rect area;
    if (!onCanvas(canvas, rect, area)) return true;
    SDL_RenderFlush(r);  // what was drawn before it, first
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const uint8_t* from = static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(area.y - rect.y) * pitch +
                          static_cast<ptrdiff_t>(area.x - rect.x) * 4;
    blendPicture(from, pitch, canvasAt(canvas, area), canvas->pitch, area.w, area.h);
    SDL_UnlockTexture(texture);
    return true;
}

ChosenWay softwareFrame() {
    // The window's own pixels, not a texture of another renderer, and sent to the display as they are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, platform::screenWidth, platform::screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = canvas != nullptr ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    SDL_Surface* window = software != nullptr ? SDL_GetWindowSurface(screen().window) : nullptr;
    if (window == nullptr || window->format->BytesPerPixel != 4 || window->format->Rmask != 0xFF0000u ||
        window->format->Gmask != 0xFF00u || window->format->Bmask != 0xFFu) {
        if (software != nullptr) SDL_DestroyRenderer(software);
        SDL_FreeSurface(canvas);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        return {};
    }
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);  // copied onto the window as it is
    return {software, std::make_unique<SoftwareFrame>(canvas)};
}

}  // namespace sdlplatform
