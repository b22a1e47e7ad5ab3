// main.cpp -- quarvex-levels: levels in the plain-text notation, the solver and the level check, from the command line.
#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/common/file_access.h"
#include "platform/platform.h"
#include "tools/levels/level_tool.h"

namespace {

// ^C or a kill during an import leaves no temporary file behind; then the signal ends the program
// as it would have (the default action again, taken once the handler returns).
extern "C" void endWithoutLitter(int signal) {
    platform::removeUnfinishedFiles();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    // ^C, a kill, a closed terminal (SIGHUP) and ^\ (SIGQUIT) all end an import without litter.
    for (const int signal : platform::stopSignals()) {
        // A signal ignored from the start (a job in the background) stays ignored.
        if (std::signal(signal, endWithoutLitter) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
    // "-" is read as bytes, as a file is, on every system.
    platform::readStandardInputAsBytes();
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
