// screen_fit.cpp -- the picture of the screen in the window, and the pointer back onto the screen.
#include "platform/sdl/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/screen_size.h"

namespace {

using platform::screenHeight;
using platform::screenWidth;

int onScreen(int windowPixel, int start, int size, int screenSize) {
    if (size <= 0) return 0;
    const int p = static_cast<int>(std::floor((windowPixel - start + 0.5) * screenSize / size));
    return std::clamp(p, 0, screenSize - 1);
}

}  // namespace

ScreenFit fitScreen(int width, int height, bool keepProportions) {
    if (!keepProportions || width <= 0 || height <= 0) return {0, 0, width, height};
    ScreenFit fit;
    // Which side fills the window: compared in whole numbers, so that a window of the screen's
    // own proportions gets no bar at all.
    if (static_cast<long long>(width) * screenHeight <= static_cast<long long>(height) * screenWidth) {
        fit.width = width;
        fit.height = std::min(height, static_cast<int>(std::lround(static_cast<double>(width) * screenHeight / screenWidth)));
    } else {
        fit.height = height;
        fit.width = std::min(width, static_cast<int>(std::lround(static_cast<double>(height) * screenWidth / screenHeight)));
    }
    fit.x = (width - fit.width) / 2;
    fit.y = (height - fit.height) / 2;
    return fit;
}

int screenXOf(const ScreenFit& fit, int windowX) { return onScreen(windowX, fit.x, fit.width, screenWidth); }
int screenYOf(const ScreenFit& fit, int windowY) { return onScreen(windowY, fit.y, fit.height, screenHeight); }

ScreenFit stretchedArea(int x, int y, int w, int h, int width, int height) {
    const double sx = double(width) / screenWidth, sy = double(height) / screenHeight;
    const int x0 = std::max(0, static_cast<int>(std::floor((x - 1) * sx)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor((y - 1) * sy)) - 1);
    const int x1 = std::min(width, static_cast<int>(std::ceil((x + w + 1) * sx)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil((y + h + 1) * sy)) + 1);
    return {x0, y0, x1 - x0, y1 - y0};
}
