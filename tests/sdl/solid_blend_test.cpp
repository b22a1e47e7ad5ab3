// solid_blend_test.cpp -- the dim blended straight onto the software canvas gives SDL's own pixels:
// every opacity, colours at both ends, rows whose width leaves pixels beyond the last group of eight
// and of four, with the loops of eight pixels and without them.
#include "platform/sdl/solid_blend.h"
#include "platform/sdl/vector_width.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

void blendSolidRows(std::vector<uint32_t>& pixels, int width, const SDL_Rect& area, const SDL_Colour& c, int alpha) {
    auto* first = reinterpret_cast<uint8_t*>(&pixels[static_cast<size_t>(area.y * width + area.x)]);
    sdlplatform::blendSolid(first, width * 4, area.w, area.h, c.r, c.g, c.b, static_cast<uint8_t>(alpha));
}

TEST(SolidBlend, EveryOpacityGivesThePixelsOfSdlsBlendedFill) {
    constexpr int width = 23, height = 5;  // 23 = two groups of eight, one of four and three left over
    std::mt19937 random(7);
    std::vector<uint32_t> start(width * height);
    for (uint32_t& p : start) p = 0xFF000000u | (random() & 0xFFFFFFu);
    start[0] = 0xFF000000u;  // black and white among them
    start[1] = 0xFFFFFFFFu;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const SDL_Rect area{0, 1, width, height - 2};  // rows above and below stay as they were
    const SDL_Colour colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {12, 200, 97, 0}};
    for (const bool wide : {false, true})
        for (const SDL_Colour& c : colours)
            for (int alpha = 0; alpha <= 255; ++alpha) {
                SCOPED_TRACE(testing::Message() << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b)
                                                << " alpha " << alpha << (wide ? ", eight at a time" : ""));
                sdlplatform::useWideVectors(wide);
                for (int y = 0; y < height; ++y)
                    std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &start[y * width], width * 4);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, static_cast<uint8_t>(alpha));
                SDL_RenderFillRect(renderer, &area);
                SDL_RenderFlush(renderer);
                std::vector<uint32_t> ours = start;
                blendSolidRows(ours, width, area, c, alpha);
                for (int y = 0; y < height; ++y)
                    ASSERT_EQ(std::memcmp(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &ours[y * width],
                                          width * 4),
                              0)
                        << "row " << y;
            }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
