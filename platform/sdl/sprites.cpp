// sprites.cpp -- sprites as textures. Loaded pictures are decoded in the background on every core;
// a draw that needs one sooner decodes it at once, and the rest become textures, in load order, a
// few per frame. A picture loaded again from the same data (a restart) keeps its texture; the
// game's pictures are part of the program, so their bytes outlive every sprite.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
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
// Time per frame for turning pictures decoded in the background into textures.
constexpr auto uploadBudget = std::chrono::milliseconds(3);

enum Stage : int { Queued, Decoding, Decoded };

// One picture, shared by every id that shows it (copies share their source's).
struct Image {
    const uint8_t* data = nullptr;
    size_t size = 0;
    int width = 0, height = 0;  // from the PNG header, known before decoding
    int shrinkTo = 0;           // the icon is made smaller once decoded
    std::atomic<int> stage{Queued};
    bool usable = false;  // decoded as its header said; written before stage becomes Decoded
    Picture pixels;       // decoded, waiting for its texture
    bool done = false;    // the texture is made (or the picture proved broken)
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
std::shared_ptr<Image> icon;
bool iconShown = false;

// Decodes a picture unless someone else has already started on it.
void decode(Image& image);

// Background decoding: one thread per core but the one the game runs on; the threads end when
// the queue runs dry and are joined at the next frame.
class Decoder {
public:
    void add(std::shared_ptr<Image> image, bool urgent = false) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (urgent) queue_.push_front(std::move(image));
        else queue_.push_back(std::move(image));
        if (running_ < helperCount()) {
            ++running_;
            threads_.emplace_back([this] { work(); });
        }
    }
    // Waits until the picture is decoded, decoding it here if no helper has started on it.
    void await(Image& image) {
        decode(image);
        std::unique_lock<std::mutex> lock(mutex_);
        decoded_.wait(lock, [&] { return image.stage.load(std::memory_order_acquire) == Decoded; });
    }
    void announceDecoded() {
        { std::lock_guard<std::mutex> lock(mutex_); }
        decoded_.notify_all();
    }
    void joinIdleThreads() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (running_ != 0 || threads_.empty()) return;
        }
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.clear();
        }
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }
    ~Decoder() { stop(); }

private:
    static unsigned helperCount() {
        cpu_set_t cores;  // the cores this process may use, not all the machine has
        const int count = sched_getaffinity(0, sizeof cores, &cores) == 0
                              ? CPU_COUNT(&cores)
                              : static_cast<int>(std::thread::hardware_concurrency());
        return static_cast<unsigned>(std::max(1, count - 1));
    }
    void work() {
        for (;;) {
            std::shared_ptr<Image> image;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (queue_.empty()) {
                    --running_;
                    return;
                }
                image = std::move(queue_.front());
                queue_.pop_front();
            }
            decode(*image);
        }
    }
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::deque<std::shared_ptr<Image>> queue_;
    std::vector<std::thread> threads_;
    unsigned running_ = 0;
};
Decoder decoder;

void decode(Image& image) {
    int expected = Queued;
    if (!image.stage.compare_exchange_strong(expected, Decoding)) return;
    image.usable = decodePng(image.data, image.size, image.pixels);
    if (image.shrinkTo > 0 && image.usable) image.pixels = shrinkToFit(image.pixels, image.shrinkTo);
    else image.usable = image.usable && image.pixels.width == image.width && image.pixels.height == image.height;
    image.stage.store(Decoded, std::memory_order_release);
    decoder.announceDecoded();
}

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

std::shared_ptr<Image> newImage(const uint8_t* data, size_t size, int width, int height) {
    auto image = std::make_shared<Image>();
    image->data = data;
    image->size = size;
    image->width = width;
    image->height = height;
    return image;
}

void makeTexture(Image& image) {
    SDL_Renderer* r = screen().renderer;
    image.done = true;
    if (!image.usable || r == nullptr) return;
    image.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (image.texture != nullptr) {
        SDL_UpdateTexture(image.texture, nullptr, image.pixels.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
    image.pixels = Picture{};
}

void showIcon() {
    const Picture& p = icon->pixels;
    if (icon->usable && p.width > 0 && screen().window != nullptr) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width,
                                                                  p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr) {
            SDL_SetWindowIcon(screen().window, surface);
            SDL_FreeSurface(surface);
        }
    }
    icon->pixels = Picture{};
    iconShown = true;
}

void draw(int id, int x, int y, int opacity) {
    if (!validId(id) || opacity <= 0) return;
    const Sprite& s = sprites[id];
    if (!s.image || s.displayWidth <= 0 || s.displayHeight <= 0 || !surfaceReady()) return;
    Image& image = *s.image;
    if (!image.done) {
        decoder.await(image);
        makeTexture(image);
    }
    if (image.texture == nullptr) return;
    Screen& sc = screen();
    if (!sc.drawingToCanvas) {
        SDL_SetRenderTarget(sc.renderer, sc.canvas);
        sc.drawingToCanvas = true;
    }
    SDL_SetTextureAlphaMod(image.texture, static_cast<Uint8>(std::min(opacity, 255)));
    const SDL_Rect to{x, y, s.displayWidth, s.displayHeight};
    SDL_RenderCopy(sc.renderer, image.texture, nullptr, &to);
}

}  // namespace

void uploadDecodedPictures() {
    const auto start = std::chrono::steady_clock::now();
    while (!waitingForTexture.empty()) {
        Image& image = *waitingForTexture.front();
        if (!image.done) {
            if (image.stage.load(std::memory_order_acquire) != Decoded) break;  // keeps the load order
            if (std::chrono::steady_clock::now() - start > uploadBudget) break;
            makeTexture(image);
        }
        waitingForTexture.pop_front();
    }
    if (icon && !iconShown && icon->stage.load(std::memory_order_acquire) == Decoded) showIcon();
    decoder.joinIdleThreads();
}

void freeAllPictures() {
    decoder.stop();
    for (Sprite& s : sprites) s = Sprite{};
    waitingForTexture.clear();
    imagesByData.clear();
    icon.reset();
    iconShown = false;
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::sprites;

void setWindowIcon(const uint8_t* png, size_t size) {
    using namespace sdlplatform;
    if (icon && icon->data == png && icon->size == size) return;  // the same icon again (a restart)
    icon = newImage(png, size, 0, 0);
    icon->shrinkTo = iconSide;
    iconShown = false;
    decoder.add(icon, true);  // the window shows it from its first frame
}

void loadSpriteFromMemory(int id, const uint8_t* png, size_t size) {
    using namespace sdlplatform;
    if (!validId(id)) return;
    Sprite& s = sprites[id];
    int width = 0, height = 0;
    if (!readPngSize(png, size, width, height)) {
        s = Sprite{};
        return;
    }
    std::weak_ptr<Image>& known = imagesByData[{png, size}];
    std::shared_ptr<Image> image = known.lock();
    if (!image) {
        image = newImage(png, size, width, height);
        known = image;
        waitingForTexture.push_back(image);
        decoder.add(image);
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
