// png_decode.cpp -- PNG decoding and encoding through libpng's simplified interface.
#include "platform/common/png_decode.h"

#include <png.h>

#include <cstring>

// Wraps libpng's simplified interface for in-memory decoding and file writing, and reads a
// picture's size straight from the header bytes. The functions share no state: each works on its
// arguments and a png_image of its own. decodePng reads the header first and the pixels second,
// and fills its result only after both succeed, so a failure leaves the picture empty.
bool decodePng(const uint8_t* data, size_t size, Picture& out) {
    out = Picture{};
    if (data == nullptr || size == 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    // Set after the header read, which stores the file's own format here; the changed value makes
    // libpng convert to RGBA.
    image.format = PNG_FORMAT_RGBA;
    // Refuse absurd sizes before allocating: the game's largest picture is 1120 x 716.
    if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
        // The header read left libpng state attached to the image, and no finishing call will
        // release it on this path.
        png_image_free(&image);
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

bool pngSize(const uint8_t* data, size_t size, int& width, int& height) {
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then the IHDR chunk: length, "IHDR", width and height (big endian).
    if (data == nullptr || size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    // Offset 16 is 8 signature bytes, 4 of length and 4 of type; bytes 00 00 04 60 there give
    // 1120.
    auto word = [&](size_t at) {
        return static_cast<uint32_t>(data[at]) << 24 | static_cast<uint32_t>(data[at + 1]) << 16 |
               static_cast<uint32_t>(data[at + 2]) << 8 | static_cast<uint32_t>(data[at + 3]);
    };
    const uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool writePngFile(const char* path, int width, int height, const uint8_t* rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The zero after the pixels is the row stride: rows are packed, width * 4 bytes each.
    return png_image_write_to_file(&image, path, 0, rgba, 0, nullptr) != 0;
}
