// windows_names.cpp -- the names Windows treats in its own way (windowsNameFault, file_access.h).
#include <cctype>
#include <string_view>

#include "platform/common/file_access.h"

namespace platform {
namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// A device's name: the part before the first dot, blanks at its end aside ("con .txt" opens the
// console too).
bool devicesName(std::string_view part) {
    std::string_view base = part.substr(0, part.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL"})
        if (sameLetters(base, device)) return true;
    if (base.size() != 4 || base[3] < '1' || base[3] > '9') return false;
    return sameLetters(base.substr(0, 3), "COM") || sameLetters(base.substr(0, 3), "LPT");
}

}  // namespace

NameFault windowsNameFault(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        const std::string_view part = std::string_view(path).substr(start, end - start);
        // "." and ".." are the folder and its parent; "C:" (a drive) and "?" (of \\?\) no names.
        const bool drive = part.size() == 2 && part[1] == ':';
        if (!part.empty() && part != "." && part != ".." && part != "?" && !drive) {
            if (devicesName(part)) return {NameFault::DeviceName, std::string(part)};
            if (part.back() == '.' || part.back() == ' ') return {NameFault::EndDropped, std::string(part)};
        }
        start = end + 1;
    }
    return {};
}

}  // namespace platform
