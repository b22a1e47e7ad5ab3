// window.cpp -- the main window and its events, and presentFrame: each frame's steps, from the
// icon and the sound device to the frame drawn onto the window (window_frame.cpp), presented and
// paced.
#include <string>

#include "platform/platform.h"
#include "platform/sdl/life_cycle.h"
#include "platform/sdl/end_signals.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/frame_report.h"
#include "platform/sdl/input.h"
#include "platform/sdl/pointer_hold.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/texture_store.h"
#include "platform/sdl/window_frame.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_size.h"

namespace sdlplatform {
namespace {

Screen theScreen;
unsigned endSignalsTaken = 0;  // the end signals already turned into close requests
bool windowShown = false;
bool firstFrameShown = false;

// The same picture as on screen: nothing to draw or present, but the frame still takes its
// refresh period, for the game counts its time in frames.
void passUnchangedFrame() {
    keepWithinMaximumNow();
    noteFrame(false);
    waitForNextFrame();
}

// The window, hidden until its first frame is drawn, shown with its icon and the pointer as the
// game holds it.
void showWindowOnce() {
    if (windowShown) return;
    showIconNow();
    SDL_ShowWindow(theScreen.window);
    windowShown = true;
    setPointerCaptured(pointerCaptured());
}

void noteFirstFrameShown() {
    if (firstFrameShown) return;
    firstFrameShown = true;
    reportStartUp(theScreen.renderer);
}

// Takes every pending event: remembers a close request, follows the displays and the window's
// size; true when the window needs its picture again (exposed or resized).
bool takePendingEvents() {
    SDL_Event e;
    bool repaint = false;
    // SIGINT or SIGTERM since the last look: a request to end, as a quit event would be.
    if (endSignalCount() != endSignalsTaken) {
        endSignalsTaken = endSignalCount();
        theScreen.closePending = true;
    }
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) theScreen.closePending = true;
        if (e.type == SDL_DISPLAYEVENT) limitWindowSize();
        if (e.type != SDL_WINDOWEVENT) continue;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: theScreen.closePending = true; break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: readRefreshPeriod(theScreen.window); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            keepWithinMaximum(e.window.data1, e.window.data2);
            repaint = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: repaint = true; break;
        default: break;
        }
    }
    return repaint;
}

}  // namespace

void destroyScreen() {
    if (theScreen.window != nullptr) letPointerGo(theScreen.window);
    freeWindowFrame();
    freeTextures();
    freeWindowIcon();
    if (theScreen.renderer != nullptr) SDL_DestroyRenderer(theScreen.renderer);
    if (theScreen.window != nullptr) SDL_DestroyWindow(theScreen.window);
    theScreen = Screen{};
    windowShown = false;
}

Screen& screen() { return theScreen; }

bool fillsDisplay() {
    return theScreen.window != nullptr && (SDL_GetWindowFlags(theScreen.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

ScreenFit pictureIn(int width, int height) { return fitScreen(width, height, fillsDisplay()); }

void pumpWhileBlocked() {
    if (takePendingEvents()) showCanvasAgain();
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::theScreen;

void createMainWindow(int, int width, int height, const char* title) {
    if (const std::string* failure = sdlplatform::videoFailure()) sdlplatform::failWithoutWindow(*failure);
    if (theScreen.window != nullptr && sdlplatform::fillsDisplay()) {
        SDL_SetWindowTitle(theScreen.window, title);  // opened again while it fills the display: it goes on so
        return;
    }
    if (theScreen.window != nullptr) {
        // Opened again (after a custom level load): the same window, back to its first shape.
        SDL_SetWindowTitle(theScreen.window, title);
        SDL_RestoreWindow(theScreen.window);
        SDL_SetWindowSize(theScreen.window, width, height);
        SDL_SetWindowPosition(theScreen.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_RaiseWindow(theScreen.window);
        return;
    }
    // Hidden until its first frame is ready, so no empty window shows while pictures decode.
    theScreen.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (theScreen.window == nullptr) sdlplatform::failWithoutWindow(SDL_GetError());
}

void setWindowTopmost(int, bool on) {
    theScreen.topmostWanted = on;
    if (theScreen.window != nullptr) SDL_SetWindowAlwaysOnTop(theScreen.window, on ? SDL_TRUE : SDL_FALSE);
}

void createDrawingSurface(int width, int height) {
    sdlplatform::Screen& s = theScreen;
    if (s.window == nullptr) sdlplatform::failWithoutWindow("there is no window to draw in");
    // The frame is drawn at the game's screen size (the canvas, the backdrop, the pointer's
    // range), whatever the window's: a surface of another size is one this platform cannot give.
    if (width != platform::screenWidth || height != platform::screenHeight)
        sdlplatform::failWithoutWindow("a drawing surface of " + std::to_string(width) + " x " + std::to_string(height) +
                                       " was asked for; the window draws the game's screen of " +
                                       std::to_string(platform::screenWidth) + " x " +
                                       std::to_string(platform::screenHeight));
    if (s.renderer == nullptr) {
        if (!sdlplatform::startWindowFrame()) sdlplatform::failWithoutWindow(SDL_GetError());
        sdlplatform::limitWindowSize();  // here: an OpenGL renderer makes the system window anew
        sdlplatform::startPacing(s.renderer, s.window);
    }
    // The canvas, of the game's screen size, is made when the window first has another size.
}

void setFrameColour(uint8_t red, uint8_t green, uint8_t blue) {
    if (sdlplatform::setBarColour(SDL_Color{red, green, blue, 255}) && sdlplatform::fillsDisplay())
        sdlplatform::shownLost();
}

bool pollWindowEvent() {
    // All of the queue, not one event: a close request is answered in the frame after it came,
    // however many other events came with it. Resizing needs nothing more: each frame is drawn
    // for whatever the window's size is, and the pointer is converted with the size of the moment.
    sdlplatform::takePendingEvents();
    const bool close = theScreen.closePending;
    theScreen.closePending = false;
    return close;
}

void presentFrame() {
    using namespace sdlplatform;
    if (theScreen.renderer == nullptr) return;
    showIconWhenReady();
    settleSound();
    if (!frameToDraw()) {
        passUnchangedFrame();
        return;
    }
    drawFrame();
    showWindowOnce();
    keepWithinMaximumNow();
    presentFrameDrawn();
    notePresent();
    noteFrame(true);
    noteFirstFrameShown();
    awaitFrameTurn();
}

}  // namespace platform
