// window.cpp -- life cycle, the main window and its events, and presentFrame: each frame's steps,
// from the icon and the sound device to the frame drawn onto the window (window_frame.cpp),
// presented and paced.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/common/picture_cache.h"
#include "platform/common/random.h"
#include "platform/platform.h"
#include "platform/sdl/end_signals.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/frame_report.h"
#include "platform/sdl/input.h"
#include "platform/sdl/options.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/start_failure.h"
#include "platform/sdl/system_help.h"
#include "platform/sdl/texture_store.h"
#include "platform/sdl/window_frame.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_size.h"

namespace sdlplatform {
namespace {

Screen theScreen;
bool videoReady = false;
std::string videoError;  // why the video subsystem did not start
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

// Drivers that show nothing: used only when SDL_VIDEODRIVER names them. SDL would fall back on
// one when no display can be opened, and the game would run unseen until it is killed.
bool showsNothing(const char* driver) {
    for (const char* name : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, name) == 0) return true;
    return false;
}

// Starts the video subsystem with the driver SDL_VIDEODRIVER names, or else with the first driver
// that opens a real display; false (with videoError) when none does.
bool startVideo() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0') return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::string tried;
    bool started = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers() && !started; ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (driver == nullptr || showsNothing(driver)) continue;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // SDL's own reason, for each driver that failed: a display that refused us says why.
        if (!started) tried += (tried.empty() ? "" : ", ") + std::string(driver) + ": " + SDL_GetError();
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const char* display = SDL_getenv("DISPLAY");
    if (!started)
        videoError = "no display could be opened (DISPLAY " +
                     (display != nullptr ? "is '" + std::string(display) + "'" : std::string("is not set")) +
                     "; tried " + tried + ")";
    return started;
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

void destroyScreen() {
    freeWindowFrame();
    freeTextures();
    freeWindowIcon();
    if (theScreen.renderer != nullptr) SDL_DestroyRenderer(theScreen.renderer);
    if (theScreen.window != nullptr) SDL_DestroyWindow(theScreen.window);
    theScreen = Screen{};
    windowShown = false;
}

}  // namespace

Screen& screen() { return theScreen; }

bool fillsDisplay() {
    return theScreen.window != nullptr && (SDL_GetWindowFlags(theScreen.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

ScreenFit pictureIn(int width, int height) { return fitScreen(width, height, fillsDisplay()); }

void failWithoutWindow(const std::string& reason) {
    std::fprintf(stderr, "quarvex: cannot open a window: %s.%s\n", reason.c_str(), noWindowHint);
    showStartFailure("Quarvex cannot open its window: " + reason + ".");
    destroyScreen();
    closeSound();
    SDL_Quit();
    std::exit(1);
}

void pumpWhileBlocked() {
    if (takePendingEvents()) showCanvasAgain();
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::theScreen;

void startServices() {
    sdlplatform::noteProgramStart();
    sdlplatform::options();  // the QUARVEX_* switches, read from the environment once, here
    // Decoded pictures and textures are large blocks that come and go. Each gets pages of its own
    // and hands them back when freed: else the allocator, after the first such block is freed,
    // keeps the later ones in its heap, where the freed pixels stay resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Software OpenGL (llvmpipe) fills some megabytes of small blocks with each frame's drawing and
    // frees them once it is drawn. Fixing the threshold above also fixed the heap's trimming at
    // 128 KB: the heap gave those pages back after every frame and took them anew, zeroed, for
    // the next. It keeps them now; the frames that decode pictures give them back first.
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
    sdlplatform::startFrameReport();
    std::random_device entropy;
    uint64_t seed = (static_cast<uint64_t>(entropy()) << 32) ^ entropy() ^
                    static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The benchmarks compare runs of the same level, colour and background (as the simulator's seed).
    if (sdlplatform::options().seedFixed) seed = sdlplatform::options().seed;
    seedRandom(seed);
}

bool endRequested() { return sdlplatform::endSignalCount() != 0; }

void startSubsystems() {
    // The picture scaling must match the simulator's bilinear screenshots; set before any texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // In fullscreen the window stays when another window takes the focus (it is kept on top).
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    sdlplatform::watchEndSignals();
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || !sdlplatform::startVideo()) {
        if (sdlplatform::videoError.empty()) sdlplatform::videoError = SDL_GetError();
    } else {
        sdlplatform::videoReady = true;
        // The window keeps every picture it drew as a texture: none is decoded before it is drawn.
        decodePicturesOnUse();
        // Presses and releases are counted as they arrive (keepInputEvents) and never queued; the
        // other input events would only pile up in the queue, since the game reads the position
        // and the held state from snapshots.
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEWHEEL, SDL_TEXTEDITING, SDL_TEXTINPUT, SDL_KEYMAPCHANGED,
                            SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION, SDL_MULTIGESTURE, SDL_DROPFILE,
                            SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE, SDL_AUDIODEVICEADDED,
                            SDL_AUDIODEVICEREMOVED})
            SDL_EventState(type, SDL_IGNORE);
        SDL_SetEventFilter(sdlplatform::keepInputEvents, nullptr);
        SDL_StopTextInput();
    }
    sdlplatform::openSound();  // plays nothing when there is no sound device
}

void shutDown() {
    sdlplatform::writeFrameReport();
    sdlplatform::destroyScreen();
    sdlplatform::closeSound();
    SDL_Quit();
}

void createMainWindow(int, int width, int height, const char* title) {
    if (!sdlplatform::videoReady) sdlplatform::failWithoutWindow(sdlplatform::videoError);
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

void setFullscreen(bool on) {
    SDL_Window* w = theScreen.window;
    if (w == nullptr || sdlplatform::fillsDisplay() == on) return;
    // The desktop's own mode: no change of the display's resolution, the picture is scaled.
    SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdlplatform::shownLost();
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
