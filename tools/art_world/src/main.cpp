// main.cpp -- art_world: paints every world picture of Quarvex into assets/sprites/, the icons, and the review sheets.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogue.h"
#include "sheets.h"
#include "sprites.h"

namespace fs = std::filesystem;
using namespace art_world;

// Takes the repository root, paints the pictures listed by worldSprites(), checks them against
// their listed sizes and writes them as PNG files. The painted pictures stay in one SpriteSet,
// from which the contact sheet and the mock-ups are then composed, so the sprite loop has to
// finish first. The icons are painted separately and do not use that set. The exit code is 2 for a
// wrong argument count, 1 for a size mismatch or failed write, and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvex-art-world REPO_ROOT\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path spriteDir = root / "assets" / "sprites";
    const fs::path docsDir = root / "docs";
    fs::create_directories(spriteDir);
    fs::create_directories(docsDir);

    SpriteSet painted;
    for (const SpriteEntry& entry : worldSprites()) {
        Picture pic = paintSprite(entry.id);
        // The check comes before the write, so a picture of the wrong size does not replace its
        // file. Files written earlier in the loop stay.
        if (pic.width() != entry.width || pic.height() != entry.height) {
            std::fprintf(stderr, "quarvex-art-world: sprite %d came out %d x %d, not %d x %d\n", entry.id, pic.width(),
                         pic.height(), entry.width, entry.height);
            return 1;
        }
        char name[16];
        // Ids are padded to four digits: 101 becomes 0101.png and 3000 stays 3000.png.
        std::snprintf(name, sizeof name, "%04d.png", entry.id);
        if (!writePng((spriteDir / name).string(), pic, entry.interlaced)) {
            std::fprintf(stderr, "quarvex-art-world: cannot write %s\n", (spriteDir / name).c_str());
            return 1;
        }
        // The move hands over the cairo surface, so pic must already be written by now.
        painted.emplace(entry.id, std::move(pic));
    }
    // From here on ok short-circuits: after a failed write the later pictures are neither painted
    // nor written.
    bool ok = writePng((root / "assets" / "icon.png").string(), paintIcon(), false);
    const fs::path iconDir = root / "assets" / "icons";
    fs::create_directories(iconDir);
    for (int side : desktopIconSides)
        ok = ok && writePng((iconDir / desktopIconName(side)).string(), paintDesktopIcon(side), false);
    ok = ok && writeDesktopIconSvg((iconDir / "quarvex.svg").string());
    ok = ok && writePng((docsDir / "art-world-sheet.png").string(), contactSheet(painted), false);
    ok = ok && writePng((docsDir / "art-world-mockup.png").string(), mockupScreen(painted, 1, 1, 3, 1), false);
    ok = ok && writePng((docsDir / "art-world-mockup-more.png").string(), mockupSheet(painted), false);
    if (!ok) {
        std::fprintf(stderr, "quarvex-art-world: cannot write the icons or the review sheets\n");
        return 1;
    }
    std::printf("quarvex-art-world: %zu pictures, the icons and three review sheets written\n", painted.size());
    return 0;
}
