// renderer_choice_web.cpp -- in the browser the way onto the window is always the page's canvas:
// SDL's software renderer draws into a canvas of the game's screen in memory, only where the frame
// changed (as the desktop's software canvas, and so the very pixels of the simulator's
// screenshots), and only those areas are copied into the page's canvas of the same size, which the
// page scales to fit its window (page.js).
#include "platform/sdl/renderer_choice.h"

#include <memory>
#include <vector>

#include "platform/sdl/frame_list.h"
#include "platform/sdl/page.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/screen_size.h"
#include "platform/sdl/software_frame.h"

namespace sdlplatform {
namespace {

const std::string pageCanvasName = "the page's canvas";

class PageCanvas final : public WindowWay {
public:
    explicit PageCanvas(SDL_Surface* canvas) : canvas(canvas) {}
    ~PageCanvas() override { SDL_FreeSurface(canvas); }

    // The page's canvas has the game's size whatever the page's; the page scales it.
    void windowPixelSize(int& width, int& height) override {
        width = screenWidth;
        height = screenHeight;
    }
    void draw(bool shownOne, const ScreenFit& fit, SDL_Color bars) override;
    void present() override;
    bool blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha) override {
        return blendOntoSoftwareCanvas(canvas, rect, colour, alpha);
    }
    void lost() override {
        canvasHolds = false;
        pageHolds = false;
    }

private:
    SDL_Surface* canvas;        // the game's screen; the software renderer draws into it
    bool canvasHolds = false;   // it holds the frame on screen
    bool pageHolds = false;     // the page's canvas holds it too
    bool colourShown = false;
    SDL_Color pageColour{0, 0, 0, 255};
    std::vector<SDL_Rect> areas;  // of the canvas, kept so that a frame allocates nothing
    std::vector<SDL_Rect> shown;  // copied into the page at the present
};

void PageCanvas::draw(bool shownOne, const ScreenFit&, SDL_Color bars) {
    // Around the picture, the frame's colour, as the bars beside it in fullscreen on the desktop.
    if (!colourShown || bars.r != pageColour.r || bars.g != pageColour.g || bars.b != pageColour.b) {
        setPageColour(bars.r, bars.g, bars.b);
        pageColour = bars;
        colourShown = true;
    }
    bool whole = !canvasHolds;
    if (shownOne) areas.clear();
    else if (!whole) whole = !changedAreas(areas);
    if (whole) drawFrameList(shownOne);
    else if (!areas.empty()) drawFrameListWithin(areas);
    SDL_RenderFlush(screen().renderer);
    canvasHolds = true;
    shown.clear();
    if (whole || !pageHolds) shown.push_back({0, 0, screenWidth, screenHeight});
    else shown = areas;
    pageHolds = true;
}

void PageCanvas::present() {
    SDL_RenderPresent(screen().renderer);  // draws nothing of its own, but ends the frame as SDL asks
    const auto* pixels = static_cast<const uint8_t*>(canvas->pixels);
    for (const SDL_Rect& a : shown) showOnPage(pixels, canvas->pitch, a.x, a.y, a.w, a.h);
    shown.clear();
}

}  // namespace

ChosenWay chooseWindowWay() {
    // The same canvas as the desktop's software one: 32 bits, the same blending.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = canvas != nullptr ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    if (software == nullptr) {
        SDL_FreeSurface(canvas);
        return {};
    }
    return {software, std::make_unique<PageCanvas>(canvas)};
}

const std::string& replacedRenderer() { return pageCanvasName; }

}  // namespace sdlplatform
