// clipboard.h -- the clipboard's text with every byte of it, where the system can tell its length
// (each system's own: clipboard_linux.cpp, clipboard_windows.cpp); clipboard.cpp falls back to SDL's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sdlplatform {

// The text as the clipboard's owner gives it, NUL bytes and all, cut after maxBytes + 1 bytes;
// none where it cannot be asked so (another video driver, no owner, no answer), and SDL's text,
// which ends at the first NUL, is all there is.
std::optional<std::string> clipboardBytes(size_t maxBytes);

}  // namespace sdlplatform
