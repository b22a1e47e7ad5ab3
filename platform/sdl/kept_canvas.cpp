// kept_canvas.cpp -- the frame onto a window of another size than the game's screen, through
// textures kept from frame to frame. The frame is drawn into a canvas of the game's screen, only
// within the areas where it differs from the last one drawn there (the same calls give the same
// pixels). The canvas is stretched smoothly into a texture of the window's size, again only within
// the changed areas (grown by the pixels that smooth scaling reads around them), and that texture
// is copied onto the window; where much changed, the canvas is stretched onto the window instead.
// Each part of a stretch is drawn as the whole stretch clipped to it: the same pixels as
// stretching it all. At the game's own size the frame is drawn straight onto the window. In
// fullscreen the picture keeps its proportions, and the bars beside it are cleared in their colour.
#include "platform/sdl/kept_canvas.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/drawing_check.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

// Beyond this share of the window changed, the canvas is stretched whole onto the window.
constexpr double mostChanged = 0.3;

double pixelsOf(const std::vector<SDL_Rect>& areas) {
    double pixels = 0;
    for (const SDL_Rect& a : areas) pixels += double(a.w) * a.h;
    return pixels;
}

SDL_Texture* makeTarget(int width, int height) {
    SDL_Texture* t =
        SDL_CreateTexture(screen().renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (t == nullptr) failWithoutWindow(SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

// In fullscreen the bars beside the picture: the whole window cleared in their colour.
void clearWindow(SDL_Renderer* r, SDL_Color bars) {
    SDL_SetRenderDrawColor(r, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(r);
}

class KeptCanvas final : public WindowWay {
public:
    ~KeptCanvas() override;
    void windowPixelSize(int& pixelWidth, int& pixelHeight) override {
        SDL_GetRendererOutputSize(screen().renderer, &pixelWidth, &pixelHeight);
    }
    void draw(bool shownOne, const ScreenFit& fit, SDL_Color bars) override;
    void present() override { SDL_RenderPresent(screen().renderer); }
    void lost() override {
        canvasHolds = false;
        stretchedHolds = false;
    }

private:
    void checkStretch(SDL_Renderer* r);

    SDL_Texture* canvas = nullptr;
    bool canvasHolds = false;       // the canvas holds the frame on screen
    SDL_Texture* stretched = nullptr;
    int width = 0, height = 0;      // the stretched texture's size
    bool stretchedHolds = false;    // it holds the canvas, stretched
    std::vector<SDL_Rect> areas;    // kept, so that a frame allocates nothing
    std::vector<SDL_Rect> windowAreas;
    std::vector<uint32_t> drawn, plain;  // for the drawing check
};

// The drawing check of the stretch: the kept texture against the canvas stretched whole into it.
void KeptCanvas::checkStretch(SDL_Renderer* r) {
    const SDL_Rect whole{0, 0, width, height};
    drawn.resize(static_cast<size_t>(width) * height);
    plain.resize(drawn.size());
    SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, drawn.data(), width * 4);
    SDL_RenderCopy(r, canvas, nullptr, nullptr);
    SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, plain.data(), width * 4);
    countCheckedPixels(drawn, plain);
}

void KeptCanvas::draw(bool shownOne, const ScreenFit& fit, SDL_Color bars) {
    SDL_Renderer* r = screen().renderer;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(r, &windowWidth, &windowHeight);
    const SDL_Rect picture{fit.x, fit.y, fit.width, fit.height};
    if (picture.x == 0 && picture.y == 0 && picture.w == platform::screenWidth && picture.h == platform::screenHeight) {
        // At the game's own size, copying a kept canvas onto the window costs as much as drawing
        // the whole frame there (llvmpipe, 2 cores): it is drawn there.
        SDL_SetRenderTarget(r, nullptr);
        drawFrameList(shownOne);
        lost();
        return;
    }
    if (canvas == nullptr) {
        canvas = makeTarget(platform::screenWidth, platform::screenHeight);
        canvasHolds = false;
    }
    if (stretched == nullptr || width != picture.w || height != picture.h) {
        if (stretched != nullptr) SDL_DestroyTexture(stretched);
        stretched = makeTarget(picture.w, picture.h);
        SDL_SetTextureScaleMode(stretched, SDL_ScaleModeNearest);
        width = picture.w;
        height = picture.h;
        stretchedHolds = false;
    }
    // What changed since the frame on screen (nothing when it is shown again), in the canvas and
    // in the stretched picture.
    bool whole = false;
    if (shownOne) areas.clear();
    else whole = !changedAreas(areas);
    windowAreas.clear();
    if (whole) windowAreas.push_back({0, 0, width, height});
    else
        for (const SDL_Rect& a : areas) windowAreas.push_back(stretchedRect(a, width, height));
    // The canvas: drawn whole when it does not hold the frame on screen or much changed (each
    // area is a pass over the calls), else only where it changed.
    if (!canvasHolds || pixelsOf(areas) > mostChanged * double(platform::screenWidth) * platform::screenHeight) {
        if (!canvasHolds) stretchedHolds = false;
        whole = true;
        areas.assign(1, SDL_Rect{0, 0, platform::screenWidth, platform::screenHeight});
    }
    if (whole || !areas.empty()) {
        SDL_SetRenderTarget(r, canvas);
        if (whole) drawFrameList(shownOne);
        else drawFrameListWithin(areas);
    }
    canvasHolds = true;
    // The stretch, smooth as the simulator's screenshots.
    SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
    const bool barsShow = width != windowWidth || height != windowHeight;
    if (pixelsOf(windowAreas) > mostChanged * double(width) * height) {
        // Much changed: stretched whole onto the window, which costs less than stretching that
        // much into the kept texture and copying it.
        SDL_SetRenderTarget(r, nullptr);
        if (barsShow) clearWindow(r, bars);
        SDL_RenderCopy(r, canvas, nullptr, &picture);
        stretchedHolds = false;
        return;
    }
    SDL_SetRenderTarget(r, stretched);
    if (!stretchedHolds) {
        SDL_RenderCopy(r, canvas, nullptr, nullptr);
    } else if (!windowAreas.empty()) {
        for (const SDL_Rect& a : windowAreas) {
            SDL_RenderSetClipRect(r, &a);
            SDL_RenderCopy(r, canvas, nullptr, nullptr);
        }
        SDL_RenderSetClipRect(r, nullptr);
        if (drawingChecked()) checkStretch(r);
    }
    stretchedHolds = true;
    SDL_SetRenderTarget(r, nullptr);
    if (barsShow) clearWindow(r, bars);
    SDL_RenderCopy(r, stretched, nullptr, &picture);
}

KeptCanvas::~KeptCanvas() {
    if (screen().renderer != nullptr) {
        if (canvas != nullptr) SDL_DestroyTexture(canvas);
        if (stretched != nullptr) SDL_DestroyTexture(stretched);
    }
}

}  // namespace

std::unique_ptr<WindowWay> keptCanvas() { return std::make_unique<KeptCanvas>(); }

}  // namespace sdlplatform
