// dialog_check.cpp -- opens one of the SDL platform's file dialogs or message boxes over a real
// game window and prints what it returned, or runs the editor's save; driven by window_test.sh.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "ui/level_files.h"

int main(int argc, char** argv) {
    const std::string kind = argc == 2 ? argv[1] : "";
    if (kind != "open" && kind != "save" && kind != "question" && kind != "notice" && kind != "save_level") {
        std::fprintf(stderr, "usage: dialog_check open|save|question|notice|save_level\n");
        return 2;
    }
    platform::startServices();
    platform::startSubsystems();
    platform::createMainWindow(1, 1037, 677, " Quarvex 1.0");
    platform::setWindowTopmost(1, true);
    platform::createDrawingSurface(1037, 677);
    platform::clearSurface(100, 74, 70);
    platform::presentFrame();
    platform::releasePointer();
    if (kind == "question" || kind == "notice") {
        const int answer =
            kind == "question"
                ? platform::messageBox("Přepsat soubor?", "Soubor level již existuje. Přepsat existující soubor?",
                                       platform::messageYesNo)
                : platform::messageBox("Uložení se nezdařilo", "Soubor level.txt nelze uložit.", platform::messageNotice);
        std::printf("answer %d\n", answer);
    } else if (kind == "save_level") {
        // The game's own save of an empty design: the file dialog, then the question before a file
        // is replaced.
        const auto g = std::make_unique<GameState>();
        saveCustomLevel(*g);
        std::printf("saved [%s]\n", g->customFilePath);
    } else {
        const std::string path = kind == "open"
                                     ? platform::openFileDialog("Nahrát vlastní level", "", "Všechny soubory (*.*)|*.*", 1)
                                     : platform::saveFileDialog("Uložit vlastní level", "", ".TXT", 1);
        std::printf("path [%s]\n", path.c_str());
    }
    std::fflush(stdout);
    platform::capturePointer();
    platform::shutDown();
    return 0;
}
