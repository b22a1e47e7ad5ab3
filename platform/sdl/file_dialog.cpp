// file_dialog.cpp -- the platform's file dialogs over each system's own (see file_dialog.h), and the filter text read for both.
#include "platform/sdl/file_dialog.h"

#include <algorithm>

#include "platform/platform.h"

namespace sdlplatform {

// Cuts the text at every bar, then reads the parts in pairs of name and patterns.
// "Text|*.txt;*.TXT" gives one entry with two patterns; an empty text, or a last part without a
// partner, gives none.
FileFilter parseFileFilter(const std::string& filter, int filterIndex) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    FileFilter result;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilterEntry entry{parts[i], {}};
        const std::string& patterns = parts[i + 1];
        for (size_t from = 0; from <= patterns.size();) {
            // With no semicolon left, npos is cut down to the length, so from ends one past it and
            // the loop stops.
            const size_t semi = std::min(patterns.find(';', from), patterns.size());
            if (semi > from) entry.patterns.push_back(patterns.substr(from, semi - from));
            from = semi + 1;
        }
        if (entry.patterns.empty()) continue;
        // filterIndex counts the pairs from 1, chosen counts the kept entries from 0. With index 3
        // and the second pair dropped, i is 4 and chosen becomes 1. An index matching no kept pair
        // leaves chosen at its default.
        if (i / 2 + 1 == static_cast<size_t>(filterIndex)) result.chosen = result.entries.size();
        result.entries.push_back(std::move(entry));
    }
    return result;
}

}  // namespace sdlplatform

namespace platform {

std::string openFileDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                           int filterIndex) {
    return sdlplatform::fileDialog(false, title, defaultFile, filter, filterIndex);
}

std::string saveFileDialog(const std::string& title, const std::string& defaultFile, const std::string& filter,
                           int filterIndex) {
    return sdlplatform::fileDialog(true, title, defaultFile, filter, filterIndex);
}

}  // namespace platform
