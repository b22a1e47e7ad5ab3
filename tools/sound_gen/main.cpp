// main.cpp -- sound_gen: writes the game's sound clips to <repo-root>/assets/sounds/NN.wav.
#include "clips.h"

#include <cstdio>
#include <exception>
#include <filesystem>

// Walks the clip catalogue, renders and encodes one clip at a time, and writes it under its
// two-digit number, stopping at the first exception with exit code 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <repo-root>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / "assets" / "sounds";
        // Existing directories are accepted, and missing ones must be made here because opening an
        // output file creates none.
        std::filesystem::create_directories(dir);
        for (const auto& info : sound_gen::clipCatalogue()) {
            char name[16];
            std::snprintf(name, sizeof name, "%02d.wav", info.id);
            sound_gen::writeFile(dir / name, sound_gen::clipFile(info.id));
            std::printf("%s  %s\n", name, info.event);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarvex-sound-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
