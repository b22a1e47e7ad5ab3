// png_decode.h -- decodes an embedded PNG (interlaced or not) into 8-bit RGBA pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, straight (not premultiplied) alpha
};

// False (and an empty picture) when the data is not a PNG that can be decoded.
bool decodePng(const uint8_t* data, size_t size, Picture& out);
// Reads the pixel size from a PNG's header without decoding it; false when it is no PNG.
bool pngSize(const uint8_t* data, size_t size, int& width, int& height);
// Encodes RGBA pixels as a PNG file; false when the file cannot be written.
bool writePngFile(const char* path, int width, int height, const uint8_t* rgba);
