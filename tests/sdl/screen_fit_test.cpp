// screen_fit_test.cpp -- the picture in the window, stretched or in fullscreen between bars, and
// the pointer back onto the 1037 x 677 screen, so that every hit region is where the player sees it.
#include "platform/sdl/screen_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct FitCase {
    int width, height;
    bool keepProportions;
    ScreenFit fit;
};

TEST(ScreenFit, StretchedInTheWindowAndBetweenBarsInFullscreen) {
    const FitCase cases[] = {
        {1037, 677, false, {0, 0, 1037, 677}},
        {1400, 900, false, {0, 0, 1400, 900}},    // a window stretches the picture
        {1037, 677, true, {0, 0, 1037, 677}},     // a display of the screen's own size: no bars
        {1600, 1200, true, {0, 77, 1600, 1045}},  // bars at the top and the bottom
        {1920, 1080, true, {133, 0, 1654, 1080}}, // bars at the sides
        {2074, 1354, true, {0, 0, 2074, 1354}},   // twice the screen
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const ScreenFit fit = fitScreen(c.width, c.height, c.keepProportions);
        EXPECT_EQ(fit.x, c.fit.x);
        EXPECT_EQ(fit.y, c.fit.y);
        EXPECT_EQ(fit.width, c.fit.width);
        EXPECT_EQ(fit.height, c.fit.height);
    }
}

// The middle of the window pixels that show a screen pixel reads back as that pixel, for every
// pixel, so a rectangle's edge pixel is hit where it is drawn; a pointer over a bar is at the edge.
TEST(ScreenFit, ThePointerLandsOnThePixelItIsOver) {
    for (const auto& [width, height] : {std::pair{1600, 1200}, std::pair{1920, 1080}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const ScreenFit fit = fitScreen(width, height, true);
        for (int p = 0; p < 1037; ++p)
            ASSERT_EQ(screenXOf(fit, fit.x + (2 * p + 1) * fit.width / (2 * 1037)), p);
        for (int p = 0; p < 677; ++p)
            ASSERT_EQ(screenYOf(fit, fit.y + (2 * p + 1) * fit.height / (2 * 677)), p);
        EXPECT_EQ(screenXOf(fit, 0), 0);
        EXPECT_EQ(screenYOf(fit, 0), 0);
        EXPECT_EQ(screenXOf(fit, width - 1), 1036);
        EXPECT_EQ(screenYOf(fit, height - 1), 676);
    }
}

// A part of the screen that changed is stretched again over every picture pixel whose smooth
// sample reads it: a pixel X samples the screen's columns floor(s) and floor(s) + 1 around
// s = (X + 0.5) * 1037 / width - 0.5, so every X that reads a column of the area lies within it.
TEST(ScreenFit, AStretchedAreaHoldsEveryPixelThatSamplesIt) {
    struct Part {
        int at, size;
    };
    const Part parts[] = {{0, 1}, {520, 1}, {494, 48}, {1036, 1}, {0, 1037}, {43, 951}};
    for (const int width : {1038, 1400, 1600, 1654, 1920, 2074}) {
        for (const Part& part : parts) {
            SCOPED_TRACE(std::to_string(width) + ": columns " + std::to_string(part.at) + " + " + std::to_string(part.size));
            const ScreenFit area = stretchedArea(part.at, 0, part.size, 1, width, 1000);
            for (int x = 0; x < width; ++x) {
                const double s = std::clamp((x + 0.5) * 1037 / width - 0.5, 0.0, 1036.0);
                const int first = static_cast<int>(s), last = std::min(first + 1, 1036);
                if (last < part.at || first >= part.at + part.size) continue;
                ASSERT_GE(x, area.x);
                ASSERT_LT(x, area.x + area.width);
            }
        }
    }
}

}  // namespace
