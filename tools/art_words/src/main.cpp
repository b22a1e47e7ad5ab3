// main.cpp -- art_words: paints every word picture of the game into assets/sprites, plus review sheets in docs.
#include "pictures.h"
#include "sheets.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Renders each catalogue entry to a PNG under the given root, then builds the sheets in docs from
// the same canvases, which stay in memory for that purpose. The exit status is 2 for a wrong
// argument count. It is 1 at the first picture that cannot be written, in which case no sheets are
// made.
int main(int argc, char** argv) {
    using namespace art_words;
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvex-art-words <repository root>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path sprites = root / "assets" / "sprites";
    const std::filesystem::path docs = root / "docs";
    std::filesystem::create_directories(sprites);
    std::filesystem::create_directories(docs);

    PictureSet pictures;
    for (const PictureEntry& entry : catalogue()) {
        std::unique_ptr<Canvas> c = entry.make();
        if (!c->writePng((sprites / spriteFileName(entry.id)).string())) {
            std::fprintf(stderr, "quarvex-art-words: cannot write picture %d\n", entry.id);
            return 1;
        }
        // Must follow the write, because the move leaves c empty.
        pictures[entry.id] = std::move(c);
    }
    writeContactSheet(pictures, (docs / "art-words-sheet.png").string());
    writeMockups(pictures, docs.string());
    std::printf("quarvex-art-words: %zu pictures written to %s\n", pictures.size(), sprites.string().c_str());
    return 0;
}
