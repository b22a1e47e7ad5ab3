// utf16.h -- the game's UTF-8 texts as Windows' UTF-16 and back, for every call into Windows.
#pragma once

#include <string>

namespace platform {

// Empty when the text is not valid UTF-8 (or UTF-16): no such name is ever passed on, half read.
std::wstring toUtf16(const std::string& text);
std::string toUtf8(const std::wstring& text);

}  // namespace platform
