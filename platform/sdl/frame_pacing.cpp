// frame_pacing.cpp -- the refresh period, the frames' rhythm where no vertical blank paces them,
// and the measure of the presents that tells which it is.
#include "platform/sdl/frame_pacing.h"

#include <chrono>
#include <thread>

#include "platform/sdl/frame_report.h"

namespace sdlplatform {
namespace {

using Clock = std::chrono::steady_clock;

struct Pacing {
    SDL_Renderer* renderer = nullptr;
    Clock::duration period = std::chrono::microseconds(16667);
    bool selfPaced = false;
    int quickPresents = 0;  // presents in a row that came back well before a refresh
    Clock::duration measured{};  // ordinary intervals between presents, summed over a window
    int intervals = 0;
    Clock::time_point lastPresent{};
    Clock::time_point nextFrame{};
};
Pacing pacing;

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
    SDL_RenderSetVSync(pacing.renderer, 0);  // one pacer only: SDL's stand-in rounds to whole ms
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

}  // namespace

void startPacing(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    pacing = {};
    pacing.renderer = renderer;
    pacing.selfPaced = (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    readRefreshPeriod(window);
}

void readRefreshPeriod(SDL_Window* window) {
    SDL_DisplayMode mode;
    int hz = 60;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    pacing.period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

void notePresent() {
    notePresentDuration();
    // Where the vertical blank paces the presents, a frame that is not presented keeps the same
    // rhythm from the last present.
    if (!pacing.selfPaced) pacing.nextFrame = Clock::now() + pacing.period;
}

// Where the frames are paced here, a frame is presented as soon as it is drawn, and the wait for
// the next frame's turn comes after it: the next frame then reads the input of that moment and
// shows it at once. (Waiting before the present instead showed a key press a frame later.)
void awaitFrameTurn() {
    if (pacing.selfPaced) waitForNextFrame();
    else markFrameSlot();
}

void waitForNextFrame() {
    waitForFrameSlot();
    markFrameSlot();
}

}  // namespace sdlplatform
