// level_file_driver.h -- any bytes through the custom level loader, and what must hold afterwards.
// Shared by the fuzz target and the normal tests; the bytes go through a real file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"
#include "ui/level_files.h"

namespace levelfile {

// The most a single load may take from a file: 64 MB, the reader's own limit.
constexpr uint64_t maxBytesPerLoad = uint64_t{64} << 20;

// Writes bytes to path, answers the open dialog with it and loads it into g.
inline bool loadBytes(GameState& g, const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !written) return false;
    sim::queueAnswer(sim::AnswerKind::Open, path);
    loadCustomLevel(g);
    return true;
}

// What every load leaves, whatever the file held. Empty when all hold, else the first broken one.
inline std::string brokenAfterLoad(const GameState& g) {
    if (g.restartPending != 1) return "no restart was requested";
    if (g.dialogState[LevelSelect] != SlidingIn) return "the level-select dialog does not slide in";
    if (g.editorTool[10] != 0) return "the load button is still lit";
    if (platform::textFileBytesRead(0) > maxBytesPerLoad) return "read too much of the file";
    for (int column = 0; column < boardWidth; ++column)
        for (int row = 0; row < boardHeight; ++row) {
            const bool ring = column == 0 || column == boardWidth - 1 || row == 0 || row == boardHeight - 1;
            if (ring && (g.editorBoard.at(column, row) != Empty || g.playBoard.at(column, row) != Empty))
                return "a border cell was written";
            if (!ring && g.playBoard.at(column, row) != g.editorBoard.at(column, row))
                return "the test board is not the design";
        }
    if (g.playerPixelX != cellPixelX(g.playerColumn) || g.playerPixelY != cellPixelY(g.playerRow))
        return "the character is not drawn at its cell";
    return {};
}

}  // namespace levelfile
