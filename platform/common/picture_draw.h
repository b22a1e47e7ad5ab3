// picture_draw.h -- a picture drawn onto a screen in memory, by the processor: the simulator's
// screenshots and the browser's page draw every frame with it, so that both give the same pixels.
#pragma once

#include <cstdint>

#include "platform/common/png_decode.h"

namespace platform {

// A rectangle of the screen, [x0, x1) x [y0, y1).
struct ScreenArea {
    int x0, y0, x1, y1;
};

// Draws picture p scaled to width x height (bilinear, as the real renderer's linear scaling) at
// (x, y) onto screen (8-bit RGBA rows of screenWidth pixels, platform/screen_size.h), blended with
// its alpha and the opacity, only within the area. Each pixel is worked out from its own position
// alone, so drawing a frame area by area gives the very pixels of drawing it whole.
void drawPicture(uint8_t* screen, const Picture& p, int x, int y, int width, int height, int opacity,
                 const ScreenArea& within);

}  // namespace platform
