// message_box_web.cpp -- the game's questions and notices in the browser, as dialogs of the page
// with the desktop box's buttons ("Ano" and "Ne", or "OK"): Enter gives the first, Escape the
// safe one (no), as on the desktop.
#include "platform/platform.h"
#include "platform/sdl/input.h"
#include "platform/sdl/page.h"

namespace platform {

int messageBox(const std::string& title, const std::string& text, int flags) {
    const bool question = flags == messageYesNo;
    // The page's dialog takes the pointer; the game's hold on it comes back afterwards.
    const bool held = sdlplatform::pointerCaptured();
    if (held) releasePointer();
    const int answer = sdlplatform::askPage(title, text, question);
    if (held) capturePointer();
    if (question) return answer == answerYes ? answerYes : answerNo;
    return answerOk;
}

}  // namespace platform
