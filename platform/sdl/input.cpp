// input.cpp -- keyboard and mouse snapshots in the game's terms, and the pointer capture.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/input.h"
#include "platform/sdl/pointer_hold.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

// SDL's keys translated into the game's (platform/key_codes.h). Keys are found where they sit on
// the keyboard, except the letters, which are found by what they type in the keyboard's layout
// (undo is the key that types Z, wherever that is). Two keys may give one game key (either Ctrl).
struct KeyTranslation {
    SDL_Scancode sdl;      // the key's place; SDL_SCANCODE_UNKNOWN for a letter
    SDL_Keycode letter;    // the letter it types; SDLK_UNKNOWN for a key found by its place
    KeyCode game;
};
constexpr KeyTranslation keyCodes[] = {
    {SDL_SCANCODE_ESCAPE, SDLK_UNKNOWN, KeyEscape}, {SDL_SCANCODE_RETURN, SDLK_UNKNOWN, KeyEnter},
    {SDL_SCANCODE_UP, SDLK_UNKNOWN, KeyUp},         {SDL_SCANCODE_LEFT, SDLK_UNKNOWN, KeyLeft},
    {SDL_SCANCODE_RIGHT, SDLK_UNKNOWN, KeyRight},   {SDL_SCANCODE_DOWN, SDLK_UNKNOWN, KeyDown},
    // The keyboard shortcuts.
    {SDL_SCANCODE_BACKSPACE, SDLK_UNKNOWN, KeyBackspace}, {SDL_SCANCODE_F11, SDLK_UNKNOWN, KeyF11},
    {SDL_SCANCODE_LCTRL, SDLK_UNKNOWN, KeyControl},     {SDL_SCANCODE_RCTRL, SDLK_UNKNOWN, KeyControl},
    {SDL_SCANCODE_LSHIFT, SDLK_UNKNOWN, KeyShift},      {SDL_SCANCODE_RSHIFT, SDLK_UNKNOWN, KeyShift},
    {SDL_SCANCODE_LALT, SDLK_UNKNOWN, KeyAlt},          {SDL_SCANCODE_RALT, SDLK_UNKNOWN, KeyAlt},
    {SDL_SCANCODE_UNKNOWN, SDLK_z, KeyZ}, {SDL_SCANCODE_UNKNOWN, SDLK_y, KeyY}, {SDL_SCANCODE_UNKNOWN, SDLK_m, KeyM},
    {SDL_SCANCODE_UNKNOWN, SDLK_r, KeyR}, {SDL_SCANCODE_UNKNOWN, SDLK_c, KeyC}, {SDL_SCANCODE_UNKNOWN, SDLK_v, KeyV},
    {SDL_SCANCODE_UNKNOWN, SDLK_n, KeyN},
    // The level selection's keys beside its arrows.
    {SDL_SCANCODE_PAGEUP, SDLK_UNKNOWN, KeyPageUp}, {SDL_SCANCODE_PAGEDOWN, SDLK_UNKNOWN, KeyPageDown},
    {SDL_SCANCODE_TAB, SDLK_UNKNOWN, KeyTab},
};

bool sameKey(const KeyTranslation& k, const SDL_Keysym& key) {
    return k.letter != SDLK_UNKNOWN ? key.sym == k.letter : key.scancode == k.sdl;
}

// Where the key sits now: a letter's place follows the keyboard's layout.
SDL_Scancode placeOf(const KeyTranslation& k) {
    return k.letter != SDLK_UNKNOWN ? SDL_GetScancodeFromKey(k.letter) : k.sdl;
}

bool keys[256] = {};
Latch keyLatches[std::size(keyCodes)];
// The Ctrl, Shift and Alt held at each key's latest press. A quick stroke of Ctrl+V can come and go
// so that Ctrl shows in one snapshot and V in the next; the snapshot that shows the press of V
// shows the keys held with it as well.
Uint16 modifiersAtPress[std::size(keyCodes)] = {};
bool shownBefore[std::size(keyCodes)] = {};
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
        for (size_t i = 0; i < std::size(keyCodes); ++i) {
            if (!sameKey(keyCodes[i], e->key.keysym)) continue;
            keyLatches[i].note(e->type == SDL_KEYDOWN);
            if (e->type == SDL_KEYDOWN) modifiersAtPress[i] = e->key.keysym.mod;
        }
        return 0;
    default:
        return noteGamepadEvent(*e) ? 0 : 1;
    }
}

bool pointerCaptured() { return captured; }

void setPointerCaptured(bool on) {
    captured = on;
    SDL_Window* w = screen().window;
    if (w != nullptr && on) holdPointer(w);
    if (w != nullptr && !on) letPointerGo(w);
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace sdlplatform

namespace platform {

void snapshotKeyboard() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    using namespace sdlplatform;
    for (const KeyTranslation& k : keyCodes) keys[k.game] = false;
    Uint16 withPresses = 0;  // the modifiers held with the presses this snapshot shows first
    for (size_t i = 0; i < std::size(keyCodes); ++i) {
        const KeyTranslation& k = keyCodes[i];
        const SDL_Scancode place = placeOf(k);
        const bool held = state != nullptr && place != SDL_SCANCODE_UNKNOWN && place < count && state[place] != 0;
        const bool shown = keyLatches[i].take(held);
        if (shown) keys[k.game] = true;
        if (shown && !shownBefore[i]) withPresses |= modifiersAtPress[i];
        shownBefore[i] = shown;
    }
    showGamepadKeys(keys);
    if ((withPresses & KMOD_CTRL) != 0) keys[KeyControl] = true;
    if ((withPresses & KMOD_SHIFT) != 0) keys[KeyShift] = true;
    if ((withPresses & KMOD_ALT) != 0) keys[KeyAlt] = true;
}

bool isKeyDown(int code) { return code >= 0 && code < 256 && sdlplatform::keys[code]; }

void snapshotMouse() {
    using namespace sdlplatform;
    SDL_Window* w = screen().window;
    if (w == nullptr) return;
    // Every snapshot confines the pointer and hides the system one, should anything have undone it.
    std::optional<SDL_Point> onFrame;
    if (captured && (SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN) != 0) {
        onFrame = holdPointer(w);
        if (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) SDL_ShowCursor(SDL_DISABLE);
    }
    int x = 0, y = 0;
    const Uint32 buttons = SDL_GetMouseState(&x, &y);
    // Over the frame the pointer is beyond the window's pixels: on the screen's edge nearest to it.
    if (onFrame) {
        x = onFrame->x;
        y = onFrame->y;
    }
    int width = platform::screenWidth, height = platform::screenHeight;
    SDL_GetWindowSize(w, &width, &height);
    // Window pixels to pixels of the game's screen, which is stretched over the whole window, or
    // in fullscreen lies between bars: a pointer over a bar is at the screen's edge.
    if (width > 0 && height > 0) {
        const ScreenFit fit = pictureIn(width, height);
        mouseX = screenXOf(fit, x);
        mouseY = screenYOf(fit, y);
    }
    mouseX = std::clamp(mouseX, 0, platform::screenWidth - 1);
    mouseY = std::clamp(mouseY, 0, platform::screenHeight - 1);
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
