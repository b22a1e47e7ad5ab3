// window_frame.cpp -- each frame onto the window: compared with the one on screen, drawn through
// the way chosen once (straight onto the window at the game's own size, stretched over it, or in
// fullscreen over the part the picture takes, bars beside it, at another) and presented. What
// the window, the way and the backdrop hold of the frame on screen is let go in one call.
#include "platform/sdl/window_frame.h"

#include <atomic>
#include <memory>
#include <utility>

#include "platform/sdl/backdrop.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/screen.h"

namespace sdlplatform {
namespace {

std::unique_ptr<WindowWay> way;
// What is shown was lost or the window changed its size: the next frame is drawn even if it is
// the same as the last. Set by an event watch, so that no event has to be taken for it.
std::atomic<bool> repaintWanted{true};
bool presented = false;  // a frame was presented since the window was made
int drawnWidth = 0, drawnHeight = 0;  // the window's size in pixels when the last frame was drawn
SDL_Color barColour{0, 0, 0, 255};  // beside the picture in fullscreen: the frame's colour

int noteLoss(void*, SDL_Event* e) {
    if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) shownLost();
    if (e->type == SDL_WINDOWEVENT) switch (e->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: shownLost(); break;
            default: break;
        }
    return 0;
}

void drawToWindow(bool shownOne) {
    way->windowPixelSize(drawnWidth, drawnHeight);
    way->draw(shownOne, pictureIn(drawnWidth, drawnHeight), barColour);
}

void presentToWindow() {
    way->present();
    presented = true;
}

// The window shows the frame on screen as it was drawn: not lost, nor of another size since.
bool pictureStillShown() {
    int width = 0, height = 0;
    way->windowPixelSize(width, height);
    return presented && !repaintWanted && width == drawnWidth && height == drawnHeight;
}

}  // namespace

bool startWindowFrame() {
    ChosenWay chosen = chooseWindowWay();
    if (chosen.renderer == nullptr) return false;
    screen().renderer = chosen.renderer;
    way = std::move(chosen.way);
    SDL_AddEventWatch(noteLoss, nullptr);
    return true;
}

bool frameToDraw() {
    const bool changed = frameListChanged();  // the pictures it draws first made textures
    const bool stillShown = pictureStillShown();
    return changed || !stillShown;
}

void drawFrame() {
    repaintWanted = false;
    drawToWindow(false);
    noteFrameListShown();
}

void presentFrameDrawn() { presentToWindow(); }

void showCanvasAgain() {
    if (way == nullptr || !presented || !frameListShown()) return;
    drawToWindow(true);
    presentToWindow();
}

void shownLost() {
    if (way != nullptr) way->lost();
    forgetBackdrop();
    repaintWanted = true;
}

bool blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha) {
    return way != nullptr && way->blendOntoCanvas(rect, colour, alpha);
}

bool drawSolidAreaOntoCanvas(const SDL_Rect& area, const uint32_t* pixels, std::span<const SolidRect> rects) {
    return way != nullptr && way->drawSolidArea(area, pixels, rects);
}

bool blendPictureOntoCanvas(SDL_Texture* texture, const SDL_Rect& rect) {
    return way != nullptr && way->blendPictureOntoCanvas(texture, rect);
}

bool setBarColour(SDL_Color colour) {
    SDL_Color& c = barColour;
    if (c.r == colour.r && c.g == colour.g && c.b == colour.b) return false;
    c = SDL_Color{colour.r, colour.g, colour.b, 255};
    return true;
}

void freeWindowFrame() {
    forgetFrameLists();
    freeBackdrop();
    way.reset();
    presented = false;
}

}  // namespace sdlplatform
