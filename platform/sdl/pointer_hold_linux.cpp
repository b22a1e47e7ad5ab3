// pointer_hold_linux.cpp -- see pointer_hold.h. Under X11 the pointer is held by four pointer
// barriers (XFixes 5) on the edges of the window's frame: the top-level window that holds the game's
// window, a window manager's frame or, without one, the game's window itself. SDL's own hold is a
// grab of the pointer confined to the window's area, under which the frame's buttons and edges
// cannot be reached and every click goes to the game.
//
// Barriers stop the pointer's relative motion (a mouse, a touchpad), not its moves to a place (a
// tablet, XTest's moves, warps), and the X server finds where a slanting move meets a barrier
// mirrored about the move's start, so that a quick slanting move near a corner can pass. A pointer
// found outside the frame is therefore brought back to the frame's nearest pixel at each snapshot.
//
// The few Xlib and XFixes calls are taken from the libraries SDL itself has loaded for its window.
// Under Wayland, or where XFixes cannot make barriers, SDL's hold is kept as it is.
#include "platform/sdl/pointer_hold.h"

#include <SDL_loadso.h>
#include <SDL_syswm.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>

namespace sdlplatform {
namespace {

struct XCalls {
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XGetGeometry) geometry = nullptr;
    decltype(&XQueryPointer) queryPointer = nullptr;
    decltype(&XWarpPointer) warpPointer = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XFixesQueryExtension) fixesExtension = nullptr;
    decltype(&XFixesQueryVersion) fixesVersion = nullptr;
    decltype(&XFixesCreatePointerBarrier) createBarrier = nullptr;
    decltype(&XFixesDestroyPointerBarrier) destroyBarrier = nullptr;
};

template <typename Function>
bool load(void* library, Function& f, const char* name) {
    f = library != nullptr ? reinterpret_cast<Function>(SDL_LoadFunction(library, name)) : nullptr;
    return f != nullptr;
}

bool lookUp(XCalls& x) {
    // Kept loaded for the program's life: SDL holds both as long.
    void* xlib = SDL_LoadObject("libX11.so.6");
    void* fixes = SDL_LoadObject("libXfixes.so.3");
    return load(xlib, x.queryTree, "XQueryTree") && load(xlib, x.geometry, "XGetGeometry") &&
           load(xlib, x.queryPointer, "XQueryPointer") && load(xlib, x.warpPointer, "XWarpPointer") &&
           load(xlib, x.free, "XFree") && load(xlib, x.flush, "XFlush") && load(xlib, x.sync, "XSync") &&
           load(xlib, x.setErrorHandler, "XSetErrorHandler") &&
           load(fixes, x.fixesExtension, "XFixesQueryExtension") && load(fixes, x.fixesVersion, "XFixesQueryVersion") &&
           load(fixes, x.createBarrier, "XFixesCreatePointerBarrier") &&
           load(fixes, x.destroyBarrier, "XFixesDestroyPointerBarrier");
}

// What the frame's place is looked for again on: a change of any of these.
struct WindowLook {
    int x = 0, y = 0, width = 0, height = 0;
    int top = 0, left = 0, bottom = 0, right = 0;  // the frame's extents, as the window manager gives them
    bool operator==(const WindowLook&) const = default;
};

WindowLook lookOf(SDL_Window* w) {
    WindowLook l;
    SDL_GetWindowPosition(w, &l.x, &l.y);
    SDL_GetWindowSize(w, &l.width, &l.height);
    SDL_GetWindowBordersSize(w, &l.top, &l.left, &l.bottom, &l.right);
    return l;
}

enum class Way { NotChosen, Barriers, WindowArea };

struct BarrierHold {
    Way way = Way::NotChosen;
    XCalls x;
    Display* display = nullptr;
    Window window = 0, root = 0;
    PointerBarrier barriers[4] = {};
    bool up = false;           // the barriers stand
    SDL_Rect frame{};          // where they stand, in the root's pixels
    WindowLook look;           // the window as it was when they were put up
};

BarrierHold hold;

void chooseWay(SDL_Window* w) {
    hold.way = Way::WindowArea;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11 || !lookUp(hold.x)) return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!hold.x.fixesExtension(info.info.x11.display, &event, &error)) return;
    if (!hold.x.fixesVersion(info.info.x11.display, &major, &minor) || major < 5) return;
    hold.display = info.info.x11.display;
    hold.window = info.info.x11.window;
    hold.root = DefaultRootWindow(hold.display);
    hold.way = Way::Barriers;
}

void takeBarriersDown() {
    if (!hold.up) return;
    for (PointerBarrier b : hold.barriers) hold.x.destroyBarrier(hold.display, b);
    hold.x.flush(hold.display);
    hold.up = false;
}

void putBarriersUp(const SDL_Rect& r) {
    takeBarriersDown();
    // Each lets the pointer pass inwards only; the right and the bottom one stand just beyond the
    // frame's last column and row, where the server stops the pointer one pixel short of them.
    const int x1 = r.x, y1 = r.y, x2 = r.x + r.w, y2 = r.y + r.h;
    hold.barriers[0] = hold.x.createBarrier(hold.display, hold.root, x1, y1, x2, y1, BarrierPositiveY, 0, nullptr);
    hold.barriers[1] = hold.x.createBarrier(hold.display, hold.root, x1, y2, x2, y2, BarrierNegativeY, 0, nullptr);
    hold.barriers[2] = hold.x.createBarrier(hold.display, hold.root, x1, y1, x1, y2, BarrierPositiveX, 0, nullptr);
    hold.barriers[3] = hold.x.createBarrier(hold.display, hold.root, x2, y1, x2, y2, BarrierNegativeX, 0, nullptr);
    hold.x.flush(hold.display);
    hold.frame = r;
    hold.up = true;
}

// The frame around the game's window, in the root's pixels: its ancestor just below the root,
// border included. Empty when it cannot be told (a window that went away while it was looked at:
// the error that gives counts for nothing).
SDL_Rect frameRect() {
    const auto before = hold.x.setErrorHandler([](Display*, XErrorEvent*) { return 0; });
    SDL_Rect r{};
    Window w = hold.window;
    for (int depth = 0; depth < 16; ++depth) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (hold.x.queryTree(hold.display, w, &root, &parent, &children, &count) == 0) break;
        if (children != nullptr) hold.x.free(children);
        if (parent == root || parent == 0) {
            Window geometryRoot = 0;
            int x = 0, y = 0;
            unsigned width = 0, height = 0, border = 0, depthBits = 0;
            if (hold.x.geometry(hold.display, w, &geometryRoot, &x, &y, &width, &height, &border, &depthBits) != 0)
                r = SDL_Rect{x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border)};
            break;
        }
        w = parent;
    }
    hold.x.sync(hold.display, False);
    hold.x.setErrorHandler(before);
    return r;
}

// Where the pointer is: on the root and in the window's pixels, with the buttons held. False when
// it is on another screen.
struct PointerPlace {
    int rootX = 0, rootY = 0;
    SDL_Point inWindow{};
    unsigned buttons = 0;
};
bool placeOfPointer(PointerPlace& p) {
    Window root = 0, child = 0;
    return hold.x.queryPointer(hold.display, hold.window, &root, &child, &p.rootX, &p.rootY, &p.inWindow.x,
                               &p.inWindow.y, &p.buttons) != 0;
}

// A pointer beyond the barriers' frame put back on its nearest pixel.
void bringWithinFrame(PointerPlace& p) {
    const SDL_Rect& f = hold.frame;
    const int x = std::clamp(p.rootX, f.x, f.x + f.w - 1), y = std::clamp(p.rootY, f.y, f.y + f.h - 1);
    if (x == p.rootX && y == p.rootY) return;
    hold.x.warpPointer(hold.display, None, hold.root, 0, 0, 0, 0, x, y);
    hold.x.flush(hold.display);
    p.inWindow.x += x - p.rootX;
    p.inWindow.y += y - p.rootY;
    p.rootX = x;
    p.rootY = y;
}

}  // namespace

std::optional<SDL_Point> holdPointer(SDL_Window* w) {
    if (hold.way == Way::NotChosen) chooseWay(w);
    if (hold.way == Way::WindowArea) {
        holdWithinWindowArea(w, true);
        return std::nullopt;
    }
    const Uint32 flags = SDL_GetWindowFlags(w);
    const bool shown = (flags & SDL_WINDOW_SHOWN) != 0 && (flags & SDL_WINDOW_MINIMIZED) == 0;
    const bool focused = shown && (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
    // Over the window itself the pointer is inside the frame; elsewhere it is looked at, while the
    // game holds it or has just lost the keyboard.
    PointerPlace place;
    const bool beside = shown && (focused || hold.up) && SDL_GetMouseFocus() != w && placeOfPointer(place);
    if (!focused) {
        // The barriers stood, and the pointer is beyond them: moved to a place, it escaped them,
        // and the window under it took the keyboard (where the window manager gives it to the
        // window under the pointer). Brought back, as the barriers would have kept it, it gives
        // the keyboard back to the game there; elsewhere it stays in the frame of a game that lets
        // it go.
        if (hold.up && beside) bringWithinFrame(place);
        takeBarriersDown();
        return std::nullopt;
    }
    // A button held that the game never saw pressed was pressed on the frame: the window manager
    // moves or resizes the window, or one of its buttons is held. The pointer goes where it takes
    // it, and the barriers stand again where the frame is once it lets go.
    constexpr unsigned buttons = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
    if (beside && (place.buttons & buttons) != 0 && SDL_GetMouseState(nullptr, nullptr) == 0) {
        takeBarriersDown();
        return place.inWindow;
    }
    const WindowLook look = lookOf(w);
    if (!hold.up || !(look == hold.look)) {
        const SDL_Rect frame = frameRect();
        if (frame.w > 0 && frame.h > 0 && (!hold.up || !SDL_RectEquals(&frame, &hold.frame))) putBarriersUp(frame);
        hold.look = look;
    }
    if (!beside) return std::nullopt;
    if (hold.up) bringWithinFrame(place);
    return place.inWindow;
}

void letPointerGo(SDL_Window* w) {
    if (hold.way == Way::WindowArea) holdWithinWindowArea(w, false);
    if (hold.way == Way::Barriers) takeBarriersDown();
}

}  // namespace sdlplatform
