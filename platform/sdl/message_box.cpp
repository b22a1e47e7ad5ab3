// message_box.cpp -- the message box of both systems: SDL's box over the game window with the
// game's buttons, else the system's fallback (message_box.h), else the text on stderr.
#include "platform/sdl/message_box.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/input.h"
#include "platform/sdl/screen.h"

namespace sdlplatform {

TopmostLowered::TopmostLowered() {
    if (screen().window != nullptr && screen().topmostWanted) SDL_SetWindowAlwaysOnTop(screen().window, SDL_FALSE);
}

TopmostLowered::~TopmostLowered() {
    if (screen().window != nullptr && screen().topmostWanted) SDL_SetWindowAlwaysOnTop(screen().window, SDL_TRUE);
}

}  // namespace sdlplatform

namespace platform {

int messageBox(const std::string& title, const std::string& text, int flags) {
    const bool question = flags == messageYesNo;
    static const SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, answerYes, "Ano"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, answerNo, "Ne"},
    };
    static const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, answerOk, "OK"},
    };
    const SDL_MessageBoxData box{question ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION,
                                 sdlplatform::screen().window,
                                 title.c_str(),
                                 text.c_str(),
                                 question ? 2 : 1,
                                 question ? yesNo : ok,
                                 nullptr};
    // The box needs the system pointer; the game's hold on it comes back afterwards.
    const bool held = sdlplatform::pointerCaptured();
    if (held) releasePointer();
    const int closed = question ? answerNo : answerOk;  // the box closed without a button
    std::optional<int> answer;
    {
        sdlplatform::TopmostLowered lowered;
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) == 0)
            answer = pressed == answerYes || pressed == answerNo || pressed == answerOk ? pressed : closed;
        else
            answer = sdlplatform::messageBoxFallback(title, text, question);
    }
    if (held) capturePointer();
    if (!answer) {
        // Still said, where someone may read it; a question takes its safe answer.
        std::fprintf(stderr, "quarvex: %s -- %s%s\n", title.c_str(), text.c_str(),
                     question ? " -- no window could ask this, so the answer is no: nothing was written" : "");
        return closed;
    }
    return *answer;
}

}  // namespace platform
