// clipboard.cpp -- the desktop's clipboard through SDL: the editor's copy and paste.
#include <SDL.h>

#include <cstring>

#include "platform/platform.h"

namespace platform {

std::string clipboardText(size_t maxBytes) {
    // One request to the clipboard's owner: an empty text when there is none (asking first whether
    // there is one would ask the owner twice under X11).
    char* text = SDL_GetClipboardText();  // the whole text, however long; let go at once
    if (text == nullptr) return {};
    const size_t kept = strnlen(text, maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes);
    std::string result(text, kept);
    SDL_free(text);
    return result;
}

void setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace platform
