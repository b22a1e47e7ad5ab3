// message_box.h -- what the dialogs of both systems share: the game window lowered while one is
// up, and the message box's fallback that each system provides (dialogs_linux.cpp,
// dialogs_windows.cpp) for when SDL's own box cannot be shown (message_box.cpp).
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sdlplatform {

// While a dialog or another program's window is up, the game window must not cover it.
struct TopmostLowered {
    TopmostLowered();
    ~TopmostLowered();
    TopmostLowered(const TopmostLowered&) = delete;
    TopmostLowered& operator=(const TopmostLowered&) = delete;
};

// The question (else the notice) shown some other way once SDL's box has failed: the answer
// (platform::answerYes, answerNo or answerOk), or nothing when no window could show it.
std::optional<int> messageBoxFallback(const std::string& title, const std::string& text, bool question);

// What a system needs to close the box about to be shown by this thread, noted before it is shown;
// closeShownBox runs on the watcher's thread, again and again until the box has gone.
struct ShownBox {
    unsigned long thread = 0;           // the thread that shows it
    std::vector<long> processesBefore;  // the game's child processes before it was shown
};
ShownBox noteBoxAbout();
void closeShownBox(const ShownBox& box);

// While it lives, an end request (SIGINT, SIGTERM, the console closing) closes the message box
// that SDL shows from this thread: SDL's box blocks the thread and learns of no signal, so a
// watcher beside it closes the box the way each system allows (closeShownBox, per system).
class BoxEndWatch {
public:
    BoxEndWatch();
    ~BoxEndWatch();
    BoxEndWatch(const BoxEndWatch&) = delete;
    BoxEndWatch& operator=(const BoxEndWatch&) = delete;
    bool endRequested() const;  // an end request came while it lived

private:
    const unsigned endSignalsBefore_;
    const ShownBox box_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> ended_{false};
    std::thread watcher_;
};

}  // namespace sdlplatform
