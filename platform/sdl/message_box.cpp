// message_box.cpp -- the message box of both systems: SDL's box over the game window with the
// game's buttons, else the system's fallback (message_box.h), else the text on stderr.
#include "platform/sdl/message_box.h"

#include <chrono>
#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/end_signals.h"
#include "platform/sdl/input.h"
#include "platform/sdl/screen.h"

namespace sdlplatform {

TopmostLowered::TopmostLowered() {
    if (screen().window != nullptr && screen().topmostWanted) SDL_SetWindowAlwaysOnTop(screen().window, SDL_FALSE);
}

TopmostLowered::~TopmostLowered() {
    if (screen().window != nullptr && screen().topmostWanted) SDL_SetWindowAlwaysOnTop(screen().window, SDL_TRUE);
}

BoxEndWatch::BoxEndWatch() : endSignalsBefore_(endSignalCount()), box_(noteBoxAbout()) {
    watcher_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; })) {
            if (endSignalCount() == endSignalsBefore_) continue;
            ended_ = true;
            // Again until the box has gone: the signal may come before the box is up.
            closeShownBox(box_);
        }
    });
}

BoxEndWatch::~BoxEndWatch() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    watcher_.join();
}

bool BoxEndWatch::endRequested() const { return ended_ || endSignalCount() != endSignalsBefore_; }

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
    // Once the game has been told to end, nothing more is asked: a question takes its safe answer.
    if (sdlplatform::endSignalCount() != 0) {
        std::fprintf(stderr, "quarvex: %s -- %s%s\n", title.c_str(), text.c_str(),
                     question ? " -- the game is ending, so the answer is no: nothing was written" : "");
        return question ? answerNo : answerOk;
    }
    // The box needs the system pointer; the game's hold on it comes back afterwards.
    const bool held = sdlplatform::pointerCaptured();
    if (held) releasePointer();
    const int closed = question ? answerNo : answerOk;  // the box closed without a button
    std::optional<int> answer;
    bool ending = false;
    {
        sdlplatform::TopmostLowered lowered;
        int pressed = -1;
        bool shown = false;
        {
            // An end request closes the box, and whatever it answered counts for nothing.
            const sdlplatform::BoxEndWatch watch;
            shown = SDL_ShowMessageBox(&box, &pressed) == 0;
            ending = watch.endRequested();
        }
        if (ending)
            answer = closed;
        else if (shown)
            answer = pressed == answerYes || pressed == answerNo || pressed == answerOk ? pressed : closed;
        else
            answer = sdlplatform::messageBoxFallback(title, text, question);
    }
    if (held) capturePointer();
    if (ending) return closed;
    if (!answer) {
        // Still said, where someone may read it; a question takes its safe answer.
        std::fprintf(stderr, "quarvex: %s -- %s%s\n", title.c_str(), text.c_str(),
                     question ? " -- no window could ask this, so the answer is no: nothing was written" : "");
        return closed;
    }
    return *answer;
}

}  // namespace platform
