// dialogs_web.cpp -- the file dialogs in the browser. Load opens the browser's file chooser and
// reads the chosen file into the page's own files; Save asks for a name on the page, the game
// writes the file among the page's files (where the overwrite question finds those saved before
// in this page's run), and the page gives it to the player as a download once the frame is over.
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/sdl/file_dialog.h"
#include "platform/sdl/page.h"

namespace sdlplatform {
namespace {

const std::string savesFolder = "/page/saves";
std::string savePath;  // the path the last save dialog answered, until the frame is over
std::map<std::string, std::string> offered;  // each saved file's bytes as last given to the player

std::string fileBytes(const std::string& path, bool& found) {
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    found = f != nullptr;
    if (f == nullptr) return bytes;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// The last part of a name typed: the player names a file, not a folder of the page's.
std::string lastPart(const std::string& name) {
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

void offerFilesSaved() {
    if (savePath.empty()) return;
    // Where the save may have written: the name typed, or it with .txt or .TXT after it.
    for (const char* ending : {"", ".txt", ".TXT"}) {
        const std::string path = savePath + ending;
        bool found = false;
        const std::string bytes = fileBytes(path, found);
        auto it = offered.find(path);
        if (!found || (it != offered.end() && it->second == bytes)) continue;
        offered[path] = bytes;
        offerDownload(path, path.substr(savesFolder.size() + 1));
    }
    savePath.clear();
}

// The page's open dialog (the browser's file chooser) or its save name; the filter has no use
// there: the chooser shows every file, as the game's open filter asks.
std::string fileDialog(bool save, const std::string& title, const std::string&, const std::string&, int) {
    if (!save) return askOpenFile(title);
    const std::string name = lastPart(askSaveName(title));
    if (name.empty() || name == "." || name == "..") return {};
    mkdir("/page", 0755);
    mkdir(savesFolder.c_str(), 0755);
    savePath = savesFolder + "/" + name;
    return savePath;
}

}  // namespace sdlplatform
