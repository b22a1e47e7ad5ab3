// solid_area_test.cpp -- an area of a backdrop and pictures of one colour drawn in one pass gives
// the pixels of the renderer drawing it: the backdrop copied within the clip, then each rectangle
// filled or blended, as the lines of the editor's grid cross in a strip of one pixel.
#include "platform/sdl/solid_area.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using sdlplatform::SolidRect;

constexpr int width = 61, height = 37;

struct Case {
    const char* name;
    SDL_Rect area;
    std::vector<SolidRect> rects;
};

TEST(SolidArea, GivesThePixelsOfTheRendererClippedToTheArea) {
    const Case cases[] = {
        {"a line of the grid crossed by three", {20, 2, 1, 33},
         {{{0, 5, 61, 1}, 200, 190, 180, 54}, {{0, 15, 61, 1}, 200, 190, 180, 54}, {{0, 30, 61, 1}, 200, 190, 180, 54},
          {{20, 2, 1, 33}, 200, 190, 180, 54}}},
        {"a row of the grid", {3, 9, 55, 1}, {{{3, 9, 55, 1}, 10, 20, 30, 1}, {{10, 0, 1, 37}, 10, 20, 30, 1}}},
        {"filled and blended over each other, partly outside", {7, 4, 30, 20},
         {{{0, 0, 12, 12}, 255, 0, 0, 255}, {{9, 6, 40, 3}, 0, 255, 0, 128}, {{30, 20, 20, 20}, 0, 0, 255, 0},
          {{50, 30, 5, 5}, 255, 255, 255, 255}, {{8, 5, 3, 3}, 1, 2, 3, 254}}},
        {"at the corner, nothing over it", {0, 0, 61, 37}, {}},
    };
    std::mt19937 random(11);
    std::vector<uint32_t> start(width * height), backdrop(width * height);
    for (uint32_t& p : start) p = static_cast<uint32_t>(random());
    for (uint32_t& p : backdrop) p = 0xFF000000u | static_cast<uint32_t>(random() & 0xFFFFFFu);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* still =
        SDL_CreateRGBSurfaceWithFormatFrom(backdrop.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(still, nullptr);
    SDL_SetSurfaceBlendMode(still, SDL_BLENDMODE_NONE);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(renderer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch, &start[size_t(y) * width], width * 4);
        // The renderer: the backdrop copied within the area, then each rectangle clipped to it.
        SDL_Rect from = c.area, to = c.area;
        SDL_SetClipRect(canvas, nullptr);  // the renderer leaves its last clip on the surface
        SDL_BlitSurface(still, &from, canvas, &to);
        SDL_RenderSetClipRect(renderer, &c.area);
        for (const SolidRect& s : c.rects) {
            SDL_SetRenderDrawBlendMode(renderer, s.alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, s.red, s.green, s.blue, s.alpha);
            SDL_RenderFillRect(renderer, &s.rect);
        }
        SDL_RenderFlush(renderer);
        SDL_RenderSetClipRect(renderer, nullptr);
        // In one pass: the backdrop's pixels of the area, row after row.
        std::vector<uint32_t> ours = start, pixels;
        for (int y = c.area.y; y < c.area.y + c.area.h; ++y)
            for (int x = c.area.x; x < c.area.x + c.area.w; ++x) pixels.push_back(backdrop[size_t(y) * width + size_t(x)]);
        sdlplatform::drawSolidArea(reinterpret_cast<uint8_t*>(ours.data()), width * 4, c.area, pixels.data(), c.rects);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t theirs = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch)[x];
                ASSERT_EQ(ours[size_t(y) * width + size_t(x)], theirs) << "pixel " << x << "," << y;
            }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(still);
    SDL_FreeSurface(canvas);
}

}  // namespace
