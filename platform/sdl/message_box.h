// message_box.h -- what the dialogs of both systems share: the game window lowered while one is
// up, and the message box's fallback that each system provides (dialogs_linux.cpp,
// dialogs_windows.cpp) for when SDL's own box cannot be shown (message_box.cpp).
#pragma once

#include <optional>
#include <string>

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

}  // namespace sdlplatform
