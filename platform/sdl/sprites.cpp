// sprites.cpp -- sprites as textures, and the frame's list of drawing calls. A sprite knows its
// pixel size from the PNG header at once; its picture is decoded and made a texture only when it
// is first drawn (the pictures a frame draws for the first time are decoded side by side), and
// the decoded pixels are let go once the texture holds them. A picture loaded again from the
// same data (a restart) keeps its texture: the game's pictures are part of the program and never
// change. When the textures held grow beyond a budget, those of pictures not drawn for a while
// (the largest first: another language's words, another background) are let go and made again,
// like the first time, when next drawn. The calls of a frame are collected and drawn when it is
// presented, so that a frame equal to the one on screen need not be drawn again, and so that a
// still scene under a sliding dialog is drawn once (the backdrop) and copied after.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/common/picture_cache.h"
#include "platform/common/png_decode.h"
#include "platform/platform.h"
#include "platform/sdl/options.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/program_pages.h"
#include "platform/sdl/sdl_screen.h"

namespace sdlplatform {
namespace {

constexpr int largestId = 7006;
constexpr int iconSide = 256;  // the window icon; the program's own picture is far larger
// The textures of one screen take up to about 7 MB; beyond this budget the resting ones are let go.
constexpr size_t textureBudget = 8u << 20;
constexpr unsigned long restingFrames = 120;  // two seconds undrawn, at 60 frames a second

// One picture, shared by every id that shows it (copies share their source's).
struct Image {
    const uint8_t* png = nullptr;  // the embedded data, decoded by the picture cache
    size_t size = 0;
    int width = 0, height = 0;
    bool done = false;    // the texture is made (or could not be)
    bool wanted = false;  // waiting in this frame's batch of decodes
    bool opaque = false;  // every pixel fully opaque: at full opacity it needs no blending
    bool solid = false;   // every pixel the same opaque colour: drawn as a rectangle of it
    uint8_t colour[3] = {0, 0, 0};
    SDL_Texture* texture = nullptr;
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;  // as set on the texture
    bool scaledNow = false;  // some call of the frame being drawn stretches or shrinks it
    unsigned long lastDrawn = 0;  // the frame that last drew it

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() { dropTexture(); }
    size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
    void dropTexture();
};

size_t heldBytes = 0;          // the pixels held as textures
unsigned long frameNumber = 0;  // frames collected so far
long texturesLetGo = 0;

void Image::dropTexture() {
    if (texture == nullptr) return;
    if (screen().renderer != nullptr) SDL_DestroyTexture(texture);
    texture = nullptr;
    heldBytes -= bytes();
    done = false;  // made again when next drawn
}

struct Sprite {
    std::shared_ptr<Image> image;  // null: the id holds nothing
    int displayWidth = 0, displayHeight = 0;
};

// One drawing call as the game made it, with the display size in effect at that moment.
struct DrawCall {
    Image* image;
    int x, y, width, height, opacity;
    bool operator==(const DrawCall&) const = default;
};

struct FrameList {
    uint8_t red = 0, green = 0, blue = 0;
    std::vector<DrawCall> calls;
    bool operator==(const FrameList&) const = default;
};

Sprite sprites[largestId + 1];
std::map<std::pair<const uint8_t*, size_t>, std::weak_ptr<Image>> imagesByData;

// The frame being collected, the one on screen (valid once one was shown since the pictures last
// changed) and the one shown before it.
FrameList collecting, shown, shownBefore;
bool shownValid = false;

// A frame that begins with the same calls as the last two frames (a dialog sliding in over a still
// scene and its dim) draws that beginning once into a texture of the screen's size, the backdrop.
// Frames that begin the same way copy it and draw only the rest. Kept only where the beginning
// costs more to draw than the copy: pixels of more than a few screens, counting blended ones twice.
struct Backdrop {
    SDL_Texture* texture = nullptr;
    FrameList list;  // the clear colour and the calls it holds
    bool valid = false;
    unsigned long lastUsed = 0;  // the frame that last drew with it
};
Backdrop backdrop;
// QUARVEX_CHECK_DRAWING=1: every frame drawn with a shortcut (the backdrop, a solid picture as a
// rectangle) is read back, drawn again plainly (every call a texture, no backdrop) and read back
// again, and the pixels that differ are counted (in the frame report); for tests.
struct DrawingCheck {
    const bool wanted = options().checkDrawing;
    long frames = 0, differingPixels = 0;
    std::vector<uint32_t> drawn, plain;
};
DrawingCheck drawingCheck;
bool plainDrawing = false;  // while the check draws plainly
bool solidDrawn = false;    // a solid picture was drawn as a rectangle in this frame
constexpr double backdropScreens = 2.5;  // what a beginning must cost to be drawn once
constexpr unsigned long backdropRestingFrames = 120;  // unused that long, its texture goes
std::vector<platform::SpriteSource> decodeBatch;  // kept, so that a frame allocates nothing
std::vector<Image*> batchImages;

// The icon is decoded and shrunk beside the start-up and shown from the first frame it is ready.
struct Icon {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::future<Picture> pixels;
};
Icon icon;

bool validId(int id) { return id >= 0 && id <= largestId; }

// Pictures' data was read (headers at a load, whole PNGs at a decode) since its pages were last
// let go.
bool pagesRead = false;
std::vector<ByteRange> pictureData;  // kept, so that letting go allocates little

void forgetPicturePages() {
    pagesRead = false;
    pictureData.clear();
    for (const auto& [data, known] : imagesByData)
        if (!known.expired()) pictureData.push_back(data);
    if (icon.data != nullptr) pictureData.push_back({icon.data, icon.size});
    forgetProgramPages(pictureData);
}

bool allOpaque(const Picture& p) {
    for (size_t i = 3; i < p.rgba.size(); i += 4)
        if (p.rgba[i] != 255) return false;
    return true;
}

bool allTheSame(const Picture& p) {
    for (size_t i = 4; i < p.rgba.size(); ++i)
        if (p.rgba[i] != p.rgba[i % 4]) return false;
    return !p.rgba.empty();
}

void makeTexture(Image& image) {
    SDL_Renderer* r = screen().renderer;
    image.done = true;
    image.wanted = false;
    const std::shared_ptr<const Picture> picture = platform::cachedPicture(image.png, image.size);
    if (!picture || picture->width != image.width || picture->height != image.height) return;
    if (r != nullptr) {
        image.texture =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (image.texture != nullptr) {
            SDL_UpdateTexture(image.texture, nullptr, picture->rgba.data(), image.width * 4);
            SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
            image.scaleMode = SDL_ScaleModeLinear;
            image.opaque = allOpaque(*picture);
            // A picture of one opaque colour (the dim over the screen behind a dialog) shows the
            // same pixels when drawn as a rectangle of that colour, without sampling a texture.
            image.solid = image.opaque && allTheSame(*picture);
            std::copy(picture->rgba.begin(), picture->rgba.begin() + 3, image.colour);
            heldBytes += image.bytes();
            // The texture holds the picture now, also across restarts: the decoded pixels can go.
            platform::releasePicture(image.png);
        }
    }
    pagesRead = true;
}

void dropBackdrop() {
    if (backdrop.texture != nullptr && screen().renderer != nullptr) SDL_DestroyTexture(backdrop.texture);
    backdrop.texture = nullptr;
    backdrop.valid = false;
}

// The sprites changed (a load, a copy, a new size): what is on screen may no longer match, and a
// call of the backdrop may name a picture that is no longer the same.
void picturesChanged() {
    collecting.calls.clear();
    shown.calls.clear();
    shownBefore.calls.clear();
    shownValid = false;
    backdrop.valid = false;
}

void showIcon() {
    const Picture p = icon.pixels.get();
    pagesRead = true;
    if (p.width == 0 || screen().window == nullptr) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height,
                                                              32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(screen().window, surface);
    SDL_FreeSurface(surface);
}

// Lets go of the textures of pictures not drawn for a while, the largest first, until those held
// are within the budget again. None drawn in the last two seconds is let go, so that a picture in
// use is never made again, and a screen shown again soon (a restart) finds its textures.
void letGoOfResting(size_t coming) {
    std::vector<std::shared_ptr<Image>> resting;
    for (const auto& [data, known] : imagesByData) {
        std::shared_ptr<Image> image = known.lock();
        if (image && image->texture != nullptr && frameNumber - image->lastDrawn >= restingFrames)
            resting.push_back(std::move(image));
    }
    std::sort(resting.begin(), resting.end(), [](const auto& a, const auto& b) {
        return a->bytes() != b->bytes() ? a->bytes() > b->bytes() : a->lastDrawn < b->lastDrawn;
    });
    for (const auto& image : resting) {
        if (heldBytes + coming <= textureBudget) break;
        image->dropTexture();
        ++texturesLetGo;
    }
}

void draw(int id, int x, int y, int opacity) {
    if (!validId(id) || opacity <= 0) return;
    const Sprite& s = sprites[id];
    if (!s.image || s.displayWidth <= 0 || s.displayHeight <= 0 || screen().renderer == nullptr) return;
    collecting.calls.push_back({s.image.get(), x, y, s.displayWidth, s.displayHeight, std::min(opacity, 255)});
}

bool blended(const DrawCall& c) { return !(c.image->opaque && c.opacity == 255); }

void clearIn(const FrameList& list) {
    SDL_SetRenderDrawColor(screen().renderer, list.red, list.green, list.blue, 255);
    SDL_RenderClear(screen().renderer);
}

// Within a clip rectangle: SDL's clear ignores the clip, a rectangle of the colour does not.
void clearWithin(const FrameList& list, const SDL_Rect& area) {
    SDL_Renderer* r = screen().renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, list.red, list.green, list.blue, 255);
    SDL_RenderFillRect(r, &area);
}

void drawCalls(const DrawCall* from, const DrawCall* to) {
    SDL_Renderer* r = screen().renderer;
    for (const DrawCall* c = from; c != to; ++c) {
        SDL_Texture* texture = c->image->texture;
        if (texture == nullptr) continue;
        if (c->image->solid && !plainDrawing) {
            const uint8_t* colour = c->image->colour;
            SDL_SetRenderDrawBlendMode(r, blended(*c) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, colour[0], colour[1], colour[2], static_cast<Uint8>(c->opacity));
            const SDL_Rect rect{c->x, c->y, c->width, c->height};
            SDL_RenderFillRect(r, &rect);
            solidDrawn = true;
            continue;
        }
        // Blending a fully opaque picture at full opacity gives its own pixels: skip the reading back.
        SDL_SetTextureBlendMode(texture, blended(*c) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(c->opacity));
        const SDL_Rect rect{c->x, c->y, c->width, c->height};
        SDL_RenderCopy(r, texture, nullptr, &rect);
    }
}

// The calls at the start of both lists that are the same, in lists cleared in the same colour.
size_t sameStart(const FrameList& a, const FrameList& b) {
    if (a.red != b.red || a.green != b.green || a.blue != b.blue) return 0;
    const size_t n = std::min(a.calls.size(), b.calls.size());
    return static_cast<size_t>(std::mismatch(a.calls.begin(), a.calls.begin() + static_cast<long>(n), b.calls.begin()).first -
                               a.calls.begin());
}

// The pixels of calls [from, to) of the list, blended ones counted twice, in screens.
double screensOf(const FrameList& list, size_t from, size_t to) {
    double pixels = 0;
    for (size_t i = from; i < to; ++i) {
        const DrawCall& c = list.calls[i];
        if (c.image->texture != nullptr) pixels += double(c.width) * c.height * (blended(c) ? 2 : 1);
    }
    return pixels / (double(screenWidth) * screenHeight);
}

// Draws the first `count` calls of the list into the backdrop; false when there is no backdrop.
bool makeBackdrop(const FrameList& list, size_t count) {
    SDL_Renderer* r = screen().renderer;
    if (backdrop.texture == nullptr) {
        backdrop.texture =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screenWidth, screenHeight);
        if (backdrop.texture == nullptr) return false;
        SDL_SetTextureBlendMode(backdrop.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(backdrop.texture, SDL_ScaleModeNearest);
    }
    SDL_Texture* target = SDL_GetRenderTarget(r);
    const bool drawing = SDL_SetRenderTarget(r, backdrop.texture) == 0;
    if (drawing) {
        clearIn(list);
        drawCalls(list.calls.data(), list.calls.data() + count);
        backdrop.list.red = list.red;
        backdrop.list.green = list.green;
        backdrop.list.blue = list.blue;
        backdrop.list.calls.assign(list.calls.begin(), list.calls.begin() + static_cast<long>(count));
    }
    SDL_SetRenderTarget(r, target);
    if (!drawing) dropBackdrop();
    backdrop.valid = drawing;
    return drawing;
}

// The number of calls at the start of the list that the backdrop holds; 0 when it holds none of
// them. It is made anew when the frames before began the same way for longer, where the calls it
// would hold more are worth a screen.
size_t backdropFor(const FrameList& list) {
    size_t held = backdrop.list.calls.size();
    if (!backdrop.valid || held > list.calls.size() || sameStart(list, backdrop.list) != held) held = 0;
    if (&list != &collecting || !shownValid) return held;
    const size_t same = std::min(sameStart(list, shown), sameStart(list, shownBefore));
    if (same <= held || same == list.calls.size()) return held;
    if (screensOf(list, held, same) < (held == 0 ? backdropScreens : 1.0)) return held;
    return makeBackdrop(list, same) ? same : 0;
}

// The frame just drawn, against the same frame drawn plainly (left on screen).
void checkDrawing(const FrameList& list) {
    SDL_Renderer* r = screen().renderer;
    DrawingCheck& c = drawingCheck;
    const SDL_Rect whole{0, 0, screenWidth, screenHeight};
    c.drawn.resize(static_cast<size_t>(screenWidth) * screenHeight);
    c.plain.resize(c.drawn.size());
    SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, c.drawn.data(), screenWidth * 4);
    clearIn(list);
    plainDrawing = true;
    drawCalls(list.calls.data(), list.calls.data() + list.calls.size());
    plainDrawing = false;
    SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, c.plain.data(), screenWidth * 4);
    countCheckedPixels(c.drawn, c.plain);
}

void drawList(const FrameList& list, const std::vector<SDL_Rect>* areas) {
    SDL_Renderer* r = screen().renderer;
    // A texture's scaling applies to every call of it that is still queued, so it is chosen for
    // the whole frame before the first call: sampled plainly where the picture is only ever drawn
    // at its own size (the same pixels, at less cost), smoothly where it is stretched.
    for (const DrawCall& c : list.calls) c.image->scaledNow = false;
    for (const DrawCall& c : list.calls)
        if (c.width != c.image->width || c.height != c.image->height) c.image->scaledNow = true;
    for (const DrawCall& c : list.calls) {
        Image& image = *c.image;
        const SDL_ScaleMode mode = image.scaledNow ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        if (image.texture != nullptr && image.scaleMode != mode) {
            SDL_SetTextureScaleMode(image.texture, mode);
            image.scaleMode = mode;
        }
    }
    solidDrawn = false;
    // Before any clip: making the backdrop changes the target, and with it SDL's clip.
    const size_t held = backdropFor(list);
    const SDL_Rect whole{0, 0, screenWidth, screenHeight};
    const size_t passes = areas != nullptr ? areas->size() : 1;
    for (size_t i = 0; i < passes; ++i) {
        const SDL_Rect& area = areas != nullptr ? (*areas)[i] : whole;
        if (areas != nullptr) SDL_RenderSetClipRect(r, &area);
        if (held > 0) {
            // The backdrop covers the whole screen: it replaces the clear and the calls it holds.
            SDL_RenderCopy(r, backdrop.texture, nullptr, &whole);
            backdrop.lastUsed = frameNumber;
        } else if (areas != nullptr) {
            clearWithin(list, area);
        } else {
            clearIn(list);
        }
        drawCalls(list.calls.data() + held, list.calls.data() + list.calls.size());
    }
    if (areas != nullptr) SDL_RenderSetClipRect(r, nullptr);
    if ((held > 0 || solidDrawn || areas != nullptr) && drawingCheck.wanted) checkDrawing(list);
}

SDL_Rect areaOf(const DrawCall& c) { return {c.x, c.y, c.width, c.height}; }

// Adds the part of the rectangle within the screen to the areas, merged with any it touches.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect rect) {
    const SDL_Rect whole{0, 0, screenWidth, screenHeight};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            SDL_Rect grown{areas[i].x - 1, areas[i].y - 1, areas[i].w + 2, areas[i].h + 2};
            if (!SDL_HasIntersection(&grown, &rect)) continue;
            SDL_UnionRect(&areas[i], &rect, &rect);
            areas.erase(areas.begin() + static_cast<long>(i));
            merged = true;
            break;
        }
    }
    areas.push_back(rect);
}

}  // namespace

void startFrameList(uint8_t red, uint8_t green, uint8_t blue) {
    collecting.red = red;
    collecting.green = green;
    collecting.blue = blue;
    collecting.calls.clear();
}

bool frameListChanged() {
    // The pictures drawn for the first time: decoded side by side, each made a texture (and its
    // decoded pixels let go) as soon as it is ready, so that few are held as pixels at a time.
    decodeBatch.clear();
    batchImages.clear();
    ++frameNumber;
    for (const DrawCall& c : collecting.calls) {
        c.image->lastDrawn = frameNumber;
        if (!c.image->done && !c.image->wanted) {
            c.image->wanted = true;
            decodeBatch.push_back({c.image->png, c.image->size});
            batchImages.push_back(c.image);
        }
    }
    size_t coming = 0;
    for (const Image* image : batchImages) coming += image->bytes();
    // Before the new ones are made, so that the memory let go serves them.
    if (heldBytes + coming > textureBudget && (coming > 0 || frameNumber % 60 == 0)) letGoOfResting(coming);
    if (!decodeBatch.empty()) {
        // The last frames' drawing memory, kept for the next frame, goes back before the decoded
        // pixels and new textures arrive, so that it does not add to them.
        malloc_trim(0);
        platform::decodeAhead(decodeBatch.data(), decodeBatch.size());
        for (Image* image : batchImages) makeTexture(*image);
        platform::waitForPreparedPictures();
    }
    if (pagesRead) forgetPicturePages();
    if (backdrop.texture != nullptr && frameNumber - backdrop.lastUsed > backdropRestingFrames) dropBackdrop();
    return !shownValid || !(collecting == shown);
}

void drawFrameList(bool shownOne) { drawList(shownOne ? shown : collecting, nullptr); }

bool changedAreas(std::vector<SDL_Rect>& areas) {
    areas.clear();
    const FrameList& a = shown;
    const FrameList& b = collecting;
    if (!shownValid || a.red != b.red || a.green != b.green || a.blue != b.blue) return false;
    // A pixel that no differing call covers, in either list, is drawn by the same calls in both.
    // The calls the lists begin and end with alike, then those between, pair by pair where both
    // have as many, else all of them.
    const size_t start = sameStart(a, b);
    size_t endA = a.calls.size(), endB = b.calls.size();
    while (endA > start && endB > start && a.calls[endA - 1] == b.calls[endB - 1]) --endA, --endB;
    const bool paired = endA - start == endB - start;
    constexpr size_t mostAreas = 8;  // beyond these, one rectangle around them all
    for (size_t i = start; i < endA; ++i)
        if (!paired || !(a.calls[i] == b.calls[i])) addArea(areas, areaOf(a.calls[i]));
    for (size_t i = start; i < endB; ++i)
        if (!paired || !(a.calls[i] == b.calls[i])) addArea(areas, areaOf(b.calls[i]));
    if (areas.size() > mostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& rect : areas) SDL_UnionRect(&all, &rect, &all);
        areas.assign(1, all);
    }
    return true;
}

void drawFrameListWithin(const std::vector<SDL_Rect>& areas) { drawList(collecting, &areas); }

bool drawingChecked() { return drawingCheck.wanted; }

void countCheckedPixels(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& plain) {
    ++drawingCheck.frames;
    for (size_t i = 0; i < drawn.size() && i < plain.size(); ++i)
        drawingCheck.differingPixels += (drawn[i] & 0xFFFFFF) != (plain[i] & 0xFFFFFF);
}

bool frameListShown() { return shownValid; }

size_t textureBytesHeld() { return heldBytes; }

void writeTextureReport(std::FILE* f) {
    std::fprintf(f, "textures_let_go %ld\ntexture_budget %zu\npictures_decoded %ld\n", texturesLetGo, textureBudget,
                 platform::pictureDecodeCount());
    if (drawingCheck.wanted)
        std::fprintf(f, "shortcut_frames_checked %ld\nshortcut_differing_pixels %ld\n", drawingCheck.frames,
                     drawingCheck.differingPixels);
    for (const auto& [data, known] : imagesByData) {
        const std::shared_ptr<Image> image = known.lock();
        if (image && image->texture != nullptr)
            std::fprintf(f, "texture %zu %lu\n", image->bytes(), frameNumber - image->lastDrawn);
    }
}

void noteFrameListShown() {
    std::swap(shownBefore, shown);
    std::swap(shown, collecting);
    shownValid = true;
}

void forgetBackdrop() { backdrop.valid = false; }

void showIconWhenReady() {
    if (icon.pixels.valid() && icon.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) showIcon();
}

void showIconNow() {
    if (icon.pixels.valid()) showIcon();
}

void freeAllPictures() {
    picturesChanged();
    dropBackdrop();
    for (Sprite& s : sprites) s = Sprite{};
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
    picturesChanged();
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
        pagesRead = true;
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
    sdlplatform::picturesChanged();
}

void drawSprite(int id, int x, int y, int opacity) { sdlplatform::draw(id, x, y, opacity); }
void drawSpriteOpaque(int id, int x, int y) { sdlplatform::draw(id, x, y, 255); }

}  // namespace platform
