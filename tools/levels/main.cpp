// main.cpp -- quarvex-levels: levels in the plain-text notation, the solver and the level check, from the command line.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/level_tool.h"

int main(int argc, char** argv) {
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
