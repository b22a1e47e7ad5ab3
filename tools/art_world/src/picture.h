// picture.h -- a picture being painted: a cairo surface, its pixels, and reading and writing it as PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art_world {

// Straight (not premultiplied) 8-bit RGBA pixel, the form the game's PNG files hold.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Picture {
public:
    Picture(int width, int height);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    Rgba at(int x, int y) const;             // straight colour of one pixel
    std::vector<Rgba> pixels() const;        // row by row, straight colour
    // Multiplies every pixel's alpha by mask(x, y) in 0..1 (keeps the colour).
    template <class F> void maskAlpha(F mask);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

template <class F> void Picture::maskAlpha(F mask) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            const double m = mask(x, y);
            if (m >= 1.0) continue;
            const uint32_t p = row[x];
            auto scale = [&](uint32_t c) { return static_cast<uint32_t>(c * (m <= 0 ? 0 : m) + 0.5); };
            row[x] = (scale(p >> 24) << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) |
                     scale(p & 0xFF);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

// Writes 8-bit RGBA (colour type 6), Adam7-interlaced when asked. Returns false on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<Rgba>& pixels, bool interlaced);
bool writePng(const std::string& path, const Picture& picture, bool interlaced);

struct PngFile {
    bool ok = false;
    int width = 0, height = 0;
    int colourType = -1, bitDepth = 0;
    bool interlaced = false;
    std::vector<Rgba> pixels;  // converted to straight 8-bit RGBA
};
PngFile readPng(const std::string& path);

// Copies straight RGBA pixels into a new picture (for compositing the sheets).
Picture pictureFromPixels(int width, int height, const std::vector<Rgba>& pixels);

}  // namespace art_world
