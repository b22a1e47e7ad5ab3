// draw.cpp -- drawing a sprite with its opacity in range, and a number in digits.
#include "render/draw.h"

#include "platform/platform.h"

void drawPicture(int id, int x, int y, int opacity) {
    platform::drawSprite(id, x, y, opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity));
}

void drawNumber(int32_t value, const int* x, int count, int left, int y, int digitBase) {
    int32_t divisor = 1;
    for (int i = 1; i < count; ++i) divisor *= 10;
    for (int i = 0; i < count; ++i) {
        drawPicture(digitBase + (value / divisor) % 10, left + x[i], y);
        divisor /= 10;
    }
}
