// sim_main.cpp -- quarvex-sim: runs the game headless from scripts (files or standard input).
#include <fstream>
#include <iostream>

#include "platform/sim/sim_script.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    SimSession session(std::cout, std::cerr);
    if (argc < 2) return session.runStream(std::cin) ? 0 : 2;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::cerr << "error: 0: cannot read script '" << argv[i] << "'\n";
            return 2;
        }
        if (!session.runStream(in)) return 2;
    }
    return 0;
}
