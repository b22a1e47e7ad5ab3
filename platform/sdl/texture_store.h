// texture_store.h -- the game's pictures as textures (texture_store.cpp). A sprite knows its pixel
// size from the PNG header at once; its picture is decoded and made a texture only when a frame
// first draws it, within a budget of texture memory.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace sdlplatform {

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
    // The renderer drew the texture at another size than its own: SDL's software renderer then
    // blends it with other sums from then on, which the game's own blend does not do.
    bool drawnScaled = false;
    unsigned long lastDrawn = 0;  // the frame that last drew it

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() { dropTexture(); }
    size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
    void dropTexture();
};

struct Sprite {
    std::shared_ptr<Image> image;  // null: the id holds nothing
    int displayWidth = 0, displayHeight = 0;
};

// The sprite table, indexed by the game's ids, grows to the largest id loaded or copied to (the
// loads come at the start, not in the frames). An id below 0 or from 65536 on is refused; one
// beyond the table holds nothing. False when the call was refused.
bool loadSprite(int id, const uint8_t* png, size_t size);
void setSpriteSize(int id, int width, int height);
bool copySprite(int source, int target);
const Sprite* spriteAt(int id);  // null beyond the table

// A frame's pictures: the frame is counted, each picture it draws noted, then those not yet
// textures are decoded side by side and made textures (those resting let go first where the
// budget needs it), and the pages of the program's data read meanwhile let go.
void countTextureFrame();
void noteDrawn(Image& image);
void makeWaitingTextures();

// The pictures the next action of the player may draw (sprite ids, most wanted first): those
// without a texture are decoded ahead, in the background, so that a frame that first draws one
// only makes its texture. Called every frame; the list is passed on when it or the textures change.
void expectDrawing(const int* ids, size_t count);

// The program's data was read for a picture outside the sprites: the window icon, whose data is
// this (null when there is none), its pages let go with the sprites'.
void notePictureDataRead();
void setIconData(const uint8_t* png, size_t size);

size_t textureBytesHeld();  // the pixels held as textures
// The report's lines: the totals (textures let go, the budget, pictures decoded), and each texture
// held with the frames since it was drawn.
void writeTextureTotals(std::FILE* f);
void writeTexturesHeld(std::FILE* f);

void freeTextures();  // every sprite and picture

}  // namespace sdlplatform
