// solid_area.cpp -- see solid_area.h. A filled rectangle is SDL's fill of the colour at full
// opacity; a blended one is blendSolid's, whose sums are SDL's blended fill.
#include "platform/sdl/solid_area.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/sdl/solid_blend.h"

namespace sdlplatform {

void drawSolidArea(uint8_t* pixels, int pitch, const SDL_Rect& area, const uint32_t* backdrop,
                   std::span<const SolidRect> rects) {
    if (area.w <= 0 || area.h <= 0) return;
    const auto at = [&](int x, int y) { return pixels + static_cast<ptrdiff_t>(y) * pitch + static_cast<ptrdiff_t>(x) * 4; };
    const size_t rowBytes = static_cast<size_t>(area.w) * 4;
    for (int y = 0; y < area.h; ++y) {
        uint8_t* row = at(area.x, area.y + y);
        const uint32_t* from = backdrop + static_cast<size_t>(y) * static_cast<size_t>(area.w);
        if (area.w == 1) std::memcpy(row, from, 4);  // a line of the grid: no call's work per row
        else std::memcpy(row, from, rowBytes);
    }
    for (const SolidRect& s : rects) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&s.rect, &area, &r)) continue;
        if (s.alpha < 255) {
            blendSolid(at(r.x, r.y), pitch, r.w, r.h, s.red, s.green, s.blue, s.alpha);
            continue;
        }
        const uint32_t colour = 0xFF000000u | uint32_t(s.red) << 16 | uint32_t(s.green) << 8 | s.blue;
        for (int y = r.y; y < r.y + r.h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(at(r.x, y));
            std::fill(row, row + r.w, colour);
        }
    }
}

}  // namespace sdlplatform
