// window_input.cpp -- the window benchmark's input, paced by the game's own frames (its frame log,
// QUARVEX_FRAME_LOG=1, read as it grows), sent through XTest as a keyboard would, and the X server's
// damage events on the game's window, for the time from a key press to its frame on screen.
// usage: quarvex-window-input walk WINDOW FRAME_LOG KEY...
//          each key is held from the middle of the step before its own to the middle of its own
//          step, so that it is down on the frame the last step ended and every step begins at once
//        quarvex-window-input latency WINDOW FRAME_LOG TIMES OUT KEY...
//          at rest, presses the keys in turn, TIMES presses in all, and writes a line
//          "press PRESS_NS damage DAMAGE_NS" for each to OUT (CLOCK_REALTIME, as the frame report)
//        quarvex-window-input maximise WINDOW
//          asks the window manager to maximise the window, as its title bar's button does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tools/bench/frame_log.h"

namespace bench {
namespace {

constexpr int stepFrames = 13;  // the frames of one step of the character
constexpr int restFrames = 40;  // between two presses of the latency phase: the step and a rest

long long realtimeNs() { return FrameLog::realtimeNs(); }

KeyCode keyCode(Display* display, const char* name) {
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) std::fprintf(stderr, "window_input: no key %s\n", name);
    return code;
}

void sendKey(Display* display, KeyCode code, bool down) {
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XFlush(display);
}

int walk(Display* display, FrameLog& log, int count, char** keys) {
    std::vector<KeyCode> codes;
    for (int i = 0; i < count; ++i) codes.push_back(keyCode(display, keys[i]));
    long frame = log.last();
    KeyCode held = 0;
    for (KeyCode code : codes) {
        if (code == 0) continue;
        // The first press is taken at the next frame and its step runs the 13 after; each later
        // one, down from the middle of the step before, begins its step as that one ends. Either
        // way the middle of its own step is when the next key goes down and this one up. The same
        // key again is held on.
        frame += held == 0 ? stepFrames / 2 + 1 : stepFrames;
        if (code != held) {
            sendKey(display, code, true);
            if (held != 0) sendKey(display, held, false);
        }
        held = code;
        if (!log.waitFor(frame)) return 1;
    }
    if (held != 0) sendKey(display, held, false);
    return 0;
}

int latency(Display* display, Window window, FrameLog& log, int times, const char* out, int count, char** keys) {
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "window_input: the X server has no damage extension\n");
        return 1;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    std::ofstream file(out);
    const int fd = ConnectionNumber(display);
    for (int i = 0; i < times; ++i) {
        const KeyCode code = keyCode(display, keys[i % count]);
        if (code == 0) return 1;
        if (!log.waitFor(log.last() + restFrames)) return 1;
        // What was drawn before the press does not count.
        XDamageSubtract(display, damage, None, None);
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
        }
        const long long pressed = realtimeNs();
        sendKey(display, code, true);
        long long damaged = 0;
        while (damaged == 0 && realtimeNs() - pressed < 1000000000LL) {
            if (XPending(display) == 0) {
                pollfd p{fd, POLLIN, 0};
                poll(&p, 1, 5);
                continue;
            }
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == damageEvent + XDamageNotify) damaged = realtimeNs();
        }
        if (!log.waitFor(log.last() + 3)) return 1;
        sendKey(display, code, false);
        file << "press " << pressed << " damage " << damaged << "\n";
    }
    XDamageDestroy(display, damage);
    return 0;
}

int maximise(Display* display, Window window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // add
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1;  // from an ordinary program
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(display, False);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: quarvex-window-input walk WINDOW FRAME_LOG KEY...\n"
                         "       quarvex-window-input latency WINDOW FRAME_LOG TIMES OUT KEY...\n"
                         "       quarvex-window-input maximise WINDOW\n");
    return 2;
}

}  // namespace
}  // namespace bench

using namespace bench;

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_input: no display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 2;
    if (mode == "maximise") status = maximise(display, window);
    else if (mode == "walk" && argc >= 5) {
        FrameLog log(argv[3]);
        status = walk(display, log, argc - 4, argv + 4);
    } else if (mode == "latency" && argc >= 7) {
        FrameLog log(argv[3]);
        status = latency(display, window, log, std::atoi(argv[4]), argv[5], argc - 6, argv + 6);
    } else status = usage();
    XCloseDisplay(display);
    return status;
}
