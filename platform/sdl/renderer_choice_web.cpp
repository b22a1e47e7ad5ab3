// renderer_choice_web.cpp -- in the browser the way onto the window is always the page's canvas.
// Its frames are drawn by the processor into a screen in memory with the simulator's own drawing
// (platform/common/picture_draw.h), so that the page shows the very pixels of the simulator's
// screenshots (SDL's software renderer, without the desktop's SIMD blending here, rounds one
// level apart in most blended pixels); only where the frame changed, and only those areas are
// copied into the page's canvas of the game's size, which the page scales to fit its window
// (page.js). SDL's software renderer is still the window's renderer, over a surface nothing
// shows: the texture store makes its textures with it.
#include "platform/sdl/renderer_choice.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/common/picture_cache.h"
#include "platform/common/picture_draw.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/page.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

using platform::screenHeight;
using platform::screenWidth;

const std::string nothingReplaced;

class PageCanvas final : public WindowWay {
public:
    explicit PageCanvas(SDL_Surface* unseen) : unseen(unseen), pixels(size_t(screenWidth) * screenHeight * 4, 255) {}
    ~PageCanvas() override { SDL_FreeSurface(unseen); }

    // The page's canvas has the game's size whatever the page's; the page scales it.
    void windowPixelSize(int& width, int& height) override {
        width = screenWidth;
        height = screenHeight;
    }
    void draw(bool shownOne, const ScreenFit& fit, SDL_Color bars) override;
    void present() override;
    void lost() override {
        screenHolds = false;
        pageHolds = false;
    }

private:
    void drawWithin(const FrameList& list, const SDL_Rect& area);
    const Picture* pictureOf(const Image& image);

    SDL_Surface* unseen;        // the software renderer's target, which nothing shows
    std::vector<uint8_t> pixels;  // the game's screen, 8-bit RGBA (its alpha stays 255)
    bool screenHolds = false;   // it holds the frame on screen
    bool pageHolds = false;     // the page's canvas holds it too
    bool colourShown = false;
    SDL_Color pageColour{0, 0, 0, 255};
    std::map<const uint8_t*, std::shared_ptr<const Picture>> pictures;  // decoded once, by their data
    std::vector<SDL_Rect> areas;  // of the screen, kept so that a frame allocates nothing
    std::vector<SDL_Rect> shown;  // copied into the page at the present
};

const Picture* PageCanvas::pictureOf(const Image& image) {
    auto it = pictures.find(image.png);
    if (it == pictures.end()) it = pictures.emplace(image.png, platform::cachedPicture(image.png, image.size)).first;
    return it->second.get();
}

// The list's clear colour and then each of its calls, within the area only.
void PageCanvas::drawWithin(const FrameList& list, const SDL_Rect& area) {
    const platform::ScreenArea within{area.x, area.y, area.x + area.w, area.y + area.h};
    for (int y = within.y0; y < within.y1; ++y) {
        uint8_t* d = &pixels[(size_t(y) * screenWidth + size_t(within.x0)) * 4];
        for (int x = within.x0; x < within.x1; ++x, d += 4) {
            d[0] = list.red;
            d[1] = list.green;
            d[2] = list.blue;
        }
    }
    for (const DrawCall& call : list.calls) {
        if (call.x >= within.x1 || call.y >= within.y1 || call.x + call.width <= within.x0 ||
            call.y + call.height <= within.y0)
            continue;
        const Picture* p = call.image != nullptr ? pictureOf(*call.image) : nullptr;
        if (p != nullptr)
            platform::drawPicture(pixels.data(), *p, call.x, call.y, call.width, call.height, call.opacity, within);
    }
}

void PageCanvas::draw(bool shownOne, const ScreenFit&, SDL_Color bars) {
    // Around the picture, the frame's colour, as the bars beside it in fullscreen on the desktop.
    if (!colourShown || bars.r != pageColour.r || bars.g != pageColour.g || bars.b != pageColour.b) {
        setPageColour(bars.r, bars.g, bars.b);
        pageColour = bars;
        colourShown = true;
    }
    shown.clear();
    if (shownOne && screenHolds) {  // shown again under a dialog: the page's canvas still has it
        if (!pageHolds) shown.push_back({0, 0, screenWidth, screenHeight});
        pageHolds = true;
        return;
    }
    const FrameList& list = collectedFrameList();
    const bool whole = !screenHolds || shownOne || !changedAreas(areas);
    if (whole) {
        areas.assign(1, SDL_Rect{0, 0, screenWidth, screenHeight});
    }
    for (const SDL_Rect& a : areas) drawWithin(list, a);
    screenHolds = true;
    if (whole || !pageHolds) shown.push_back({0, 0, screenWidth, screenHeight});
    else shown = areas;
    pageHolds = true;
}

void PageCanvas::present() {
    SDL_RenderPresent(screen().renderer);  // draws nothing that shows, but ends the frame as SDL asks
    for (const SDL_Rect& a : shown) showOnPage(pixels.data(), screenWidth * 4, a.x, a.y, a.w, a.h);
    shown.clear();
}

}  // namespace

ChosenWay chooseWindowWay() {
    SDL_Surface* unseen = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = unseen != nullptr ? SDL_CreateSoftwareRenderer(unseen) : nullptr;
    if (software == nullptr) {
        SDL_FreeSurface(unseen);
        return {};
    }
    return {software, std::make_unique<PageCanvas>(unseen)};
}

// The page's canvas replaces no accelerated renderer: it is the page's one way.
const std::string& replacedRenderer() { return nothingReplaced; }
const char* replacedDrawing() { return ""; }

}  // namespace sdlplatform
