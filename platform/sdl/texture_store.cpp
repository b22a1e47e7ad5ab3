// texture_store.cpp -- the sprites' pictures as textures. Each is decoded when first drawn (the
// pictures a frame draws for the first time side by side), and the decoded pixels are let go once
// the texture holds them. A picture loaded again from the same data (a restart) keeps its texture:
// the game's pictures are part of the program and never change. When the textures held grow
// beyond a budget, those of pictures not drawn for a while (the largest first: another language's
// words, another background) are let go and made again, like the first time, when next drawn.
#include "platform/sdl/texture_store.h"

#include <malloc.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/common/picture_cache.h"
#include "platform/common/png_decode.h"
#include "platform/common/process.h"
#include "platform/platform.h"
#include "platform/sdl/program_pages.h"
#include "platform/sdl/screen.h"

namespace sdlplatform {
namespace {

// The textures of one screen take up to about 7 MB; beyond this budget the resting ones are let go.
constexpr size_t textureBudget = 8u << 20;
constexpr unsigned long restingFrames = 120;  // two seconds undrawn, at 60 frames a second
// The table is indexed directly: no id from this on, so that a wild one cannot make it huge.
constexpr int idCeiling = 1 << 16;

size_t heldBytes = 0;          // the pixels held as textures
unsigned long frameNumber = 0;  // frames that drew so far
long texturesLetGo = 0;

std::vector<Sprite> sprites;
std::map<std::pair<const uint8_t*, size_t>, std::weak_ptr<Image>> imagesByData;
std::vector<platform::SpriteSource> decodeBatch;  // kept, so that a frame allocates nothing
std::vector<Image*> batchImages;

// The pictures the next action may draw, as last named, and those of them without a texture.
std::vector<int> expectedIds;
std::vector<platform::SpriteSource> expectedSources;
unsigned long texturesChanged = 0;  // textures made or let go: counted, so that the list is made again
unsigned long expectedAt = ~0ul;    // the count when the list was last passed on (~0: never, or it changed)

// Pictures' data was read (headers at a load, whole PNGs at a decode) since its pages were last
// let go.
bool pagesRead = false;
std::vector<ByteRange> pictureData;  // kept, so that letting go allocates little
ByteRange iconData{nullptr, 0};

// The sprite of a valid id, the table grown to hold it; null for an id it cannot hold.
Sprite* grownTo(int id) {
    if (id < 0 || id >= idCeiling) return nullptr;
    if (static_cast<size_t>(id) >= sprites.size()) sprites.resize(static_cast<size_t>(id) + 1);
    return &sprites[static_cast<size_t>(id)];
}

Sprite* existing(int id) {
    return id >= 0 && static_cast<size_t>(id) < sprites.size() ? &sprites[static_cast<size_t>(id)] : nullptr;
}

void forgetPicturePages() {
    pagesRead = false;
    pictureData.clear();
    for (const auto& [data, known] : imagesByData)
        if (!known.expired()) pictureData.push_back(data);
    if (iconData.first != nullptr) pictureData.push_back(iconData);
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
        // With SDL's software renderer, made for streaming: the same texture, which the game's
        // own blend onto the canvas can read (SDL_LockTexture).
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        image.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32,
                                          software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, image.width,
                                          image.height);
        image.drawnScaled = false;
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
            ++texturesChanged;
            // The texture holds the picture now, also across restarts: the decoded pixels can go.
            platform::releasePicture(image.png);
        }
    }
    pagesRead = true;
}

// Hands the pictures expected next that have no texture to the picture cache, to decode ahead.
void passExpected() {
    expectedAt = texturesChanged;
    expectedSources.clear();
    for (int id : expectedIds) {
        const Sprite* s = existing(id);
        if (s != nullptr && s->image && !s->image->done) expectedSources.push_back({s->image->png, s->image->size});
    }
    platform::expectPictures(expectedSources.data(), expectedSources.size());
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

}  // namespace

void Image::dropTexture() {
    if (texture == nullptr) return;
    if (screen().renderer != nullptr) SDL_DestroyTexture(texture);
    texture = nullptr;
    heldBytes -= bytes();
    ++texturesChanged;
    done = false;  // made again when next drawn
}

bool loadSprite(int id, const uint8_t* png, size_t size) {
    Sprite* s = grownTo(id);
    if (s == nullptr) return false;
    std::weak_ptr<Image>& known = imagesByData[{png, size}];
    std::shared_ptr<Image> image = known.lock();
    if (!image) {
        int width = 0, height = 0;
        if (!pngSize(png, size, width, height)) {
            *s = Sprite{};
            return true;
        }
        image = std::make_shared<Image>();
        image->png = png;
        image->size = size;
        image->width = width;
        image->height = height;
        known = image;
        pagesRead = true;
    }
    s->image = std::move(image);
    s->displayWidth = s->image->width;
    s->displayHeight = s->image->height;
    return true;
}

void setSpriteSize(int id, int width, int height) {
    Sprite* s = existing(id);
    if (s == nullptr || !s->image) return;
    s->displayWidth = width;
    s->displayHeight = height;
}

bool copySprite(int source, int target) {
    if (source < 0 || source >= idCeiling) return false;
    Sprite* to = grownTo(target);
    if (to == nullptr) return false;
    Sprite copy;
    if (const Sprite* from = existing(source)) copy.image = from->image;
    if (copy.image) {
        copy.displayWidth = copy.image->width;  // the copy takes the source's pixel size
        copy.displayHeight = copy.image->height;
    }
    *to = std::move(copy);
    return true;
}

const Sprite* spriteAt(int id) { return existing(id); }

void countTextureFrame() {
    decodeBatch.clear();
    batchImages.clear();
    ++frameNumber;
}

void noteDrawn(Image& image) {
    image.lastDrawn = frameNumber;
    if (!image.done && !image.wanted) {
        image.wanted = true;
        decodeBatch.push_back({image.png, image.size});
        batchImages.push_back(&image);
    }
}

void makeWaitingTextures() {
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
    } else if (frameNumber > 1) {
        // A frame that makes no texture: the pictures expected next are decoded ahead meanwhile
        // (not before the first frame is on screen, whose pictures come first).
        if (expectedAt != texturesChanged) passExpected();
        if (!platform::workerThreads()) platform::decodeOneExpected();  // no thread does it: one picture a frame
    }
    if (pagesRead) forgetPicturePages();
}

void expectDrawing(const int* ids, size_t count) {
    if (expectedIds.size() == count && std::equal(ids, ids + count, expectedIds.begin())) return;
    expectedIds.assign(ids, ids + count);
    expectedAt = ~0ul;  // passed on at the next frame at rest
}

void notePictureDataRead() { pagesRead = true; }

void setIconData(const uint8_t* png, size_t size) { iconData = {png, size}; }

size_t textureBytesHeld() { return heldBytes; }

void writeTextureTotals(std::FILE* f) {
    std::fprintf(f, "textures_let_go %ld\ntexture_budget %zu\npictures_decoded %ld\n", texturesLetGo, textureBudget,
                 platform::pictureDecodeCount());
}

void writeTexturesHeld(std::FILE* f) {
    for (const auto& [data, known] : imagesByData) {
        const std::shared_ptr<Image> image = known.lock();
        if (image && image->texture != nullptr)
            std::fprintf(f, "texture %zu %lu\n", image->bytes(), frameNumber - image->lastDrawn);
    }
}

void freeTextures() {
    for (Sprite& s : sprites) s = Sprite{};
    imagesByData.clear();
}

}  // namespace sdlplatform
