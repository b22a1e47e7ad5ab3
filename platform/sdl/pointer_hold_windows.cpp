// pointer_hold_windows.cpp -- see pointer_hold.h. The pointer is held by the system's clip of the
// cursor to the window's whole rectangle, its frame (title bar, buttons, edges) included; SDL's own
// hold clips it to the window's area, where the frame's buttons cannot be reached. The clip is
// looked at with every snapshot and set again when it is not the window's (the window moved or
// changed its size; another program or the system changed the clip), as SDL does with its own.
#include "platform/sdl/pointer_hold.h"

#include <SDL_syswm.h>
#include <windows.h>

namespace sdlplatform {
namespace {

bool clipped = false;  // the clip standing is the game's
RECT clip{};

HWND handleOf(SDL_Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_WINDOWS ? info.info.win.window : nullptr;
}

// The game's clip taken away, unless another has taken its place meanwhile.
void unclip() {
    RECT now{};
    if (clipped && GetClipCursor(&now) && EqualRect(&now, &clip)) ClipCursor(nullptr);
    clipped = false;
}

}  // namespace

std::optional<SDL_Point> holdPointer(SDL_Window* w) {
    const HWND window = handleOf(w);
    const Uint32 flags = SDL_GetWindowFlags(w);
    if (window == nullptr || (flags & SDL_WINDOW_SHOWN) == 0 || (flags & SDL_WINDOW_MINIMIZED) != 0 ||
        (flags & SDL_WINDOW_INPUT_FOCUS) == 0) {
        unclip();
        return std::nullopt;
    }
    RECT whole{}, now{};
    if (GetWindowRect(window, &whole) && whole.right > whole.left && whole.bottom > whole.top &&
        (!GetClipCursor(&now) || !EqualRect(&now, &whole))) {
        ClipCursor(&whole);
        clip = whole;
        clipped = true;
    }
    POINT p{};
    RECT area{};
    if (!GetCursorPos(&p) || !ScreenToClient(window, &p) || !GetClientRect(window, &area) || PtInRect(&area, p))
        return std::nullopt;
    return SDL_Point{p.x, p.y};
}

void letPointerGo(SDL_Window*) { unclip(); }

}  // namespace sdlplatform
