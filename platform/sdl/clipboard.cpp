// clipboard.cpp -- the desktop's clipboard through SDL: the editor's copy and paste.
#include <SDL.h>

#include <cstring>
#include <optional>

#include "platform/platform.h"
#include "platform/sdl/clipboard.h"

namespace platform {

std::string clipboardText(size_t maxBytes) {
    // Every byte where the system can say how many there are: a NUL inside the text is kept, so
    // that the text is refused as the same bytes in a file are.
    if (std::optional<std::string> bytes = sdlplatform::clipboardBytes(maxBytes)) return *bytes;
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
