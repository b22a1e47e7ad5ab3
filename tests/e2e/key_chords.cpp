// key_chords.cpp -- undo and redo typed on the real window's keyboard through XTest, in every
// order of pressing and releasing Ctrl, Shift and Z (and Ctrl and Y, and Y rolled onto Z), all in
// one burst between two frames or a frame apart: each press of Z or Y asks for exactly one
// request, which the game shows by its sound (sound 9 in the frame log).
// usage: key_chords FRAME_LOG burst|apart   (the game is at play, no dialog up, under the same display)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bench/frame_log.h"

namespace {

constexpr int undoRedoSound = 9;
constexpr int settleFrames = 16;  // a request is carried out in the tenth frame after its press

struct Event {
    std::string key;  // an X key name
    bool down;
};

struct Sequence {
    std::vector<Event> events;
    int requests;       // the presses of Z and Y in it, a frame apart
    int burstRequests;  // in one burst: Z and Y shown down in one frame are one press, Y's
};

std::string nameOf(const Sequence& s, int gap) {
    std::string name;
    for (const Event& e : s.events) name += e.key + (e.down ? "+ " : "- ");
    return name + (gap == 0 ? "(in one burst)" : "(a frame apart)");
}

// Every order in which the keys go down, and then every order in which they come up.
void addOrders(std::vector<Sequence>& out, std::vector<std::string> keys, int requests) {
    std::sort(keys.begin(), keys.end());
    do {
        std::vector<std::string> ups = keys;
        do {
            Sequence s{{}, requests, requests};
            for (const std::string& k : keys) s.events.push_back({k, true});
            for (const std::string& k : ups) s.events.push_back({k, false});
            out.push_back(s);
        } while (std::next_permutation(ups.begin(), ups.end()));
    } while (std::next_permutation(keys.begin(), keys.end()));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string pace = argc == 3 ? argv[2] : "";
    if (pace != "burst" && pace != "apart") {
        std::fprintf(stderr, "usage: key_chords FRAME_LOG burst|apart\n");
        return 2;
    }
    const int gap = pace == "burst" ? 0 : 1;  // frames between the events of a sequence
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "key_chords: no display\n");
        return 1;
    }
    bench::FrameLog log(argv[1]);
    std::vector<Sequence> sequences;
    addOrders(sequences, {"Control_L", "Shift_L", "z"}, 1);
    addOrders(sequences, {"Control_L", "y"}, 1);
    // Y rolled onto Z and back, with Ctrl held: two presses, two requests; in one burst, one.
    for (const std::vector<std::string>& order : {std::vector<std::string>{"y", "z", "y", "z"},
                                                  std::vector<std::string>{"y", "z", "z", "y"},
                                                  std::vector<std::string>{"z", "y", "z", "y"},
                                                  std::vector<std::string>{"z", "y", "y", "z"}}) {
        Sequence s{{{"Control_L", true}}, 2, 1};
        for (size_t i = 0; i < order.size(); ++i) s.events.push_back({order[i], i < 2});
        s.events.push_back({"Control_L", false});
        sequences.push_back(s);
    }
    int failures = 0, tried = 0;
    for (const Sequence& s : sequences) {
        if (!log.waitFor(log.last() + 2)) {
            std::fprintf(stderr, "key_chords: the game stopped showing frames\n");
            return 1;
        }
        const long before = log.sounds(undoRedoSound);
        for (const Event& e : s.events) {
            const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(e.key.c_str()));
            XTestFakeKeyEvent(display, code, e.down ? True : False, CurrentTime);
            XFlush(display);
            if (gap > 0 && !log.waitFor(log.last() + gap)) return 1;
        }
        if (!log.waitFor(log.last() + settleFrames)) return 1;
        const long requests = log.sounds(undoRedoSound) - before;
        const int expected = gap == 0 ? s.burstRequests : s.requests;
        ++tried;
        if (requests != expected) {
            ++failures;
            std::fprintf(stderr, "key_chords: %s asked for %ld requests, not %d\n", nameOf(s, gap).c_str(),
                         requests, expected);
        }
    }
    XCloseDisplay(display);
    std::printf("key_chords: %d sequences, %d asked for the wrong number of requests\n", tried, failures);
    return failures == 0 ? 0 : 1;
}
