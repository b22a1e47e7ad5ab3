// utf16_windows.cpp -- see utf16.h.
#include "platform/common/utf16.h"

#include <windows.h>

namespace platform {

std::wstring toUtf16(const std::string& text) {
    // The Windows call reports a length of zero as an error, so empty text is answered here.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Without an output buffer the call only counts the units needed; the flag makes malformed
    // UTF-8 yield 0.
    const int wanted = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wanted <= 0) return {};
    std::wstring wide(static_cast<size_t>(wanted), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), wanted);
    return wide;
}

std::string toUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Counts bytes first, as toUtf16 does; an unpaired surrogate yields 0. The explicit length
    // keeps a terminator out of the count.
    const int wanted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (wanted <= 0) return {};
    std::string narrow(static_cast<size_t>(wanted), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, narrow.data(), wanted, nullptr, nullptr);
    return narrow;
}

}  // namespace platform
