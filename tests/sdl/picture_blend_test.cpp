// picture_blend_test.cpp -- a picture blended by the game onto the software canvas gives SDL's own
// pixels: every alpha in every column, a canvas of any alpha, rows whose width leaves pixels
// beyond the last group of eight, with the loops of eight pixels and without them.
#include "platform/sdl/picture_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/sdl/vector_width.h"

namespace {

TEST(PictureBlend, EveryAlphaGivesThePixelsOfSdlsBlendedCopy) {
    constexpr int width = 21, height = 256;  // 21 = two groups of eight and five left over
    std::mt19937 random(11);
    // The picture: red, green, blue, alpha bytes; each column has every alpha once.
    std::vector<uint8_t> picture(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &picture[(static_cast<size_t>(y) * width + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(random());
            p[3] = static_cast<uint8_t>(x * 41 + y);
        }
    picture[0] = picture[1] = picture[2] = 255;  // white and black over the canvas's ends
    picture[4] = picture[5] = picture[6] = 0;
    std::vector<uint32_t> start(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < start.size(); ++i) start[i] = i % 3 == 0 ? (0xFF000000u | (random() & 0xFFFFFFu)) : uint32_t(random());
    start[0] = 0xFF000000u;
    start[1] = 0xFFFFFFFFu;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    ASSERT_NE(texture, nullptr);
    SDL_UpdateTexture(texture, nullptr, picture.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &start[static_cast<size_t>(y) * width], width * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);

    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "eight at a time" : "one at a time");
        sdlplatform::useWideVectors(wide);
        std::vector<uint32_t> ours = start;
        sdlplatform::blendPicture(picture.data(), width * 4, reinterpret_cast<uint8_t*>(ours.data()), width * 4, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t sdl = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x];
                ASSERT_EQ(ours[static_cast<size_t>(y) * width + x], sdl) << "pixel " << x << "," << y << ", alpha "
                                                                         << int(picture[(static_cast<size_t>(y) * width + x) * 4 + 3]);
            }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
