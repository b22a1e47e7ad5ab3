// sprites.cpp -- sprites as textures: loads are queued, decoded on every core at once, then
// uploaded in load order; a picture loaded again from the same data keeps its texture.
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/common/png_decode.h"
#include "platform/platform.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/sdl_screen.h"

namespace sdlplatform {
namespace {

constexpr int largestId = 7006;
constexpr int iconSide = 256;  // the window icon; the program's own picture is far larger

// One picture, shared by every id that shows it (copies share their source's).
struct Image {
    const uint8_t* data = nullptr;
    size_t size = 0;
    int width = 0, height = 0;  // from the PNG header, known before decoding
    Picture pixels;             // decoded, waiting for its texture
    bool decoded = false;
    SDL_Texture* texture = nullptr;

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() {
        if (texture != nullptr && screen().renderer != nullptr) SDL_DestroyTexture(texture);
    }
};

struct Sprite {
    std::shared_ptr<Image> image;  // null: the id holds nothing
    int displayWidth = 0, displayHeight = 0;
};

Sprite sprites[largestId + 1];
std::vector<std::shared_ptr<Image>> pending;  // loaded, not yet decoded, in load order
std::map<std::pair<const uint8_t*, size_t>, std::weak_ptr<Image>> imagesByData;

struct Icon {
    const uint8_t* data = nullptr;
    size_t size = 0;
    bool wanted = false;  // set, not yet decoded
    Picture pixels;
};
Icon icon;

uint32_t bigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The pixel size from the PNG header, so that sizes and copies need no decoding.
bool readPngSize(const uint8_t* data, size_t size, int& width, int& height) {
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data == nullptr || size < 24 || !std::equal(signature, signature + 8, data) ||
        !std::equal(data + 12, data + 16, "IHDR"))
        return false;
    const uint32_t w = bigEndian(data + 16), h = bigEndian(data + 20);
    if (w == 0 || h == 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool validId(int id) { return id >= 0 && id <= largestId; }

// Decodes the queued pictures (and the icon) on all cores, biggest first so the work evens out.
void decodeAll(std::vector<std::shared_ptr<Image>>& images) {
    std::vector<Image*> order;
    for (auto& image : images) order.push_back(image.get());
    std::sort(order.begin(), order.end(),
              [](const Image* a, const Image* b) { return a->width * a->height > b->width * b->height; });
    const size_t jobs = order.size() + (icon.wanted ? 1 : 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs; i = next++) {
            if (i == order.size()) {
                Picture full;
                if (decodePng(icon.data, icon.size, full)) icon.pixels = shrinkToFit(full, iconSide);
                continue;
            }
            Image& image = *order[i];
            image.decoded = decodePng(image.data, image.size, image.pixels) && image.pixels.width == image.width &&
                            image.pixels.height == image.height;
        }
    };
    const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), jobs);
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (auto& h : helpers) h.join();
}

void makeTexture(Image& image) {
    SDL_Renderer* r = screen().renderer;
    if (!image.decoded || r == nullptr) return;
    image.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (image.texture != nullptr) {
        SDL_UpdateTexture(image.texture, nullptr, image.pixels.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
    image.pixels = Picture{};
}

void applyIcon() {
    const Picture& p = icon.pixels;
    if (p.width > 0 && screen().window != nullptr) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width,
                                                                  p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr) {
            SDL_SetWindowIcon(screen().window, surface);
            SDL_FreeSurface(surface);
        }
    }
    icon.wanted = false;
    icon.pixels = Picture{};
}

const Sprite* drawable(int id) {
    if (!validId(id)) return nullptr;
    finishPendingPictures();
    const Sprite& s = sprites[id];
    if (!s.image || s.image->texture == nullptr || s.displayWidth <= 0 || s.displayHeight <= 0) return nullptr;
    return &s;
}

void draw(int id, int x, int y, int opacity) {
    const Sprite* s = drawable(id);
    if (s == nullptr || opacity <= 0) return;
    Screen& sc = screen();
    if (!sc.drawingToCanvas) {
        SDL_SetRenderTarget(sc.renderer, sc.canvas);
        sc.drawingToCanvas = true;
    }
    SDL_SetTextureAlphaMod(s->image->texture, static_cast<Uint8>(std::min(opacity, 255)));
    const SDL_Rect to{x, y, s->displayWidth, s->displayHeight};
    SDL_RenderCopy(sc.renderer, s->image->texture, nullptr, &to);
}

}  // namespace

void finishPendingPictures() {
    if (pending.empty() && !icon.wanted) return;
    std::vector<std::shared_ptr<Image>> batch;
    batch.swap(pending);
    decodeAll(batch);
    for (auto& image : batch) makeTexture(*image);
    if (icon.wanted) applyIcon();
}

void freeAllPictures() {
    for (Sprite& s : sprites) s = Sprite{};
    pending.clear();
    imagesByData.clear();
    icon = Icon{};
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::sprites;

void setWindowIcon(const uint8_t* png, size_t size) {
    sdlplatform::Icon& icon = sdlplatform::icon;
    if (png == icon.data && size == icon.size) return;  // the same icon again (a restart)
    icon.data = png;
    icon.size = size;
    icon.wanted = png != nullptr && size > 0;
}

void loadSpriteFromMemory(int id, const uint8_t* png, size_t size) {
    if (!sdlplatform::validId(id)) return;
    sdlplatform::Sprite& s = sprites[id];
    int width = 0, height = 0;
    if (!sdlplatform::readPngSize(png, size, width, height)) {
        s = sdlplatform::Sprite{};
        return;
    }
    auto& known = sdlplatform::imagesByData[{png, size}];
    std::shared_ptr<sdlplatform::Image> image = known.lock();
    if (!image) {
        image = std::make_shared<sdlplatform::Image>();
        image->data = png;
        image->size = size;
        image->width = width;
        image->height = height;
        known = image;
        sdlplatform::pending.push_back(image);
    }
    s.image = std::move(image);
    s.displayWidth = width;
    s.displayHeight = height;
}

void setSpriteDisplaySize(int id, int width, int height) {
    if (!sdlplatform::validId(id) || !sprites[id].image) return;
    sprites[id].displayWidth = width;
    sprites[id].displayHeight = height;
}

void duplicateSprite(int source, int target) {
    if (!sdlplatform::validId(source) || !sdlplatform::validId(target)) return;
    sdlplatform::Sprite copy;
    copy.image = sprites[source].image;
    if (copy.image) {
        copy.displayWidth = copy.image->width;  // the copy takes the source's pixel size
        copy.displayHeight = copy.image->height;
    }
    sprites[target] = std::move(copy);
}

void drawSprite(int id, int x, int y, int opacity) { sdlplatform::draw(id, x, y, opacity); }
void drawSpriteOpaque(int id, int x, int y) { sdlplatform::draw(id, x, y, 255); }

}  // namespace platform
