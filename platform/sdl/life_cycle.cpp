// life_cycle.cpp -- the program's start and end around the window: the services before the game
// starts (the switches, the heap, the frame report, the random source), SDL's subsystems with a
// video driver that opens a real display, the end, and the end for want of a window.
#include "platform/sdl/life_cycle.h"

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
#include "platform/sdl/frame_report.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/input.h"
#include "platform/sdl/options.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/start_failure.h"
#include "platform/sdl/system_help.h"

namespace sdlplatform {
namespace {

bool videoReady = false;
std::string videoError;  // why the video subsystem did not start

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

}  // namespace

const std::string* videoFailure() { return videoReady ? nullptr : &videoError; }

void failWithoutWindow(const std::string& reason) {
    std::fprintf(stderr, "quarvex: cannot open a window: %s.%s\n", reason.c_str(), noWindowHint);
    showStartFailure("Quarvex cannot open its window: " + reason + ".");
    destroyScreen();
    closeSound();
    SDL_Quit();
    std::exit(1);
}

}  // namespace sdlplatform

namespace platform {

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
        sdlplatform::startGamepads();
    }
    sdlplatform::openSound();  // plays nothing when there is no sound device
}

void shutDown() {
    sdlplatform::writeFrameReport();
    sdlplatform::destroyScreen();
    sdlplatform::closeSound();
    SDL_Quit();
}

}  // namespace platform
