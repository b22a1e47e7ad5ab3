// sprites.cpp -- sprites as textures. A sprite knows its pixel size from the PNG header at once;
// its pixels come from the shared picture cache, which decodes them in the background on all
// cores. They become textures in load order, a few per frame as their decoding finishes, or at
// once when drawn first. A picture loaded again from the same data (a restart) keeps its texture:
// the game's pictures are part of the program and never change.
#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <utility>

#include "platform/common/picture_cache.h"
#include "platform/common/png_decode.h"
#include "platform/platform.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/sdl_screen.h"

namespace sdlplatform {
namespace {

constexpr int largestId = 7006;
constexpr int iconSide = 256;  // the window icon; the program's own picture is far larger
// Time per frame for turning the remaining pictures into textures.
constexpr auto uploadBudget = std::chrono::milliseconds(3);

// One picture, shared by every id that shows it (copies share their source's).
struct Image {
    const uint8_t* png = nullptr;  // the embedded data, decoded by the picture cache
    size_t size = 0;
    int width = 0, height = 0;
    bool done = false;  // the texture is made (or could not be)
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
std::deque<std::shared_ptr<Image>> waitingForTexture;  // in load order
std::map<std::pair<const uint8_t*, size_t>, std::weak_ptr<Image>> imagesByData;

// The icon is decoded and shrunk beside the start-up and shown from the first frame it is ready.
struct Icon {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::future<Picture> pixels;
};
Icon icon;

bool validId(int id) { return id >= 0 && id <= largestId; }

void makeTexture(Image& image) {
    SDL_Renderer* r = screen().renderer;
    image.done = true;
    const std::shared_ptr<const Picture> picture = platform::cachedPicture(image.png, image.size);
    if (!picture || picture->width != image.width || picture->height != image.height) return;
    if (r != nullptr) {
        image.texture =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (image.texture != nullptr) {
            SDL_UpdateTexture(image.texture, nullptr, picture->rgba.data(), image.width * 4);
            SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
            // The texture holds the picture now, also across restarts: the decoded pixels can go.
            platform::releasePicture(image.png);
        }
    }
}

void showIcon() {
    const Picture p = icon.pixels.get();
    if (p.width == 0 || screen().window == nullptr) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height,
                                                              32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(screen().window, surface);
    SDL_FreeSurface(surface);
}

void draw(int id, int x, int y, int opacity) {
    if (!validId(id) || opacity <= 0) return;
    const Sprite& s = sprites[id];
    Screen& sc = screen();
    if (!s.image || s.displayWidth <= 0 || s.displayHeight <= 0 || sc.renderer == nullptr) return;
    Image& image = *s.image;
    if (!image.done) makeTexture(image);
    if (image.texture == nullptr) return;
    if (!sc.drawingToCanvas) {
        SDL_SetRenderTarget(sc.renderer, sc.canvas);
        sc.drawingToCanvas = true;
    }
    SDL_SetTextureAlphaMod(image.texture, static_cast<Uint8>(std::min(opacity, 255)));
    const SDL_Rect to{x, y, s.displayWidth, s.displayHeight};
    SDL_RenderCopy(sc.renderer, image.texture, nullptr, &to);
}

}  // namespace

void uploadWaitingPictures() {
    const auto start = std::chrono::steady_clock::now();
    while (!waitingForTexture.empty() && std::chrono::steady_clock::now() - start < uploadBudget) {
        Image& next = *waitingForTexture.front();
        if (!next.done && !platform::pictureReady(next.png)) break;  // never wait for a decode here
        if (!next.done) makeTexture(next);
        waitingForTexture.pop_front();
    }
    if (icon.pixels.valid() && icon.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) showIcon();
}

void showIconNow() {
    if (icon.pixels.valid()) showIcon();
}

void freeAllPictures() {
    for (Sprite& s : sprites) s = Sprite{};
    waitingForTexture.clear();
    imagesByData.clear();
    if (icon.pixels.valid()) icon.pixels.wait();
    icon = Icon{};
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::sprites;

void setWindowIcon(const uint8_t* png, size_t size) {
    sdlplatform::Icon& icon = sdlplatform::icon;
    if (png == icon.data && size == icon.size) return;  // the same icon again (a restart)
    if (icon.pixels.valid()) icon.pixels.wait();
    icon.data = png;
    icon.size = size;
    icon.pixels = std::async(std::launch::async, [png, size] {
        Picture full;
        return decodePng(png, size, full) ? shrinkToFit(full, sdlplatform::iconSide) : Picture{};
    });
}

void loadSpriteFromMemory(int id, const uint8_t* png, size_t size) {
    using namespace sdlplatform;
    if (!validId(id)) return;
    Sprite& s = sprites[id];
    std::weak_ptr<Image>& known = imagesByData[{png, size}];
    std::shared_ptr<Image> image = known.lock();
    if (!image) {
        int width = 0, height = 0;
        if (!pngSize(png, size, width, height)) {
            s = Sprite{};
            return;
        }
        image = std::make_shared<Image>();
        image->png = png;
        image->size = size;
        image->width = width;
        image->height = height;
        known = image;
        waitingForTexture.push_back(image);
    }
    s.image = std::move(image);
    s.displayWidth = s.image->width;
    s.displayHeight = s.image->height;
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
