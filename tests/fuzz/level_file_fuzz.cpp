// level_file_fuzz.cpp -- libFuzzer target: any bytes as a custom level file, through the game's loader, and pasted.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "sim/sim_script.h"
#include "tests/fuzz/level_file_driver.h"

namespace {

// One game in the editor set, and a private folder for the input file, for the whole run.
struct Harness {
    std::ostringstream out, err;
    SimSession session{out, err};
    std::string folder;
    std::string path;

    Harness() {
        if (!session.runText("seed 1\nstart\nset levelSet 3\nload\nset dialogState[5] 0\n")) std::abort();
        // A folder in memory when there is one: every input is written as a file.
        char inMemory[] = "/dev/shm/quarvex-fuzz-XXXXXX";
        char onDisk[] = "/tmp/quarvex-fuzz-XXXXXX";
        if (::mkdtemp(inMemory) != nullptr) folder = inMemory;
        else if (::mkdtemp(onDisk) != nullptr) folder = onDisk;
        else std::abort();
        path = folder + "/input.txt";
    }
    ~Harness() {
        ::unlink(path.c_str());
        ::rmdir(folder.c_str());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    GameState& g = harness.session.state();
    sim::beginFrame();  // the record of dialogs shown would otherwise grow with every input
    if (!levelfile::loadBytes(g, harness.path, data, size)) return 0;
    const std::string broken = levelfile::brokenAfterLoad(g);
    if (!broken.empty()) {
        std::fprintf(stderr, "after a load: %s\n", broken.c_str());
        std::abort();
    }
    g.restartPending = 0;
    g.dialogState[LevelSelect] = Closed;

    // The same bytes on the clipboard, pasted: a level is taken as a loaded one, anything else
    // leaves the design as it was.
    const Board before = g.editorBoard;
    sim::setClipboard(std::string(reinterpret_cast<const char*>(data), size));
    if (pasteDesign(g)) {
        const std::string brokenPaste = levelfile::brokenAfterLoad(g);
        if (!brokenPaste.empty()) {
            std::fprintf(stderr, "after a paste: %s\n", brokenPaste.c_str());
            std::abort();
        }
    } else if (std::memcmp(&before, &g.editorBoard, sizeof before) != 0 || g.restartPending != 0) {
        std::fprintf(stderr, "a paste that is no level changed the design\n");
        std::abort();
    }
    g.restartPending = 0;
    g.dialogState[LevelSelect] = Closed;
    return 0;
}
