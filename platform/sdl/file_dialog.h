// file_dialog.h -- what the file dialogs of both systems share: the filter text read once, and the one dialog call each system's twin provides (dialogs_linux.cpp, dialogs_windows.cpp, dialogs_web.cpp).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sdlplatform {

struct FileFilterEntry {
    std::string name;
    std::vector<std::string> patterns;
};

struct FileFilter {
    std::vector<FileFilterEntry> entries;  // the entries that have a pattern, in their order
    size_t chosen = 0;                     // the entry shown first, an index into entries
};

// "Name|pattern;pattern|Name|pattern": pairs of a name and its patterns. An entry without a
// pattern (".TXT", a name alone) filters nothing and is left out, but it still counts for the
// 1-based filterIndex, which names an entry of the text as written, as Windows counts them. When
// that entry is left out or there is none, the first entry kept is shown first.
FileFilter parseFileFilter(const std::string& filter, int filterIndex);

// The system's open (save false) or save dialog: the chosen path, or an empty text when it was
// cancelled or could not be shown.
std::string fileDialog(bool save, const std::string& title, const std::string& defaultFile, const std::string& filter,
                       int filterIndex);

}  // namespace sdlplatform
