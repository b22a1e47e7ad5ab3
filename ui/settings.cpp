// settings.cpp -- movement speed, background colour, the character and the sound switch.
#include "ui/settings.h"

#include "core/game.h"
#include "platform/platform.h"

namespace {

constexpr int arrowSound = 12;
constexpr int switchClickSound = 11;

// Speed settings 1..5: how far a step moves per frame and how long each walking picture lasts.
struct SpeedRow {
    float stepPixels;
    int8_t stepFrames;
};
constexpr SpeedRow speedTable[6] = {
    {},
    {1.6f, 10},  // 1: slowest, 31 frames a step
    {2.6f, 6},   // 2
    {4.0f, 4},   // 3: the start setting
    {5.0f, 3},   // 4
    {7.0f, 2},   // 5: fastest, 7 frames a step
};

// Colour themes 1..5: the colour the screen is cleared with; it shows through the frame's glass.
// Theme 6 draws a random colour and a random frame instead.
struct ThemeColour {
    uint8_t red, green, blue;
};
constexpr ThemeColour themeTable[6] = {
    {},
    {26, 140, 99},    // 1
    {90, 150, 130},   // 2
    {100, 74, 70},    // 3: the start theme
    {90, 100, 180},   // 4
    {130, 90, 133},   // 5
};
constexpr int8_t randomTheme = 6;

constexpr int switchDelayFrames = 10;

}  // namespace

void applySpeed(GameState& g) {
    if (g.speed < 1 || g.speed > 5) return;
    g.stepPixels = speedTable[g.speed].stepPixels;
    g.stepFrames = speedTable[g.speed].stepFrames;
}

void applyColourTheme(GameState& g) {
    if (g.colourTheme >= 1 && g.colourTheme <= 5) {
        const ThemeColour& c = themeTable[g.colourTheme];
        g.clearRed = c.red;
        g.clearGreen = c.green;
        g.clearBlue = c.blue;
    } else if (g.colourTheme == randomTheme) {
        g.clearRed = static_cast<uint8_t>(platform::randomRange(255, 0));
        g.clearGreen = static_cast<uint8_t>(platform::randomRange(255, 0));
        g.clearBlue = static_cast<uint8_t>(platform::randomRange(255, 0));
        g.backgroundVariant = static_cast<int8_t>(platform::randomRange(5, 1));
    }
}

// The arrow clicks even at the end of the scale, so the player hears that it was taken.
void stepSpeed(GameState& g, int step) {
    int speed = g.speed + step;
    if (speed < 1) speed = 1;
    if (speed > 5) speed = 5;
    g.speed = static_cast<int8_t>(speed);
    applySpeed(g);
    playSoundIfOn(g, arrowSound);
}

// At the random theme every repetition draws a new colour and frame.
void stepColourTheme(GameState& g, int step) {
    int theme = g.colourTheme + step;
    if (theme < 1) theme = 1;
    if (theme > randomTheme) theme = randomTheme;
    g.colourTheme = static_cast<int8_t>(theme);
    applyColourTheme(g);
    playSoundIfOn(g, arrowSound);
}

// There are two characters, so either arrow swaps them.
void switchCharacter(GameState& g, int step) {
    playSoundIfOn(g, arrowSound);
    if (step < 0)
        g.character = g.character == 2 ? 1 : 2;
    else
        g.character = g.character == 1 ? 2 : 1;
}

void runSoundSwitch(GameState& g) {
    if (g.soundButtonPressed == 0) return;
    g.soundButtonDelay += 1;
    if (g.soundButtonDelay < switchDelayFrames) return;
    // The switch's own click is heard both ways, also while the sound is off.
    platform::playSound(switchClickSound);
    g.soundOn = g.soundOn == 0 ? 1 : 0;
    g.soundButtonPressed = 0;
    g.soundButtonDelay = 0;
}
