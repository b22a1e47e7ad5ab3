// input.h -- the input events and the pointer capture (input.cpp), and the latch that shows each
// press and release of a key or button (also the gamepad's, gamepad.cpp).
#pragma once

#include <SDL.h>

namespace sdlplatform {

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
    bool latest() const { return latest_; }  // held after the last change counted

private:
    static constexpr int maxUnshown = 16;
    bool shown_ = false;   // in the last snapshot
    bool latest_ = false;  // after the last press or release counted
    int unshown_ = 0;      // changes counted since, still to be shown, one per snapshot
};

// The event filter: counts each press and release of the keys and the button the game reads, as
// SDL takes them from the system, and keeps them out of the queue.
int SDLCALL keepInputEvents(void* unused, SDL_Event* event);
// Pointer: free it for another program's window, and take it back.
bool pointerCaptured();
void setPointerCaptured(bool captured);

}  // namespace sdlplatform
