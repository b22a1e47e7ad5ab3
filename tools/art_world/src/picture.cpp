// picture.cpp -- the picture surface and its PNG reading and writing through libpng.
#include "picture.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace art_world {

// Holds a cairo surface with its drawing context, and converts between cairo's premultiplied
// 32-bit pixels and straight RGBA. Writing takes a picture through pixels() to straight rows, then
// through encode() into a byte buffer that goes to disk; reading runs file bytes through decode()
// into a PngFile. libpng errors end as a false result or a PngFile whose ok is false. In this
// constructor surface_ must stay declared before cr_, because the context is created on it.
Picture::Picture(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

// The null checks are for a moved-from picture, which has nothing left to release.
Picture::~Picture() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Picture::Picture(Picture&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    // Clearing both pointers leaves one owner, so nothing is released twice. The old size stays
    // behind in other, which afterwards is fit for destruction or assignment but not for pixel
    // access.
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

// Swapping passes the old surface and context to other, whose destructor releases them. Assigning
// a picture to itself changes nothing.
Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

namespace {

// Undoes cairo's premultiplication with rounding: a stored 64 under alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Zero alpha returns early because it would divide by zero, and the cap at 255
// covers a colour value larger than its alpha.
Rgba straight(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0) return {0, 0, 0, 0};
    auto un = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), static_cast<uint8_t>(a)};
}

}  // namespace

// x and y are not checked and must lie inside the picture. The flush makes cairo finish pending
// drawing before its memory is read.
Rgba Picture::at(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return straight(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
}

std::vector<Rgba> Picture::pixels() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<Rgba> out;
    out.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // The stride counts bytes and may exceed width * 4, so the row offset is added before the
        // cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) out.push_back(straight(row[x]));
    }
    return out;
}

namespace {

// libpng calls this with each finished piece of the file; the io pointer is the vector that
// encode() registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// The output is memory, so there is nothing to flush. Passing null instead would select libpng's
// default flush, which takes the io pointer for a FILE.
void noFlush(png_structp) {}

// A read position in a byte vector it does not own; at is the index of the next unread byte.
struct ByteReader {
    const std::vector<unsigned char>* bytes;
    std::size_t at;
};
void takeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* in = static_cast<ByteReader*>(png_get_io_ptr(png));
    // png_error does not return: it jumps back to the setjmp in decode(), so the copy below cannot
    // run past the end of a shortened file.
    if (in->at + length > in->bytes->size()) png_error(png, "truncated");
    std::copy_n(in->bytes->data() + in->at, length, data);
    in->at += length;
}

// libpng reports errors by longjmp; nothing in these two functions changes after the setjmp.
bool encode(png_structp png, png_infop info, std::vector<unsigned char>& out, int width, int height,
            const std::vector<png_bytep>& rows, bool interlaced) {
    // setjmp returns 0 on the direct call; a later libpng error comes back here with a non-zero
    // value and makes the function return false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));  // runs the seven passes itself when interlaced
    png_write_end(png, nullptr);
    return true;
}

bool decode(png_structp png, png_infop info, ByteReader& in, PngFile& result) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &in, takeBytes);
    png_read_info(png, info);
    // These fields are read before the conversions are set up, so they describe the file as
    // stored, while the pixels end up as 8-bit RGBA.
    result.width = static_cast<int>(png_get_image_width(png, info));
    result.height = static_cast<int>(png_get_image_height(png, info));
    result.colourType = png_get_color_type(png, info);
    result.bitDepth = png_get_bit_depth(png, info);
    result.interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    // The next conversions bring the different PNG kinds to four bytes a pixel, to match Rgba:
    // palettes and low bit depths are expanded, 16-bit samples cut to 8, grey spread over three
    // channels, and opaque alpha added where the file has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to follow the conversion requests and precede the reading of rows, as it puts those
    // requests into effect.
    png_read_update_info(png, info);
    // The vector gets its final size before the row pointers are taken; a later resize could move
    // the storage under them.
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
    std::vector<png_bytep> rows(static_cast<std::size_t>(result.height));
    for (int y = 0; y < result.height; ++y)
        rows[static_cast<std::size_t>(y)] =
            reinterpret_cast<png_bytep>(result.pixels.data() + static_cast<std::size_t>(y) * result.width);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

// pixels must hold width * height entries, row by row. The row pointers lead straight into it,
// which relies on Rgba being four bytes in the order r, g, b, a. The const_cast is there because
// libpng's row type is not const.
bool writePng(const std::string& path, int width, int height, const std::vector<Rgba>& pixels, bool interlaced) {
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            reinterpret_cast<png_bytep>(const_cast<Rgba*>(pixels.data() + static_cast<std::size_t>(y) * width));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> bytes;
    // If either libpng structure could not be created, encode() is skipped and the call below
    // still cleans up what exists.
    const bool ok = png && info && encode(png, info, bytes, width, height, rows, interlaced);
    png_destroy_write_struct(&png, &info);
    if (!ok) return false;
    // The file is opened after encoding has succeeded, so an encoding error leaves an existing
    // file as it was.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool writePng(const std::string& path, const Picture& picture, bool interlaced) {
    return writePng(path, picture.width(), picture.height(), picture.pixels(), interlaced);
}

PngFile readPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return PngFile{};
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ByteReader in{&bytes, 0};
    PngFile result;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    result.ok = png && info && decode(png, info, in, result);
    png_destroy_read_struct(&png, &info, nullptr);
    // A fresh PngFile is returned so that a size or pixels read before the error do not reach the
    // caller.
    if (!result.ok) return PngFile{};
    return result;
}

// The reverse of pixels(): expects width * height straight pixels and stores them premultiplied.
Picture pictureFromPixels(int width, int height, const std::vector<Rgba>& pixels) {
    Picture pic(width, height);
    cairo_surface_flush(pic.surface());
    unsigned char* data = cairo_image_surface_get_data(pic.surface());
    const int stride = cairo_image_surface_get_stride(pic.surface());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const Rgba p = pixels[static_cast<std::size_t>(y) * width + x];
            // Premultiplies with rounding: colour 200 under alpha 128 gives (25600 + 127) / 255 =
            // 100. The result cannot exceed the alpha, as cairo's format requires.
            auto pre = [&](uint8_t c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
            row[x] = (uint32_t(p.a) << 24) | (pre(p.r) << 16) | (pre(p.g) << 8) | pre(p.b);
        }
    }
    // Tells cairo that its memory was changed directly, so that it does not draw from stale cached
    // content.
    cairo_surface_mark_dirty(pic.surface());
    return pic;
}

}  // namespace art_world
