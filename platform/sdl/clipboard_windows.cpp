// clipboard_windows.cpp -- Windows: the clipboard's text is SDL's alone (clipboard.cpp).
#include "platform/sdl/clipboard.h"

namespace sdlplatform {

std::optional<std::string> clipboardBytes(size_t) { return std::nullopt; }

}  // namespace sdlplatform
