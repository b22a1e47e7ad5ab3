// main.cpp -- quarvex-sim: runs the game headless from scripts (files or standard input).
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/common/file_access.h"
#include "sim/sim_script.h"

namespace {

constexpr char usage[] =
    "usage: quarvex-sim [SCRIPT ...]\n"
    "Runs the game headless: each SCRIPT in turn, or standard input when none is given.\n"
    "One command a line (seed, start, load, key, mouse, button, frame, trace, screenshot, ...);\n"
    "docs/simulator.md lists them all. Exit status 0 when every command ran; on the first bad\n"
    "line, \"error: LINE: REASON\" on standard error and status 2.\n"
    "  --help     this text\n"
    "  --version  the simulator's version\n";

// Why a script cannot be read, or empty when it can: only a plain file is read, never a folder,
// a device or a pipe named on the command line (standard input is for those).
std::string unreadable(const char* path) {
    struct stat info;
    if (::stat(path, &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (!S_ISREG(info.st_mode)) return "it is not a plain file";
    return {};
}

bool exists(const char* path) {
    struct stat info;
    return ::stat(path, &info) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Other programs read what the simulator prints, line by line, as its protocol has it: lines
    // end in LF alone, on every system.
    platform::writeStandardOutputAsBytes();
    std::ios::sync_with_stdio(false);
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << usage;
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << "quarvex-sim " << QUARVEX_VERSION << "\n";
        return 0;
    }
    SimSession session(std::cout, std::cerr);
    if (argc < 2) return session.runStream(std::cin) ? 0 : 2;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A word that starts with a dash and names no file is an option, and none but --help and
        // --version, each alone, is known; a script of such a name is still read.
        if (arg.size() > 1 && arg.front() == '-' && !exists(argv[i])) {
            std::cerr << "error: 0: "
                      << (arg == "--help" || arg == "--version" ? arg + " takes no other argument"
                                                                 : "unknown option '" + arg + "'")
                      << " (usage: quarvex-sim [SCRIPT ...]; quarvex-sim --help says more)\n";
            return 2;
        }
        std::string why = unreadable(argv[i]);
        std::ifstream in;
        if (why.empty()) {
            in.open(argv[i], std::ios::binary);
            if (!in) why = std::strerror(errno);
        }
        if (!why.empty()) {
            std::cerr << "error: 0: cannot read script '" << argv[i] << "': " << why << "\n";
            return 2;
        }
        if (!session.runStream(in)) return 2;
    }
    return 0;
}
