// clipboard_web.cpp -- the editor's copy and paste in the browser, through the page's copy and
// paste events (page.js): Ctrl+V hands the page the pasted text before the frame that reads the
// key, and the game's copy goes out through a copy event.
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/page.h"

namespace platform {

std::string clipboardText(size_t maxBytes) {
    std::string text = sdlplatform::pageClipboardText();
    if (maxBytes < SIZE_MAX && text.size() > maxBytes + 1) text.resize(maxBytes + 1);
    return text;
}

void setClipboardText(const std::string& text) { sdlplatform::copyFromPage(text); }

}  // namespace platform
