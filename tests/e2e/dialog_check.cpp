// dialog_check.cpp -- opens one of the SDL platform's file dialogs or message boxes over a real
// game window and prints what it returned; driven by window_test.sh.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

int main(int argc, char** argv) {
    const std::string kind = argc == 2 ? argv[1] : "";
    if (kind != "open" && kind != "save" && kind != "question" && kind != "notice") {
        std::fprintf(stderr, "usage: dialog_check open|save|question|notice\n");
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
