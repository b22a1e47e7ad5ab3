// settings.cpp -- movement speed, background colour, the character, the sound switch and the
// language flags.
#include "ui/settings.h"

#include "core/dialog_layout.h"
#include "core/requests.h"
#include "core/sound.h"
#include "platform/platform.h"

namespace {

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
    playSoundIfOn(g, ArrowSound);
}

// At the random theme every repetition draws a new colour and frame.
void stepColourTheme(GameState& g, int step) {
    int theme = g.colourTheme + step;
    if (theme < 1) theme = 1;
    if (theme > randomTheme) theme = randomTheme;
    g.colourTheme = static_cast<int8_t>(theme);
    applyColourTheme(g);
    playSoundIfOn(g, ArrowSound);
}

// There are two characters, so either arrow swaps them.
void switchCharacter(GameState& g, int step) {
    playSoundIfOn(g, ArrowSound);
    if (step < 0)
        g.character = g.character == Girl ? Boy : Girl;
    else
        g.character = g.character == Boy ? Girl : Boy;
}

void runSoundSwitch(GameState& g) {
    if (g.soundButtonPressed == 0 || !requestDelayOver(g.soundButtonDelay)) return;
    // The switch's own click is heard both ways, also while the sound is off.
    platform::playSound(SwitchClickSound);
    g.soundOn = g.soundOn == 0 ? 1 : 0;
    g.soundButtonPressed = 0;
}

// The flag row reacts to the mouse wherever the panel is: its boxes are window coordinates
// (languageFlag), not panel offsets. It reads the mouse of the frame before: the frame runs it
// between the dialog layer and the tooltips. All six boxes share their rows.
void handleFlagRow(GameState& g) {
    if (g.mouseY > languageFlag(1).hit.top && g.mouseY < languageFlag(1).hit.bottom) {
        for (int j = 1; j <= 6; ++j) {
            if (g.mouseX > languageFlag(j).hit.left && g.mouseX < languageFlag(j).hit.right) {
                if (platform::isMouseButtonDown(1)) {
                    playSoundIfOn(g, PopSound);
                    for (int l = 1; l <= 6; ++l) g.languageFlags[l] = 0;
                    g.languageFlags[j] = 1;
                }
                if (g.flagIntensity[j] < g.flagBright) g.flagIntensity[j] += 8;
            } else if (g.flagIntensity[j] > g.flagDim) {
                g.flagIntensity[j] -= 2;  // in the row, even the chosen flag gives way to the hovered one
            }
        }
        return;
    }
    for (int j = 1; j <= 6; ++j) {
        if (g.languageFlags[j] == 0) {
            if (g.flagIntensity[j] > g.flagDim) g.flagIntensity[j] -= 2;
        } else if (g.flagIntensity[j] < g.flagBright) {
            g.flagIntensity[j] += 8;
        }
    }
}

