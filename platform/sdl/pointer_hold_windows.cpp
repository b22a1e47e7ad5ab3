// pointer_hold_windows.cpp -- see pointer_hold.h. The pointer is held by the system's clip of the
// cursor to the window's whole rectangle, its frame (title bar, buttons, edges) included; SDL's own
// hold clips it to the window's area, where the frame's buttons cannot be reached. The clip is
// looked at with every snapshot and set again when it is not the window's (the window moved or
// changed its size; another program or the system changed the clip), as SDL does with its own.
//
// Under wine on an X display a window manager draws the frame, and wine makes the clip a grab of
// the X pointer by a window of its own over the clip's rectangle: a click on the frame then reaches
// neither the window manager nor the game's window (wine hands it to its desktop, which takes the
// activation from the game). There the clip stands only while the pointer is over the window's
// area; over the frame the pointer is free for the window manager's clicks, and brought back
// within the window's rectangle, at each snapshot, should it have left it.
#include "platform/sdl/pointer_hold.h"

#include <SDL_syswm.h>
#include <windows.h>

#include <algorithm>

#include "platform/sdl/under_wine.h"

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

void clipTo(const RECT& whole) {
    RECT now{};
    if (GetClipCursor(&now) && EqualRect(&now, &whole)) return;
    ClipCursor(&whole);
    clip = whole;
    clipped = true;
}

}  // namespace

std::optional<SDL_Point> holdPointer(SDL_Window* w) {
    const HWND window = handleOf(w);
    const Uint32 flags = SDL_GetWindowFlags(w);
    RECT whole{}, area{};
    POINT onScreen{};
    if (window == nullptr || (flags & SDL_WINDOW_SHOWN) == 0 || (flags & SDL_WINDOW_MINIMIZED) != 0 ||
        (flags & SDL_WINDOW_INPUT_FOCUS) == 0 || !GetWindowRect(window, &whole) || IsRectEmpty(&whole) ||
        !GetClientRect(window, &area) || !GetCursorPos(&onScreen)) {
        unclip();
        return std::nullopt;
    }
    POINT p = onScreen;
    ScreenToClient(window, &p);
    const bool overArea = PtInRect(&area, p) != FALSE;
    if (overArea || !underWine()) {
        clipTo(whole);
    } else {
        unclip();
        const POINT within{std::clamp(onScreen.x, whole.left, whole.right - 1),
                           std::clamp(onScreen.y, whole.top, whole.bottom - 1)};
        if (within.x != onScreen.x || within.y != onScreen.y) {
            SetCursorPos(within.x, within.y);
            p.x += within.x - onScreen.x;
            p.y += within.y - onScreen.y;
        }
    }
    if (overArea) return std::nullopt;
    return SDL_Point{p.x, p.y};
}

void letPointerGo(SDL_Window*) { unclip(); }

}  // namespace sdlplatform
