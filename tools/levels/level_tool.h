// level_tool.h -- quarvex-levels: import and export of the plain-text notation, the solver and the level check, as one call.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace levels {

constexpr int exitDone = 0;      // done; solved; no problems found
constexpr int exitProblems = 1;  // no solution, not solved within the budget, or problems found
constexpr int exitError = 2;     // bad arguments or a file that cannot be used: nothing was written, but
                                 // for the files an import wrote before one could not be written

// Runs one command (args without the program's name) and returns the exit status. Results go to
// out, messages to err; with errIsTerminal a search that runs for more than a second shows a
// progress line on err. The file "-" is read from input (standard input when none is given).
int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 bool errIsTerminal = false, std::istream* input = nullptr);

}  // namespace levels
