// window_icon.cpp -- the program's icon, decoded and shrunk in the background from the game's
// PNG, and set on the window once ready.
#include "platform/sdl/window_icon.h"

#include <chrono>
#include <future>

#include "platform/common/png_decode.h"
#include "platform/common/process.h"
#include "platform/platform.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/texture_store.h"

namespace sdlplatform {
namespace {

constexpr int iconSide = 256;  // the program's own picture is far larger

struct Icon {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::future<Picture> pixels;
};
Icon icon;

void showIcon() {
    const Picture p = icon.pixels.get();
    notePictureDataRead();
    if (p.width == 0 || screen().window == nullptr) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height,
                                                              32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(screen().window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

void showIconWhenReady() {
    if (icon.pixels.valid() && icon.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) showIcon();
}

void showIconNow() {
    if (icon.pixels.valid()) showIcon();
}

void freeWindowIcon() {
    if (icon.pixels.valid()) icon.pixels.wait();
    icon = Icon{};
    setIconData(nullptr, 0);
}

}  // namespace sdlplatform

namespace platform {

void setWindowIcon(const uint8_t* png, size_t size) {
    sdlplatform::Icon& icon = sdlplatform::icon;
    if (png == icon.data && size == icon.size) return;  // the same icon again (a restart)
    if (icon.pixels.valid()) icon.pixels.wait();
    icon.data = png;
    icon.size = size;
    sdlplatform::setIconData(png, size);
    // Where there is one thread the icon is decoded when the window first shows.
    const std::launch when = platform::workerThreads() ? std::launch::async : std::launch::deferred;
    icon.pixels = std::async(when, [png, size] {
        Picture full;
        return decodePng(png, size, full) ? shrinkToFit(full, sdlplatform::iconSide) : Picture{};
    });
}

}  // namespace platform
