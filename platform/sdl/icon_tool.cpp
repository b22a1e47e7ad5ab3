// icon_tool.cpp -- makes the desktop icon at build time: the program's picture on a square.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/common/png_decode.h"
#include "platform/sdl/picture_scale.h"

// Decodes the source PNG, scales and centres it on a square, and writes that as a new PNG. The
// exit code tells a build step what failed: 2 for a wrong argument count or a side out of range, 1
// for a picture that cannot be decoded or written.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quarvex_icon_tool SOURCE.png SIDE OUT.png\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    // A file that did not open reads as no bytes, so that case also reaches the decoder, with size
    // 0.
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    Picture source;
    if (!decodePng(bytes.data(), bytes.size(), source)) {
        std::fprintf(stderr, "quarvex_icon_tool: %s is not a readable PNG\n", argv[1]);
        return 1;
    }
    const int side = std::stoi(argv[2]);
    // Checked before any scaling, so the square holds at most 4096 * 4096 = 16777216 pixels.
    if (side < 1 || side > 4096) return 2;
    const Picture icon = centreOnSquare(shrinkToFit(source, side), side);
    if (!writePngFile(argv[3], icon.width, icon.height, icon.rgba.data())) {
        std::fprintf(stderr, "quarvex_icon_tool: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
