// input.cpp -- keyboard and mouse snapshots in the game's terms, and the pointer capture.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_screen.h"

namespace sdlplatform {
namespace {

// SDL's key codes translated into the game's (platform/key_codes.h).
struct KeyTranslation {
    SDL_Scancode sdl;
    KeyCode game;
};
constexpr KeyTranslation keyCodes[] = {
    {SDL_SCANCODE_ESCAPE, KeyEscape}, {SDL_SCANCODE_RETURN, KeyEnter}, {SDL_SCANCODE_UP, KeyUp},
    {SDL_SCANCODE_LEFT, KeyLeft},     {SDL_SCANCODE_RIGHT, KeyRight},  {SDL_SCANCODE_DOWN, KeyDown},
};

// A key or button as the game sees it. Presses and releases are counted as SDL takes them from
// the system, and each snapshot shows at most one of those not shown yet: a press and its release
// between two snapshots (a quick click, a tap, a short key stroke) still shows as down in one
// frame and up in the next. With nothing unshown, a snapshot shows the held state of the moment.
class Latch {
public:
    void note(bool down) {
        if (down == latest_) return;
        latest_ = down;
        // Within a burst (a long frame), the oldest changes are kept; an even number is dropped so
        // that the last change still comes out right.
        unshown_ = unshown_ < maxUnshown ? unshown_ + 1 : unshown_ - 1;
    }
    bool take(bool heldNow) {
        if (unshown_ > 0) {
            shown_ = !shown_;
            --unshown_;
        } else {
            shown_ = latest_ = heldNow;
        }
        return shown_;
    }
    void forget() { *this = Latch{}; }

private:
    static constexpr int maxUnshown = 16;
    bool shown_ = false;   // in the last snapshot
    bool latest_ = false;  // after the last press or release counted
    int unshown_ = 0;      // changes counted since, still to be shown, one per snapshot
};

bool keys[256] = {};
Latch keyLatches[std::size(keyCodes)];
Latch buttonLatch;
int mouseX = 0, mouseY = 0;
bool leftButton = false;
bool captured = true;            // the game holds the pointer unless a dialog freed it
bool buttonIgnoredUntilUp = false;  // after a dialog: the click that opened it does not count again

}  // namespace

int SDLCALL keepInputEvents(void*, SDL_Event* e) {
    switch (e->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e->button.button == SDL_BUTTON_LEFT) buttonLatch.note(e->type == SDL_MOUSEBUTTONDOWN);
        return 0;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        for (size_t i = 0; i < std::size(keyCodes); ++i)
            if (keyCodes[i].sdl == e->key.keysym.scancode) keyLatches[i].note(e->type == SDL_KEYDOWN);
        return 0;
    default:
        return 1;
    }
}

bool pointerCaptured() { return captured; }

void setPointerCaptured(bool on) {
    captured = on;
    SDL_Window* w = screen().window;
    if (w != nullptr) SDL_SetWindowMouseGrab(w, on ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace sdlplatform

namespace platform {

void snapshotKeyboard() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (size_t i = 0; i < std::size(sdlplatform::keyCodes); ++i) {
        const sdlplatform::KeyTranslation& k = sdlplatform::keyCodes[i];
        const bool held = state != nullptr && k.sdl < count && state[k.sdl] != 0;
        sdlplatform::keys[k.game] = sdlplatform::keyLatches[i].take(held);
    }
}

bool isKeyDown(int code) { return code >= 0 && code < 256 && sdlplatform::keys[code]; }

void snapshotMouse() {
    using namespace sdlplatform;
    SDL_Window* w = screen().window;
    if (w == nullptr) return;
    // Every snapshot confines the pointer and hides the system one, should anything have undone it.
    if (captured && (SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN) != 0) {
        if (!SDL_GetWindowMouseGrab(w)) SDL_SetWindowMouseGrab(w, SDL_TRUE);
        if (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) SDL_ShowCursor(SDL_DISABLE);
    }
    int x = 0, y = 0;
    const Uint32 buttons = SDL_GetMouseState(&x, &y);
    int width = screenWidth, height = screenHeight;
    SDL_GetWindowSize(w, &width, &height);
    // Window pixels to pixels of the game's screen, which is stretched over the whole window.
    if (width > 0 && height > 0) {
        mouseX = static_cast<int>(std::floor((x + 0.5) * screenWidth / width));
        mouseY = static_cast<int>(std::floor((y + 0.5) * screenHeight / height));
    }
    mouseX = std::clamp(mouseX, 0, screenWidth - 1);
    mouseY = std::clamp(mouseY, 0, screenHeight - 1);
    const bool down = buttonLatch.take((buttons & SDL_BUTTON_LMASK) != 0);
    if (buttonIgnoredUntilUp && !down) buttonIgnoredUntilUp = false;
    leftButton = down && !buttonIgnoredUntilUp;
}

int pointerX() { return sdlplatform::mouseX; }
int pointerY() { return sdlplatform::mouseY; }
bool isMouseButtonDown(int button) { return button == 1 && sdlplatform::leftButton; }

void releasePointer() {
    sdlplatform::setPointerCaptured(false);
    sdlplatform::buttonLatch.forget();
    sdlplatform::leftButton = false;
    sdlplatform::buttonIgnoredUntilUp = true;
}

void capturePointer() {
    sdlplatform::setPointerCaptured(true);
    sdlplatform::buttonLatch.forget();  // clicks in the game's window while the dialog was up
    sdlplatform::buttonIgnoredUntilUp = true;  // the dialog's last click may still be held
}

}  // namespace platform
