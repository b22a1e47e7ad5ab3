// window.cpp -- life cycle, the main window, the frame drawn onto it (through a canvas stretched
// onto it when the window has another size than the game's screen), events and frame pacing.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "platform/common/picture_cache.h"
#include "platform/common/random.h"
#include "platform/platform.h"
#include "platform/sdl/frame_report.h"
#include "platform/sdl/sdl_screen.h"

namespace sdlplatform {
namespace {

using Clock = std::chrono::steady_clock;

Screen theScreen;
bool videoReady = false;
std::string videoError;  // why the video subsystem did not start

// Presenting waits for the vertical blank where the renderer can. Where it cannot (no vsync,
// the software renderer, a virtual display), frames are paced here to the display's refresh.
struct Pacing {
    Clock::duration period = std::chrono::microseconds(16667);
    bool selfPaced = false;
    int quickPresents = 0;  // presents in a row that came back well before a refresh
    Clock::duration measured{};  // ordinary intervals between presents, summed over a window
    int intervals = 0;
    Clock::time_point lastPresent{};
    Clock::time_point nextFrame{};
};
Pacing pacing;

// The window's content was lost or changed its size: the next frame is drawn even if it is the
// same as the last. Set by an event watch, so that no event has to be taken for it.
std::atomic<bool> repaintWanted{true};
int drawnWidth = 0, drawnHeight = 0;  // the window's size in pixels when the last frame was drawn

int noteRepaint(void*, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT) switch (e->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: repaintWanted = true; break;
            default: break;
        }
    return 0;
}

// Draws the collected frame (or the one on screen again) onto the window: straight onto it at
// the game's own size, else into the canvas, which is then stretched over the window.
void drawToWindow(bool shownOne) {
    Screen& s = theScreen;
    SDL_GetRendererOutputSize(s.renderer, &drawnWidth, &drawnHeight);
    if (drawnWidth == screenWidth && drawnHeight == screenHeight) {
        SDL_SetRenderTarget(s.renderer, nullptr);
        drawFrameList(shownOne);
        return;
    }
    if (s.canvas == nullptr) {
        s.canvas = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screenWidth,
                                     screenHeight);
        if (s.canvas == nullptr) failWithoutWindow(SDL_GetError());
        SDL_SetTextureBlendMode(s.canvas, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(s.canvas, SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(s.renderer, s.canvas);
    drawFrameList(shownOne);
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.canvas, nullptr, nullptr);
}

// Start-up report (QUARVEX_STARTUP_REPORT=1): time from the start to the first frame shown.
Clock::time_point startTime;
bool firstFrameShown = false;
bool windowShown = false;

void readRefreshPeriod() {
    SDL_DisplayMode mode;
    int hz = 60;
    const int display = SDL_GetWindowDisplayIndex(theScreen.window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    pacing.period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

void waitForFrameSlot() {
    const Clock::time_point now = Clock::now();
    // After a long frame (a dialog, the first decode) start the rhythm again instead of racing.
    if (now > pacing.nextFrame + std::chrono::milliseconds(2)) pacing.nextFrame = now;
    else std::this_thread::sleep_until(pacing.nextFrame);
    pacing.nextFrame += pacing.period;
}

void paceOurselves(Clock::time_point now) {
    pacing.selfPaced = true;
    pacing.nextFrame = now + pacing.period;
    SDL_RenderSetVSync(theScreen.renderer, 0);  // one pacer only: SDL's stand-in rounds to whole ms
}

// Presents that keep coming back far sooner than a refresh did not wait for the vertical blank;
// intervals that are a little short on average come from a stand-in for it (SDL's, at 16 ms for
// 60 Hz). Either way the frames are paced here from then on.
void notePresentDuration() {
    constexpr int window = 30;
    const Clock::time_point now = Clock::now();
    if (!pacing.selfPaced && pacing.lastPresent != Clock::time_point{}) {
        const Clock::duration interval = now - pacing.lastPresent;
        pacing.quickPresents = interval < pacing.period / 2 ? pacing.quickPresents + 1 : 0;
        if (interval < pacing.period * 2) {  // not a frame held up by a dialog or the start-up
            pacing.measured += interval;
            ++pacing.intervals;
        }
        if (pacing.quickPresents >= 12 || (pacing.intervals == window && pacing.measured < pacing.period * window * 97 / 100))
            paceOurselves(now);
        if (pacing.intervals == window) {
            pacing.measured = {};
            pacing.intervals = 0;
        }
    }
    pacing.lastPresent = now;
}

void reportStartUp() {
    firstFrameShown = true;
    const char* wanted = std::getenv("QUARVEX_STARTUP_REPORT");
    if (wanted == nullptr || std::string(wanted) != "1") return;
    SDL_RendererInfo info;
    const char* renderer = SDL_GetRendererInfo(theScreen.renderer, &info) == 0 ? info.name : "unknown";
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startTime).count();
    const char* sound = soundDriver();
    // Pictures are decoded when first drawn; the first frame decoded only those it draws.
    const std::string decoding = std::to_string(platform::pictureDecodeCount()) + " pictures decoded";
    std::printf("quarvex: first frame after %lld ms (%s; renderer %s, sound %s)\n", static_cast<long long>(ms),
                decoding.c_str(), renderer, sound != nullptr ? sound : "none");
    std::fflush(stdout);
}

void destroyScreen() {
    freeAllPictures();
    if (theScreen.canvas != nullptr) SDL_DestroyTexture(theScreen.canvas);
    if (theScreen.renderer != nullptr) SDL_DestroyRenderer(theScreen.renderer);
    if (theScreen.window != nullptr) SDL_DestroyWindow(theScreen.window);
    theScreen = Screen{};
    windowShown = false;
}

}  // namespace

Screen& screen() { return theScreen; }

void failWithoutWindow(const std::string& reason) {
    std::fprintf(stderr, "quarvex: cannot open a window: %s. Is a display available (DISPLAY / WAYLAND_DISPLAY)?\n",
                 reason.c_str());
    destroyScreen();
    closeSound();
    SDL_Quit();
    std::exit(1);
}

void showCanvasAgain() {
    Screen& s = theScreen;
    if (s.renderer == nullptr || !firstFrameShown || !frameListShown()) return;
    drawToWindow(true);
    SDL_RenderPresent(s.renderer);
}

void pumpWhileBlocked() {
    SDL_Event e;
    bool repaint = false;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) theScreen.closePending = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) theScreen.closePending = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                repaint = true;
        }
    }
    if (repaint) showCanvasAgain();
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::theScreen;

void startServices() {
    sdlplatform::startTime = sdlplatform::Clock::now();
    sdlplatform::startFrameReport();
    std::random_device entropy;
    uint64_t seed = (static_cast<uint64_t>(entropy()) << 32) ^ entropy() ^
                    static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The benchmarks compare runs of the same level, colour and background (as the simulator's seed).
    const char* fixed = std::getenv("QUARVEX_SEED");
    if (fixed != nullptr && *fixed != '\0') seed = std::strtoull(fixed, nullptr, 10);
    seedRandom(seed);
}

void startSubsystems() {
    // The picture scaling must match the simulator's bilinear screenshots; set before any texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        sdlplatform::videoError = SDL_GetError();
    } else {
        sdlplatform::videoReady = true;
        // The window keeps every picture it drew as a texture: none is decoded before it is drawn.
        decodePicturesOnUse();
        // The game reads keys and the mouse from snapshots; their events would only pile up in
        // the queue, which the frame loop empties one event per frame.
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_KEYDOWN,
                            SDL_KEYUP, SDL_TEXTEDITING, SDL_TEXTINPUT, SDL_KEYMAPCHANGED, SDL_FINGERDOWN,
                            SDL_FINGERUP, SDL_FINGERMOTION, SDL_MULTIGESTURE, SDL_DROPFILE, SDL_DROPTEXT,
                            SDL_DROPBEGIN, SDL_DROPCOMPLETE, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED})
            SDL_EventState(type, SDL_IGNORE);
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

void createDrawingSurface(int, int) {
    sdlplatform::Screen& s = theScreen;
    if (s.window == nullptr) sdlplatform::failWithoutWindow("there is no window to draw in");
    if (s.renderer == nullptr) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (s.renderer == nullptr) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (s.renderer == nullptr) sdlplatform::failWithoutWindow(SDL_GetError());
        SDL_RendererInfo info;
        SDL_GetRendererInfo(s.renderer, &info);
        sdlplatform::pacing = {};
        sdlplatform::pacing.selfPaced =
            (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        sdlplatform::readRefreshPeriod();
        SDL_AddEventWatch(sdlplatform::noteRepaint, nullptr);
    }
    // The canvas, of the game's screen size, is made when the window first has another size.
}

bool pollWindowEvent() {
    if (theScreen.closePending) {
        theScreen.closePending = false;
        return true;
    }
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return false;
    if (e.type == SDL_QUIT) return true;
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
        if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) sdlplatform::readRefreshPeriod();
    }
    // Resizing needs nothing here: each frame is drawn for whatever the window's size is, and
    // the pointer is converted with the size of the moment.
    return false;
}

void clearSurface(uint8_t red, uint8_t green, uint8_t blue) {
    sdlplatform::Screen& s = theScreen;
    if (s.renderer == nullptr) return;
    sdlplatform::startFrameList(red, green, blue);
}

void presentFrame() {
    sdlplatform::Screen& s = theScreen;
    if (s.renderer == nullptr) return;
    sdlplatform::showIconWhenReady();
    sdlplatform::settleSound();
    const bool changed = sdlplatform::frameListChanged();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(s.renderer, &width, &height);
    if (!changed && sdlplatform::windowShown && !sdlplatform::repaintWanted && width == sdlplatform::drawnWidth &&
        height == sdlplatform::drawnHeight) {
        // The same picture as on screen: nothing to draw or present, but the frame still takes
        // its refresh period, for the game counts its time in frames.
        sdlplatform::waitForFrameSlot();
        sdlplatform::markFrameSlot();
        sdlplatform::noteFrame(false);
        return;
    }
    sdlplatform::repaintWanted = false;
    sdlplatform::drawToWindow(false);
    sdlplatform::noteFrameListShown();
    if (!sdlplatform::windowShown) {
        sdlplatform::showIconNow();
        SDL_ShowWindow(s.window);
        sdlplatform::windowShown = true;
        sdlplatform::setPointerCaptured(sdlplatform::pointerCaptured());
    }
    if (sdlplatform::pacing.selfPaced) sdlplatform::waitForFrameSlot();
    sdlplatform::markFrameSlot();
    SDL_RenderPresent(s.renderer);
    sdlplatform::notePresentDuration();
    // Where the vertical blank paces the presents, a frame that is not presented keeps the same
    // rhythm from the last present.
    if (!sdlplatform::pacing.selfPaced) sdlplatform::pacing.nextFrame = sdlplatform::Clock::now() + sdlplatform::pacing.period;
    sdlplatform::noteFrame(true);
    if (!sdlplatform::firstFrameShown) sdlplatform::reportStartUp();
}

}  // namespace platform
