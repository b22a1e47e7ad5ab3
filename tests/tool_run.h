// tool_run.h -- quarvex-levels run in-process for the tests: its status and what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tools/levels/level_tool.h"

// The project's own small collection, with one level too big for the board.
inline const std::string collectionPath = std::string(QUARVEX_SOURCE_DIR) + "/tests/notation/collection.txt";

struct ToolRun {
    int status = -1;
    std::string out, err;
};

inline ToolRun tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ToolRun r;
    r.status = levels::runLevelTool(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}
