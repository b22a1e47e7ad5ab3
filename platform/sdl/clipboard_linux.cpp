// clipboard_linux.cpp -- Linux: the clipboard's text asked of its owner under X11 with its length,
// so that a NUL byte inside it is kept (SDL's text ends at the first one).
//
// The request goes through SDL's own connection to the X server, into a property of the game
// window, and is read once the owner has answered: SDL keeps its event loop (pumped while waiting,
// so that the game can answer when it owns the clipboard itself), and takes the notice of the
// answer as its own, which does no harm. Xlib is the one SDL has loaded already; the game links
// no X library of its own.
#include "platform/sdl/clipboard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdl/screen.h"

namespace sdlplatform {
namespace {

// The Xlib calls used here, looked up in the library SDL has loaded (none under another driver).
struct Xlib {
    decltype(&::XInternAtom) internAtom = nullptr;
    decltype(&::XGetSelectionOwner) selectionOwner = nullptr;
    decltype(&::XConvertSelection) convertSelection = nullptr;
    decltype(&::XGetWindowProperty) windowProperty = nullptr;
    decltype(&::XDeleteProperty) deleteProperty = nullptr;
    decltype(&::XFlush) flush = nullptr;
    decltype(&::XFree) free = nullptr;
};

bool lookUp(Xlib& x) {
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return false;
    x.internAtom = reinterpret_cast<decltype(x.internAtom)>(dlsym(library, "XInternAtom"));
    x.selectionOwner = reinterpret_cast<decltype(x.selectionOwner)>(dlsym(library, "XGetSelectionOwner"));
    x.convertSelection = reinterpret_cast<decltype(x.convertSelection)>(dlsym(library, "XConvertSelection"));
    x.windowProperty = reinterpret_cast<decltype(x.windowProperty)>(dlsym(library, "XGetWindowProperty"));
    x.deleteProperty = reinterpret_cast<decltype(x.deleteProperty)>(dlsym(library, "XDeleteProperty"));
    x.flush = reinterpret_cast<decltype(x.flush)>(dlsym(library, "XFlush"));
    x.free = reinterpret_cast<decltype(x.free)>(dlsym(library, "XFree"));
    dlclose(library);  // SDL still holds it
    return x.internAtom && x.selectionOwner && x.convertSelection && x.windowProperty && x.deleteProperty && x.flush &&
           x.free;
}

// As long as SDL waits for an owner's answer.
constexpr Uint32 answerWait = 1000;

// One look at the property: its type (None while it is not there), with its bytes appended to
// text, up to maxBytes + 1 of them in all.
Atom takeProperty(const Xlib& x, Display* display, Window window, Atom property, size_t maxBytes, std::string& text) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const size_t left = maxBytes - std::min(maxBytes, text.size());
    const size_t room = left < SIZE_MAX ? left + 1 : left;
    const long units = static_cast<long>(std::min<size_t>(room / 4 + 1, LONG_MAX / 4));
    if (x.windowProperty(display, window, property, 0, units, True, AnyPropertyType, &type, &format, &items, &after,
                         &data) != Success)
        return None;
    if (data != nullptr) {
        if (format == 8) text.append(reinterpret_cast<const char*>(data), std::min<size_t>(items, room));
        x.free(data);
    }
    return type;
}

}  // namespace

std::optional<std::string> clipboardBytes(size_t maxBytes) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (screen().window == nullptr || !SDL_GetWindowWMInfo(screen().window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Xlib x;
    if (!lookUp(x)) return std::nullopt;
    Display* display = info.info.x11.display;
    const Window window = info.info.x11.window;
    const Atom clipboard = x.internAtom(display, "CLIPBOARD", False);
    const Atom utf8 = x.internAtom(display, "UTF8_STRING", False);
    const Atom incremental = x.internAtom(display, "INCR", False);
    const Atom property = x.internAtom(display, "QUARVEX_CLIPBOARD", False);
    // No owner: SDL reads the old cut buffer instead.
    if (x.selectionOwner(display, clipboard) == None) return std::nullopt;
    x.deleteProperty(display, window, property);
    x.convertSelection(display, clipboard, utf8, property, window, CurrentTime);
    x.flush(display);
    std::string text;
    bool inParts = false;
    for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < answerWait;) {
        SDL_PumpEvents();
        const size_t before = text.size();
        const Atom type = takeProperty(x, display, window, property, maxBytes, text);
        x.flush(display);
        if (type == None) {
            SDL_Delay(2);
            continue;
        }
        if (type == incremental) {
            // A large text comes in parts, each after the last one is taken; an empty part ends it.
            inParts = true;
            text.clear();
            start = SDL_GetTicks();
            continue;
        }
        if (type != utf8) return std::nullopt;  // not text after all
        if (!inParts || text.size() == before || text.size() > maxBytes) return text;
        start = SDL_GetTicks();
    }
    return std::nullopt;  // no answer: the owner refused, or is gone
}

}  // namespace sdlplatform
