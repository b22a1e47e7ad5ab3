// input.cpp -- keyboard and mouse snapshots in the game's terms, and the pointer capture.
#include <algorithm>
#include <cmath>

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

bool keys[256] = {};
int mouseX = 0, mouseY = 0;
bool leftButton = false;
bool captured = true;            // the game holds the pointer unless a dialog freed it
bool buttonIgnoredUntilUp = false;  // after a dialog: the click that opened it does not count again

}  // namespace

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
    for (const auto& k : sdlplatform::keyCodes)
        sdlplatform::keys[k.game] = state != nullptr && k.sdl < count && state[k.sdl] != 0;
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
    const bool down = (buttons & SDL_BUTTON_LMASK) != 0;
    if (buttonIgnoredUntilUp && !down) buttonIgnoredUntilUp = false;
    leftButton = down && !buttonIgnoredUntilUp;
}

int pointerX() { return sdlplatform::mouseX; }
int pointerY() { return sdlplatform::mouseY; }
bool isMouseButtonDown(int button) { return button == 1 && sdlplatform::leftButton; }

void releasePointer() {
    sdlplatform::setPointerCaptured(false);
    sdlplatform::leftButton = false;
    sdlplatform::buttonIgnoredUntilUp = true;
}

void capturePointer() {
    sdlplatform::setPointerCaptured(true);
    sdlplatform::buttonIgnoredUntilUp = true;  // the dialog's last click may still be held
}

}  // namespace platform
