// main.cpp -- quarvex-levels: levels in the plain-text notation, the solver and the level check, from the command line.
#include <signal.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tools/levels/level_tool.h"

namespace {

// ^C or a kill during an import leaves no temporary file behind; then the signal ends the program
// as it would have (the handler is the default one again, and the signal waits until it returns).
extern "C" void endWithoutLitter(int signal) {
    platform::removeUnfinishedFiles();
    ::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    struct sigaction ending = {};
    ending.sa_handler = endWithoutLitter;
    ending.sa_flags = SA_RESETHAND;
    sigemptyset(&ending.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction before = {};
        // A signal ignored from the start (a job in the background) stays ignored.
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) ::sigaction(signal, &ending, nullptr);
    }
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const int status = levels::runLevelTool(args, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "quarvex-levels: the output could not be written\n";
            return levels::exitError;
        }
        return status;
    } catch (const std::exception& e) {
        // Running out of memory in a search is the one failure that can get this far.
        std::cerr << "quarvex-levels: " << e.what() << "\n";
        return levels::exitError;
    }
}
