// dialogs_windows.cpp -- Windows: the system's open and save dialogs (GetOpenFileNameW,
// GetSaveFileNameW) over the game window; message boxes are SDL's, which are native here
// (message_box.cpp).
//
// The twin of dialogs_linux.cpp. Texts and paths are UTF-8 in the game and UTF-16 at every call
// into Windows. The dialogs add no extension of their own and ask nothing about an existing file:
// the game applies its own extension rule and asks its own overwrite question.
#include <SDL_syswm.h>
#include <windows.h>
#include <commdlg.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/common/utf16.h"
#include "platform/platform.h"
#include "platform/sdl/file_dialog.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/screen.h"

namespace sdlplatform {
namespace {

constexpr DWORD longestPath = 32768;  // wide characters, the most a Windows path can hold

// The filter as Windows wants it: pairs of texts, each ended by a null, and one more null at the
// end; empty when no entry has a pattern.
std::wstring windowsFilter(const FileFilter& filter) {
    std::wstring text;
    for (const FileFilterEntry& entry : filter.entries) {
        std::string patterns;
        for (const std::string& pattern : entry.patterns) patterns += (patterns.empty() ? "" : ";") + pattern;
        const std::wstring name = platform::toUtf16(entry.name), wide = platform::toUtf16(patterns);
        text += (name.empty() ? wide : name) + L'\0' + wide + L'\0';
    }
    if (!text.empty()) text += L'\0';
    return text;
}

HWND gameWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (screen().window == nullptr || !SDL_GetWindowWMInfo(screen().window, &info) || info.subsystem != SDL_SYSWM_WINDOWS)
        return nullptr;
    return info.info.win.window;
}

}  // namespace

std::string fileDialog(bool save, const std::string& title, const std::string& defaultFile, const std::string& filter,
                       int filterIndex) {
    const FileFilter parsed = parseFileFilter(filter, filterIndex);
    const std::wstring filters = windowsFilter(parsed);
    const std::wstring caption = platform::toUtf16(title);
    std::vector<wchar_t> path(longestPath, L'\0');
    const std::wstring start = platform::toUtf16(defaultFile);
    if (start.size() < longestPath) start.copy(path.data(), start.size());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = gameWindow();
    dialog.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
    dialog.nFilterIndex = filters.empty() ? 0 : static_cast<DWORD>(parsed.chosen + 1);
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = longestPath;
    dialog.lpstrTitle = caption.empty() ? nullptr : caption.c_str();
    // No default extension and no overwrite prompt: the game's own rule and question decide both.
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   (save ? 0 : OFN_FILEMUSTEXIST);
    BOOL picked = FALSE;
    {
        TopmostLowered lowered;
        picked = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    }
    // Whatever came meanwhile (a close request among it) is taken up by the next frame.
    pumpWhileBlocked();
    if (!picked) return {};  // cancelled, or the dialog could not be shown
    return platform::toUtf8(path.data());
}

// SDL's box is the system's own here: where it fails, no other window would do better.
std::optional<int> messageBoxFallback(const std::string&, const std::string&, bool) { return std::nullopt; }

// The box is a window of the thread that shows it; asked to close, it takes its escape button.
ShownBox noteBoxAbout() { return ShownBox{GetCurrentThreadId(), {}}; }

void closeShownBox(const ShownBox& box) {
    const HWND game = gameWindow();
    EnumThreadWindows(
        static_cast<DWORD>(box.thread),
        [](HWND window, LPARAM gameWindowHandle) -> BOOL {
            if (window != reinterpret_cast<HWND>(gameWindowHandle) && IsWindowVisible(window))
                PostMessageW(window, WM_CLOSE, 0, 0);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(game));
}

}  // namespace sdlplatform
